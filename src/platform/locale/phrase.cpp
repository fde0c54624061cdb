/*
 * Turns a phrase into display text in two stages: a catalog picks the pattern, then a scanner puts
 * the values in. `With` and `WithPhrase` only queue values. `In` looks up the pattern, runs itself
 * on each queued value with the same catalog, and hands the results to `FillPlaceholders`.
 * `English` takes the same path with an empty catalog.
 */
#include "platform/locale/phrase.h"

#include <cctype>

#include "platform/locale/translation_catalog.h"

namespace engine {

namespace {

constexpr std::string_view FLAGS = "-+ #0'";
constexpr std::string_view LENGTHS = "hlLqjzt";
constexpr std::string_view CONVERSIONS = "diouxXeEfFgGaAcsp";

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

/// Reads the digits at `at`; their value, or 0 when there are none (placeholders count from 1).
size_t ReadNumber(std::string_view text, size_t& at) {
    size_t number = 0;
    while (at < text.size() && IsDigit(text[at])) {
        number = number * 10 + static_cast<size_t>(text[at] - '0');
        // Holding the number here also keeps the multiplication from overflowing on a long run of
        // digits: in a 20-character pattern it stays at 21.
        if (number > text.size()) number = text.size() + 1;  // past any value: stays as written
        ++at;
    }
    return number;
}

void Skip(std::string_view text, size_t& at, std::string_view chars) {
    while (at < text.size() && chars.find(text[at]) != std::string_view::npos) ++at;
}

}  // namespace

Phrase& Phrase::With(std::string value) {
    Phrase shown(std::move(value));
    shown.verbatim = true;
    values.push_back(std::move(shown));
    return *this;
}

Phrase& Phrase::WithPhrase(Phrase value) {
    values.push_back(std::move(value));
    return *this;
}

std::string Phrase::English() const { return In(TranslationCatalog{}); }

std::string Phrase::In(const TranslationCatalog& catalog) const {
    if (verbatim) return english;
    // `pattern` is a view into the catalog or into this phrase's own strings, so it is used up
    // before the function returns.
    const std::string_view pattern = englishMany.empty()
                                         ? catalog.Translate(english, context)
                                         : catalog.TranslatePlural(english, englishMany, count, context);
    if (values.empty()) return std::string(pattern);
    std::vector<std::string> shown;
    shown.reserve(values.size());
    for (const Phrase& value : values) shown.push_back(value.In(catalog));
    return FillPlaceholders(pattern, shown);
}

std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values) {
    std::string out;
    out.reserve(pattern.size());
    size_t next = 0;  // the value a placeholder without a position takes
    size_t at = 0;
    while (at < pattern.size()) {
        const size_t percent = pattern.find('%', at);
        out.append(pattern.substr(at, percent - at));
        if (percent == std::string_view::npos) break;
        size_t end = percent + 1;
        if (end < pattern.size() && pattern[end] == '%') {
            out += '%';
            at = end + 1;
            continue;
        }
        // For "%2$d" the digits end at '$', so the index is 1 and `next` stays put. For "%5d"
        // there is no '$': `end` has not moved, and the 5 is read again below as a width. "%0$d"
        // gets an index past the values and stays as written.
        size_t index = next;
        size_t scan = end;
        const size_t position = ReadNumber(pattern, scan);
        if (scan > end && scan < pattern.size() && pattern[scan] == '$') {
            index = position == 0 ? values.size() : position - 1;
            end = scan + 1;
        } else {
            ++next;
        }
        Skip(pattern, end, FLAGS);
        ReadNumber(pattern, end);
        if (end < pattern.size() && pattern[end] == '.') {
            ++end;
            ReadNumber(pattern, end);
        }
        Skip(pattern, end, LENGTHS);
        const bool conversion = end < pattern.size() && CONVERSIONS.find(pattern[end]) != std::string_view::npos;
        if (conversion) ++end;
        if (conversion && index < values.size())
            out += values[index];
        else
            out.append(pattern.substr(percent, end - percent));
        // `end` is at least one past the '%', so even a lone '%' moves the scan forward.
        at = end;
    }
    return out;
}

}  // namespace engine
