#pragma once
// One language's translations, read from a compiled gettext catalog (a GNU .mo file, as msgfmt
// writes it). Texts are looked up by their English original; a text the catalog lacks is shown
// in English, so a missing or partial catalog never blanks a label. The file is data: every
// offset is checked against its size before it is read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/locale/plural_rule.h"

namespace engine {

class TranslationCatalog {
public:
    /// An empty catalog: every text stays as written (English).
    TranslationCatalog() = default;

    /// Reads a .mo file; nullopt and `error` set (naming what is wrong) when it is not one.
    static std::optional<TranslationCatalog> FromMo(std::span<const std::byte> file, std::string* error);

    /// The translation of `original` (in `context`, when the catalog tells two uses apart), or
    /// `original` itself when there is none. The view lives as long as the catalog or `original`.
    std::string_view Translate(std::string_view original, std::string_view context = {}) const;

    /// The form of `singular`/`plural` for a count of `n`, by the language's plural rule.
    std::string_view TranslatePlural(std::string_view singular, std::string_view plural, std::uint64_t n,
                                     std::string_view context = {}) const;

    /// How many texts the catalog translates (its header not counted).
    size_t Size() const { return translations.size(); }
    /// Every translated text, each plural form on its own, in no particular order.
    std::vector<std::string_view> AllTranslations() const;

private:
    const std::vector<std::string>* Find(std::string_view original, std::string_view context) const;

    // Key: msgctxt + '\x04' + msgid, as the .mo file stores it; value: the translated forms.
    std::unordered_map<std::string, std::vector<std::string>> translations;
    PluralRule plural;
};

}  // namespace engine
