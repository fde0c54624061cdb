#pragma once
// In the browser the page's <html lang> follows the language the game speaks, so a screen reader
// reads the canvas's label and the page's words with the right voice. On the desktop: nothing.
#include <string>
#include <string_view>

namespace engine {

/// Sets the page's language to the game's `language` (a catalog code such as "pt_BR").
void ShowPageLanguage(std::string_view language);

/// The page's tag for a catalog code: "pt_BR" is "pt-BR"; the test builds' pseudo-language is
/// accented English, so "en".
std::string PageLanguageTag(std::string_view language);

}  // namespace engine
