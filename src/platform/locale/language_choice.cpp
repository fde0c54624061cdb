/*
 * Picks the language to show from the stored choice, the system's wishes and the shipped catalogs,
 * and stores a new choice. Both entry points check a code against OfferedLanguages before they ask
 * Translations to use it. Only ChooseLanguage writes to the device store; starting up just reads
 * it, so falling back to the system's language never replaces what the family picked.
 */
#include "platform/locale/language_choice.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/locale/system_language.h"
#include "platform/locale/translations.h"
#include "platform/store/settings_store.h"

namespace engine {

namespace {

struct LanguageName {
    std::string_view code;
    std::string_view name;
};

// The names are the languages' own, never translated.
constexpr LanguageName OWN_NAMES[] = {
    {"en", "English"},    {"de", "Deutsch"},  {"fr", "Français"},
    {"es", "Español"},    {"it", "Italiano"}, {"pt_BR", "Português (Brasil)"},
    {"nl", "Nederlands"}, {"pl", "Polski"},   {"uk", "Українська"},
};

bool Offered(const std::vector<std::string>& offered, std::string_view code) {
    // Compares whole codes, so "pt" does not match an offered "pt_BR".
    return std::find(offered.begin(), offered.end(), code) != offered.end();
}

std::string Listed(const std::vector<std::string>& codes) {
    std::string list;
    // The separator goes before every code but the first: "en", "de" gives "en, de".
    for (const std::string& code : codes) list += (list.empty() ? "" : ", ") + code;
    return list;
}

}  // namespace

std::vector<std::string> OfferedLanguages(const Translations& translations) {
    std::vector<std::string> offered = translations.ShippedLanguages();
    // std::remove only moves the kept codes forward, in their order; erase then cuts off the
    // leftover tail.
    offered.erase(std::remove(offered.begin(), offered.end(), Translations::PSEUDO), offered.end());
    return offered;
}

std::string OwnLanguageName(std::string_view code) {
    for (const LanguageName& known : OWN_NAMES)
        if (known.code == code) return std::string(known.name);
    return std::string(code);
}

void StartInChosenLanguage(Translations& translations, const SettingsStore& device,
                           const std::vector<std::string>& systemWishes, Log& log) {
    const std::vector<std::string> offered = OfferedLanguages(translations);
    std::string error;
    // Only a stored code that is offered and loads ends the function here. The other cases log
    // their reason and fall through to the system's language.
    if (device.HasKey(LANGUAGE_KEY)) {
        const std::string stored = device.GetString(LANGUAGE_KEY);
        if (!Offered(offered, stored))
            log.Warning("The stored language '" + stored + "' is not shipped (shipped: " + Listed(offered) +
                        "); the game follows the system's language");
        else if (translations.Use(stored, &error))
            return;
        else
            log.Warning("The stored language cannot be shown: " + error + "; the game follows the system's language");
    }
    const std::string wished = PreferredLanguage(systemWishes, offered);
    if (!translations.Use(wished, &error)) log.Warning("The system's language cannot be shown: " + error);
}

bool ChooseLanguage(Translations& translations, SettingsStore& device, std::string_view code, std::string* error) {
    if (!Offered(OfferedLanguages(translations), code)) {
        *error = "the language '" + std::string(code) + "' is not offered";
        return false;
    }
    // Loading comes before storing, so a language that cannot be read is never kept for the next
    // start.
    if (!translations.Use(code, error)) return false;
    device.SetString(LANGUAGE_KEY, std::string(code));
    return true;
}

}  // namespace engine
