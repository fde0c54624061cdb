#pragma once
// The language the system asks for, read the way the desktop's own programs read it: LANGUAGE, a
// colon list in order of preference, then the messages locale (the first set of LC_ALL,
// LC_MESSAGES, LANG); in a browser the page's preferred languages. Every form (de_DE.UTF-8,
// pt_BR.utf8@euro, pt-BR, C, POSIX) goes through one parser, so the desktop and the browser agree.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The catalog code a locale name or language tag asks for: "de_DE.UTF-8" → "de_DE", "pt-BR" →
/// "pt_BR", "C" and "POSIX" → "en"; "" when the form names no language.
std::string LanguageOfLocale(std::string_view form);

/// The shipped code serving `wish` (a catalog code): the same language and region, else the
/// language alone ("de_AT" → "de"), else the language in another region ("pt" → "pt_BR"); ""
/// when none is shipped.
std::string ShippedMatch(std::string_view wish, const std::vector<std::string>& shipped);

/// The first of `wishes` (locale names or tags, most wanted first) that a shipped language
/// serves; English when none does.
std::string PreferredLanguage(const std::vector<std::string>& wishes, const std::vector<std::string>& shipped);

/// The desktop's wishes from the environment, as `variable` reads it (nullptr: unset).
std::vector<std::string> LocaleWishes(const std::function<const char*(const char*)>& variable);

/// The wishes of the system this build runs on: the environment, or the browser's languages.
std::vector<std::string> SystemLanguageWishes();

}  // namespace engine
