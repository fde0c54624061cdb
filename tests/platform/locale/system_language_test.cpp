#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/locale/system_language.h"

namespace {

using engine::LanguageOfLocale;
using engine::LocaleWishes;
using engine::PreferredLanguage;

const std::vector<std::string> SHIPPED = {"en", "de", "fr", "pt_BR", "uk"};

TEST(SystemLanguage, EveryFormOfLocaleNameAndTagReadsAsACatalogCode) {
    const struct {
        const char* form;
        const char* code;
    } cases[] = {
        {"de_DE.UTF-8", "de_DE"},
        {"de", "de"},
        {"pt_BR", "pt_BR"},
        {"pt_BR.utf8@euro", "pt_BR"},
        {"fr_FR@euro", "fr_FR"},
        {"pt-BR", "pt_BR"},
        {"de-AT", "de_AT"},
        {"EN-us", "en_US"},
        {"es-419", "es_419"},
        {"sr-Latn-RS", "sr_RS"},
        {"uk", "uk"},
        {"C", "en"},
        {"POSIX", "en"},
        {"C.UTF-8", "en"},
        {" de_CH ", "de_CH"},
        {"", ""},
        {"x", ""},
        {"de_DE/../x", "de"},
        {"12_DE", ""},
        {"german", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageOfLocale(c.form), c.code) << "'" << c.form << "'";
}

TEST(SystemLanguage, TheFirstWishAShippedLanguageServesWins) {
    const struct {
        std::vector<std::string> wishes;
        const char* chosen;
    } cases[] = {
        {{"de_DE.UTF-8"}, "de"},      // a region the catalog does not name: the language
        {{"de-AT"}, "de"},            // a browser's tag
        {{"pt-BR"}, "pt_BR"},         // the region the catalog names
        {{"pt_PT.UTF-8"}, "pt_BR"},   // the language in its other region beats English
        {{"sv_SE", "fr_FR"}, "fr"},   // the first wish not shipped, the next one is
        {{"sv", "nb"}, "en"},         // none shipped: English
        {{"C", "de"}, "en"},          // the C locale is English, and English is shipped
        {{}, "en"},                   // nothing set
        {{"pseudo"}, "en"},           // never the test language from the system
        {{"", "uk_UA.UTF-8"}, "uk"},  // an empty item is skipped
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& w : c.wishes) shown += w + " ";
        EXPECT_EQ(PreferredLanguage(c.wishes, SHIPPED), c.chosen) << shown;
    }
    EXPECT_EQ(PreferredLanguage({"de"}, {"en", "pseudo"}), "en");
}

TEST(SystemLanguage, LanguageListComesFirstThenTheFirstSetMessagesLocale) {
    using Environment = std::map<std::string, std::string>;
    const struct {
        Environment environment;
        std::vector<std::string> wishes;
    } cases[] = {
        {{{"LANGUAGE", "pt_BR:fr::de"}, {"LANG", "uk_UA.UTF-8"}}, {"pt_BR", "fr", "de", "uk_UA.UTF-8"}},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "uk"}}, {"fr_FR.UTF-8"}},
        {{{"LC_MESSAGES", "de_DE"}, {"LANG", "uk"}}, {"de_DE"}},
        {{{"LC_ALL", ""}, {"LANG", "uk"}}, {"uk"}},  // an empty variable counts as unset
        {{{"LANGUAGE", ""}}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> wishes = LocaleWishes([&](const char* name) -> const char* {
            auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(wishes, c.wishes) << (c.environment.empty() ? "" : c.environment.begin()->second);
    }
}

}  // namespace
