/*
 * Collects the languages the user wants and picks the first one that can be served from a given
 * list. `SystemLanguageWishes` gathers raw names from the browser or the environment.
 * `PreferredLanguage` normalizes each with `LanguageOfLocale` and tries it with `ShippedMatch`,
 * and falls back to English when all of them fail. The functions keep no state, and the
 * environment reader is passed in, so the selection can run on any input.
 */
#include "platform/locale/system_language.h"

#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {

constexpr std::string_view ENGLISH = "en";

// Empty text fails the test, so a missing subtag does not pass for a valid one.
bool AllOf(std::string_view text, bool (*test)(char)) {
    for (char c : text)
        if (!test(c)) return false;
    return !text.empty();
}
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Only ASCII letters change, whatever C locale the process has set.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

/// The next subtag of a tag, separated by '_' or '-'.
std::string_view NextPart(std::string_view& rest) {
    // "pt-BR" yields "pt" and leaves "BR". Without a separator the whole rest is the part and
    // `rest` becomes empty, so further calls return empty parts.
    const size_t end = rest.find_first_of("_-");
    const std::string_view part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return part;
}

/// The non-empty items of a list separated by `separator`.
std::vector<std::string> Items(std::string_view list, char separator) {
    std::vector<std::string> items;
    while (!list.empty()) {
        const size_t end = list.find(separator);
        if (std::string_view item = list.substr(0, end); !item.empty()) items.emplace_back(item);
        list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 1);
    }
    return items;
}

}  // namespace

std::string LanguageOfLocale(std::string_view form) {
    form = Trimmed(form);
    form = form.substr(0, form.find('@'));  // a modifier (@euro) says nothing of the language
    form = form.substr(0, form.find('.'));  // nor does the codeset (.UTF-8)
    if (form == "C" || form == "POSIX") return std::string(ENGLISH);
    std::string_view rest = form;
    const std::string_view language = NextPart(rest);
    // The name "" signals an unusable form, which `ShippedMatch` answers with "" in turn, so
    // `PreferredLanguage` moves on to the next wish.
    if (language.size() < 2 || language.size() > 3 || !AllOf(language, IsLetter)) return "";
    std::string code;
    for (char c : language) code += Lower(c);
    // A script (Latn, Cyrl) may stand before the region; the catalogs are named by region only.
    std::string_view region = NextPart(rest);
    // "zh-Hant-TW" skips the four-letter script and gives "zh_TW"; "zh-Hant" has nothing after it
    // and gives "zh".
    if (region.size() == 4 && AllOf(region, IsLetter)) region = NextPart(rest);
    // Three digits are a numeric region, so "es-419" becomes "es_419". A part of any other shape
    // is dropped and the language stands alone.
    if ((region.size() == 2 && AllOf(region, IsLetter)) || (region.size() == 3 && AllOf(region, IsDigit))) {
        code += '_';
        for (char c : region) code += Upper(c);
    }
    return code;
}

std::string ShippedMatch(std::string_view wish, const std::vector<std::string>& shipped) {
    if (wish.empty()) return "";
    const std::string_view language = wish.substr(0, wish.find('_'));
    const std::string* sameLanguage = nullptr;
    const std::string* otherRegion = nullptr;
    // An exact match returns at once, but the two weaker matches are only remembered, since a
    // better one may still follow. Among other regions the first in the list wins.
    for (const std::string& code : shipped) {
        if (code == wish) return code;
        if (code == language) sameLanguage = &code;
        // The '_' test keeps "fi" from matching "fil_PH", and the size test before it keeps the
        // index in range.
        if (!otherRegion && code.size() > language.size() && code.compare(0, language.size(), language) == 0 &&
            code[language.size()] == '_')
            otherRegion = &code;
    }
    if (sameLanguage) return *sameLanguage;
    return otherRegion ? *otherRegion : "";
}

std::string PreferredLanguage(const std::vector<std::string>& wishes, const std::vector<std::string>& shipped) {
    // The order of wishes counts for more than the closeness of a match: with "de" and "fr_FR"
    // shipped, the wishes "de_AT", "fr_FR" give "de".
    for (const std::string& wish : wishes)
        if (std::string code = ShippedMatch(LanguageOfLocale(wish), shipped); !code.empty()) return code;
    return std::string(ENGLISH);
}

std::vector<std::string> LocaleWishes(const std::function<const char*(const char*)>& variable) {
    const char* list = variable("LANGUAGE");
    std::vector<std::string> wishes = Items(list ? list : "", ':');
    // The messages locale is the first of these that is set, as the C library takes it.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        // A variable set to an empty string counts as unset, so the next name gets its turn.
        if (value && *value) {
            wishes.emplace_back(value);
            break;
        }
    }
    return wishes;
}

#ifdef __EMSCRIPTEN__
// clang-format off
// The browser's preferred languages, most wanted first, joined by commas.
EM_JS(int, zr_page_languages, (char* buffer, int size), {
    const list = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language || ""];
    return stringToUTF8(list.join(","), buffer, size);
});
// clang-format on
#endif

std::vector<std::string> SystemLanguageWishes() {
#ifdef __EMSCRIPTEN__
    // The size includes the closing zero; a longer list is cut off at its end, where the least
    // wanted languages stand.
    constexpr int BUFFER_SIZE = 512;
    char buffer[BUFFER_SIZE] = {};
    zr_page_languages(buffer, BUFFER_SIZE);
    return Items(buffer, ',');
#else
    return LocaleWishes([](const char* name) { return std::getenv(name); });
#endif
}

}  // namespace engine
