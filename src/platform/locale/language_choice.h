#pragma once
// Which language the game speaks, chosen as a family expects: the choice made in the settings,
// kept over restarts; before any choice, the system's language (system_language.h); --lang for
// one run only. The choice is stored in the device store (Application::DeviceSettings), not in a
// child's profile: a family shares one language on one machine, and a parent who picked it does
// not find the game in another language after a sibling's turn.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;
class SettingsStore;
class Translations;

/// The device-store key of the chosen language's code (text).
inline constexpr const char* LANGUAGE_KEY = "Language";

/// The languages a family can choose: the shipped ones, English first, without the pseudo-language.
std::vector<std::string> OfferedLanguages(const Translations& translations);

/// What a language calls itself ("Deutsch", "Português (Brasil)"), so a parent finds their own
/// whatever language is shown now; the code itself for a language without a known name.
std::string OwnLanguageName(std::string_view code);

/// Starts in the stored choice, or (nothing stored, or a stored language no longer offered, which
/// is logged and left stored) the language the system wishes for, else English.
void StartInChosenLanguage(Translations& translations, const SettingsStore& device,
                           const std::vector<std::string>& systemWishes, Log& log);

/// The family picks `code`: shown at once and stored. False with `error` set when it is not
/// offered or cannot be read; then nothing changes.
bool ChooseLanguage(Translations& translations, SettingsStore& device, std::string_view code, std::string* error);

}  // namespace engine
