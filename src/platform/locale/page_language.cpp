/*
 * Turns a catalog code into a language tag and, in Emscripten builds, sets it on the page's root
 * element; in other builds ShowPageLanguage does nothing.
 */
#include "platform/locale/page_language.h"

#include <algorithm>

#include "platform/locale/translations.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {
// The body is JavaScript, which clang-format would break.
// clang-format off
EM_JS(void, zr_show_page_language, (const char* tag), {
    if (typeof document !== "undefined") document.documentElement.lang = UTF8ToString(tag);
});
// clang-format on
}  // namespace
#endif

namespace engine {

std::string PageLanguageTag(std::string_view language) {
    if (language == Translations::PSEUDO) return std::string(Translations::ENGLISH);
    std::string tag(language);
    // Language tags separate their parts with hyphens, where catalog codes use underscores.
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

void ShowPageLanguage([[maybe_unused]] std::string_view language) {
#ifdef __EMSCRIPTEN__
    // The temporary string lives until the call returns, long enough for the script to copy it.
    zr_show_page_language(PageLanguageTag(language).c_str());
#endif
}

}  // namespace engine
