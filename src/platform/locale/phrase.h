#pragma once
// A text as the player reads it when it is more than one fixed English string: a marked text in a
// context, a counter's plural forms, and values for its placeholders. It is translated first and
// its placeholders filled in after, so each language orders the values its own way ("%2$d ...
// %1$d"). A value may itself be a phrase, translated with it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/locale/text_marker.h"

namespace engine {

class TranslationCatalog;

class Phrase {
public:
    Phrase() = default;
    /// A marked text, N_("...").
    Phrase(std::string english) : english(std::move(english)) {}  // NOLINT: a marked text reads as a phrase
    Phrase(const char* english) : english(english) {}             // NOLINT: a marked text reads as a phrase
    /// A marked text with its context, NC_("...", "...").
    Phrase(TextInContext marked) : context(marked.context), english(marked.english) {}  // NOLINT: as above
    /// The form of a counter text, NP_("...", "..."), for `count`.
    Phrase(CountedText marked, std::uint64_t count)
        : context(marked.context), english(marked.one), englishMany(marked.many), count(count) {}

    /// Fills the next placeholder (%1$, %2$, ... in the order of these calls) with `value` as it
    /// is: a name or a number, never translated.
    Phrase& With(std::string value);
    Phrase& With(long long number) { return With(std::to_string(number)); }
    Phrase& With(int number) { return With(static_cast<long long>(number)); }
    /// ... with a marked text, translated with the phrase.
    Phrase& WithPhrase(Phrase value);

    /// The text in English, as written.
    std::string English() const;
    /// The text in the language of `catalog` (English where it has no translation).
    std::string In(const TranslationCatalog& catalog) const;

    bool Empty() const { return english.empty(); }
    /// A marked text alone: no context, no plural forms, no values (its translation is a lookup).
    bool Plain() const { return context.empty() && englishMany.empty() && values.empty(); }
    bool operator==(const Phrase&) const = default;

private:
    std::string context;
    std::string english;
    std::string englishMany;  ///< empty: not a counter
    std::uint64_t count = 0;
    bool verbatim = false;  ///< a value, shown as it is
    std::vector<Phrase> values;
};

/// `pattern` with its printf-style placeholders replaced by `values`: "%1$d" and "%2$s" by their
/// position, a plain "%d" or "%s" by the next value, "%%" by "%". Flags, widths and length
/// modifiers are read and ignored (the values come formatted). A placeholder naming a value that
/// is not there stays as written, so a faulty translation shows its fault instead of reading past
/// the values.
std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values);

}  // namespace engine
