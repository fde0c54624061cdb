#pragma once
// The language the game speaks: one compiled catalog (LL.mo in the catalog folder) chosen at a
// time, English ("en", the texts as written) when none is. Text fields keep their English text and
// ask for its translation each time they are drawn or inspected, so a switch shows everywhere at
// once, with no per-screen code. The application owns the one instance.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/locale/phrase.h"
#include "platform/locale/translation_catalog.h"

namespace engine {

class Translations {
public:
    /// The language of the texts as written.
    static constexpr std::string_view ENGLISH = "en";
    /// The test builds' accented, longer language: taken only when asked for by name (--lang).
    static constexpr std::string_view PSEUDO = "pseudo";

    /// `catalogFolder` holds one LL.mo per shipped language; it need not exist (English only).
    explicit Translations(std::filesystem::path catalogFolder);

    /// English, then every language with a catalog in the folder, sorted by code.
    std::vector<std::string> ShippedLanguages() const;
    /// Switches to a shipped language. False with `error` set (naming the language and what is
    /// wrong, or listing the shipped ones) when it is not shipped or its catalog is unreadable;
    /// the current language is kept then.
    bool Use(std::string_view language, std::string* error);
    /// The code of the language in use ("en" for English).
    const std::string& Language() const { return language; }
    /// Changes at every switch, so whatever keeps something made from the texts (a measured
    /// layout) knows to make it again.
    unsigned Generation() const { return generation; }

    /// What the player reads for `english`: its translation, or `english` itself when the
    /// catalog has none. The view lives as long as this catalog or `english`.
    std::string_view Translate(std::string_view english, std::string_view context = {}) const {
        return catalog.Translate(english, context);
    }
    /// What the player reads for `phrase`: translated, its placeholders filled in after.
    std::string Say(const Phrase& phrase) const { return phrase.In(catalog); }

private:
    std::filesystem::path folder;
    std::string language{ENGLISH};
    TranslationCatalog catalog;
    unsigned generation = 0;
};

}  // namespace engine
