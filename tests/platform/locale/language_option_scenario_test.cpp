/*
 * Runs the built game as a process of its own and judges it by its exit status, its output and the
 * files in its profile folder. Temporary profiles keep settings from elsewhere out of the result.
 * The script goes in through standard input, and its `tree` command prints the objects with their
 * texts, which the tests then search. Covered are the --lang option, texts with placeholders and
 * the language variables of the environment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "scenario.h"
#include "support/env_override.h"

using namespace testing_support;

namespace {

TEST(LanguageOptionScenario, OnlyAShippedLanguageIsTaken) {
    TempDir profile("lang-option");
    const std::string game = std::string(ZR_GAME_BINARY) + " --headless --profile " + profile.path.string();

    // The script comes from standard input, here empty, so the run cannot wait for one. Joining
    // stderr to stdout puts the refusal into `out`, wherever the game writes it.
    const RunResult refused = RunCommand(game + " --lang xx --script - < /dev/null 2>&1");
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.out.find("--lang: the language 'xx' is not shipped (shipped: en, "), std::string::npos)
        << refused.out;

    // Unlike the settings and the system's wishes, --lang does take the pseudo-language.
    for (const char* shipped : {"en", "pseudo"}) {
        const RunResult taken =
            RunGame("--headless --profile " + profile.path.string() + " --lang " + shipped + " --script -", "quit\n");
        EXPECT_EQ(taken.status, 0) << shipped << "\n" << taken.out;
    }
    // If no device.json was written, the text read is empty, which also means that no language was
    // stored.
    std::ifstream device(profile.path / "device.json");
    const std::string stored((std::istreambuf_iterator<char>(device)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stored.find("\"Language\""), std::string::npos) << "--lang is for one run: " << stored;
}

TEST(LanguageOptionScenario, TextsWithValuesAreDrawnTranslatedAndFilledIn) {
    // The settings' screen size reads "1280 X 720 (60 Hz)" through its placeholders; drawn (the screenshot)
    // and inspected (the tree) in the pseudo-language, both passes of a frame read the same text.
    TempDir profile("lang-phrase");
    const std::string shot = (profile.path / "settings.png").string();
    const RunResult run =
        RunGame("--headless --size 1280x720 --profile " + profile.path.string() + " --lang pseudo --script -",
                "wait 1\nclick **/SettingsButton\nwait 1\nscreenshot " + shot + "\ntree\nquit\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(std::filesystem::exists(shot));
    // The bracket after the quote comes from the pseudo-language, as the English text starts with
    // 1280. Finding it together with the numbers shows that the text was both translated and
    // filled in.
    EXPECT_NE(run.out.find("\"[1280 X 720"), std::string::npos) << run.out;
}

TEST(LanguageOptionScenario, AFirstStartSpeaksTheSystemsLanguage) {
    if (!std::filesystem::exists(std::filesystem::path(ZR_GAME_BINARY).parent_path() / "locale" / "de.mo"))
        GTEST_SKIP() << "German is not shipped";
    const struct {
        const char* language;  // LANGUAGE, nullptr: unset
        const char* lcAll;
        const char* lang;
        const char* shown;  // the settings' language list, in the language's own name
    } cases[] = {
        {"sv:de", nullptr, "C.UTF-8", "Deutsch"},  // the first shipped one of the list
        {nullptr, "de_AT.UTF-8", "sv_SE.UTF-8", "Deutsch"},
        {nullptr, nullptr, "sv_SE.UTF-8", "English"},
        {nullptr, nullptr, "POSIX", "English"},
    };
    for (const auto& c : cases) {
        // These live until the end of the round, so they are in force while the game runs and
        // inherits them.
        const EnvOverride language("LANGUAGE", c.language), lcAll("LC_ALL", c.lcAll), lang("LANG", c.lang);
        // A new profile for each row makes each run a first start, with no stored choice to win
        // over the environment.
        TempDir profile("lang-system");
        const RunResult run = RunGame("--headless --profile " + profile.path.string() + " --script -",
                                      "wait 1\nclick **/SettingsButton\nwait 1\ntree\nquit\n");
        ASSERT_EQ(run.status, 0) << run.out;
        const size_t caption = run.out.find("SettingsMenu/Panel/Language/Caption [");
        ASSERT_NE(caption, std::string::npos) << run.out;
        // Cuts out the caption's own line, so a language name elsewhere in the tree cannot satisfy
        // the check.
        const std::string line = run.out.substr(caption, run.out.find('\n', caption) - caption);
        EXPECT_NE(line.find(std::string("Text \"") + c.shown + "\""), std::string::npos)
            << (c.language ? c.language : "") << " " << (c.lcAll ? c.lcAll : "") << " " << c.lang << ": " << line;
    }
}

}  // namespace
