#include <gtest/gtest.h>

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

}  // namespace
