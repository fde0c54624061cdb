/*
 * Checks how the language of a start follows from the choice stored on the device, the system's
 * wishes and the catalogs in a folder. The fixture holds one store and one log, and Start builds
 * new Translations over the same folder and store, so what one step stores is what the next start
 * finds. ChooseLanguage is the path that stores a choice; a start reads it and, where it cannot be
 * used, warns in the log and turns to the system's wishes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/locale/language_choice.h"
#include "platform/locale/translations.h"
#include "platform/store/settings_store.h"
#include "support/mo_file.h"
#include "support/test_folders.h"

using namespace engine;

namespace {

// The entry with the empty original is a catalog's header. It has no Plural-Forms line here, as no
// test in this file asks for a plural.
constexpr const char* HEADER = "Content-Type: text/plain; charset=UTF-8\n";

/// A catalog folder with German, French and the pseudo-language, each translating "Music", and a
/// device store in memory.
class LanguageChoiceTest : public ::testing::Test {
protected:
    std::filesystem::path folder = testing_support::ProcessFolder() / "choice_catalogs";
    Log log;
    // Must stay below `log`: members are built in the order of their declaration, and the store
    // takes the log.
    SettingsStore device{log};

    LanguageChoiceTest() {
        log.SetEchoToStderr(false);
        log.SetCapture(true);
        std::filesystem::create_directories(folder);
        // gtest builds the fixture anew for each test, so the catalogs are written again before
        // each one; a test may therefore spoil de.mo without harming the next.
        testing_support::WriteMoFile(folder / "de.mo", {{"", HEADER}, {"Music", "Musik"}});
        testing_support::WriteMoFile(folder / "fr.mo", {{"", HEADER}, {"Music", "Musique"}});
        testing_support::WriteMoFile(folder / "pseudo.mo", {{"", HEADER}, {"Music", "Mûšîç"}});
    }

    /// The language a fresh start takes with `wishes` from the system.
    std::string Start(const std::vector<std::string>& wishes) {
        // A new object on each call: only the folder and `device` carry a choice over from an
        // earlier start.
        Translations translations(folder);
        StartInChosenLanguage(translations, device, wishes, log);
        return translations.Language();
    }
    bool Warned(const std::string& part) const {
        for (const Log::Entry& e : log.Captured())
            if (e.level == LogLevel::Warning && e.text.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(LanguageChoiceTest, NothingStoredFollowsTheSystemAndStoresNothing) {
    EXPECT_EQ(Start({"fr_FR.UTF-8"}), "fr");
    EXPECT_EQ(Start({"sv_SE.UTF-8"}), "en");
    // The pseudo-language has a catalog in the folder, yet a wish of the system does not select
    // it.
    EXPECT_EQ(Start({"pseudo"}), "en");
    EXPECT_FALSE(device.HasKey(LANGUAGE_KEY)) << "a system that changes its language is followed next time";
    EXPECT_TRUE(log.Captured().empty());
}

TEST_F(LanguageChoiceTest, TheFamilysChoiceIsShownAtOnceStoredAndWinsOverTheSystem) {
    Translations translations(folder);
    const unsigned before = translations.Generation();
    std::string error;
    ASSERT_TRUE(ChooseLanguage(translations, device, "de", &error)) << error;
    EXPECT_EQ(translations.Translate("Music"), "Musik");
    EXPECT_NE(translations.Generation(), before) << "what was made from the old texts is made again";
    EXPECT_EQ(device.GetString(LANGUAGE_KEY), "de");

    EXPECT_EQ(Start({"fr_FR.UTF-8"}), "de");
    // English has no file in the folder but is still a choice of its own: with nothing stored, the
    // same wish would give French.
    device.SetString(LANGUAGE_KEY, "en");
    EXPECT_EQ(Start({"fr_FR.UTF-8"}), "en") << "English chosen is English kept";
}

TEST_F(LanguageChoiceTest, OnlyAnOfferedLanguageCanBeChosen) {
    Translations translations(folder);
    std::string error;
    // French is set first so that a refusal which fell back to English or touched the store would
    // show in the checks below. The refused names are a catalog that exists but is not offered, an
    // unknown code, an empty one and a path.
    ASSERT_TRUE(ChooseLanguage(translations, device, "fr", &error)) << error;
    for (const char* refused : {"pseudo", "xx", "", "../de"}) {
        EXPECT_FALSE(ChooseLanguage(translations, device, refused, &error)) << refused;
        EXPECT_NE(error.find(std::string("'") + refused + "'"), std::string::npos) << error;
        EXPECT_EQ(translations.Language(), "fr");
        EXPECT_EQ(device.GetString(LANGUAGE_KEY), "fr");
    }
}

TEST_F(LanguageChoiceTest, AStoredLanguageNotOfferedFollowsTheSystemWithAWarningAndKeepsTheRest) {
    for (const char* stored : {"xx", "pseudo"}) {
        log.ClearCaptured();
        device.SetString(LANGUAGE_KEY, stored);
        device.SetInt("Other", 7);
        EXPECT_EQ(Start({"de_AT.UTF-8"}), "de") << stored;
        // The list in the message starts with English, which needs no file, and leaves out the
        // pseudo-language although its file is there.
        EXPECT_TRUE(Warned(std::string("The stored language '") + stored + "' is not shipped (shipped: en, de, fr)"))
            << stored;
        EXPECT_EQ(device.GetInt("Other"), 7);
        EXPECT_EQ(device.GetString(LANGUAGE_KEY), stored) << "a catalog back in its folder is the choice again";
    }
    device.SetInt(LANGUAGE_KEY, 5);  // a damaged value of another kind
    EXPECT_EQ(Start({"fr"}), "fr");
    EXPECT_TRUE(Warned("The stored language"));
}

TEST_F(LanguageChoiceTest, AStoredCatalogGoneBadFollowsTheSystem) {
    device.SetString(LANGUAGE_KEY, "de");
    // The stream is a temporary, closed at the end of this statement, so the damaged file is
    // complete before Start reads it.
    std::ofstream(folder / "de.mo") << "not a catalog";
    EXPECT_EQ(Start({"fr"}), "fr");
    EXPECT_TRUE(Warned("de.mo"));
}

TEST(LanguageNames, EachLanguageIsNamedInItselfAndThePseudoLanguageIsNotOffered) {
    const struct {
        const char* code;
        const char* name;
    } cases[] = {
        {"en", "English"},    {"de", "Deutsch"},  {"fr", "Français"},
        {"es", "Español"},    {"it", "Italiano"}, {"pt_BR", "Português (Brasil)"},
        {"nl", "Nederlands"}, {"pl", "Polski"},   {"uk", "Українська"},
        {"sv", "sv"},
    };
    // A code without a name of its own in the table, here sv, comes back unchanged.
    for (const auto& c : cases) EXPECT_EQ(OwnLanguageName(c.code), c.name);
    const std::filesystem::path folder = testing_support::ProcessFolder() / "offered_catalogs";
    std::filesystem::create_directories(folder);
    for (const char* file : {"pseudo.mo", "nl.mo", "de.mo"}) testing_support::WriteMoFile(folder / file, {});
    // The catalogs have no entries and nl is written before de; the list still has both, in order
    // of their codes after English.
    EXPECT_EQ(OfferedLanguages(Translations(folder)), (std::vector<std::string>{"en", "de", "nl"}));
}

}  // namespace
