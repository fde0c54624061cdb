#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "scenario.h"

using namespace testing_support;

namespace {

TEST(LanguageOptionScenario, OnlyAShippedLanguageIsTaken) {
    TempDir profile("lang-option");
    const std::string game = std::string(ZR_GAME_BINARY) + " --headless --profile " + profile.path.string();

    const RunResult refused = RunCommand(game + " --lang xx --script - < /dev/null 2>&1");
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.out.find("--lang: the language 'xx' is not shipped (shipped: en, "), std::string::npos)
        << refused.out;

    for (const char* shipped : {"en", "pseudo"}) {
        const RunResult taken =
            RunGame("--headless --profile " + profile.path.string() + " --lang " + shipped + " --script -", "quit\n");
        EXPECT_EQ(taken.status, 0) << shipped << "\n" << taken.out;
    }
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
    EXPECT_NE(run.out.find("\"[1280 X 720"), std::string::npos) << run.out;
}

}  // namespace
