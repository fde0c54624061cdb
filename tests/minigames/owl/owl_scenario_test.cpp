// The owl minigame through the real game binary, driven step by step: won by pressing the button
// on the side the owl leans to (read from its debug line), and lost by leaving it alone.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "scenario.h"

using testing_support::GameProcess;
using testing_support::TempDir;

using testing_support::EnterGame;

namespace {

constexpr size_t NOT_FOUND = std::string::npos;

TEST(OwlScenario, PushingAgainstTheLeanWinsAndLeavingItAloneLoses) {
    TempDir profile("owl");
    // Level 6 opens the owl's launcher (at its hardest level) and skips the intro.
    std::ofstream(profile.path / "settings.json") << R"({"GameMenu.isCinematicShowed": 1, "Difficulty": 6})";
    GameProcess game("--headless --seed 5 --profile " + profile.path.string() + " --script -");
    EnterGame(game);
    game.Send("click **/LauncherOwl");
    game.Send("wait 1.6");
    static const std::regex angle(R"re(OwlMinigame/Canvas/DebugText \[.*"Angle: (-?\d+)/)re");
    for (int step = 0; step < 400 && game.All().find("Animation minigame OwlMinigame") == NOT_FOUND; ++step) {
        const std::string tree = game.Send("tree");
        std::smatch lean;
        if (std::regex_search(tree, lean, angle)) {
            const int degrees = std::stoi(lean[1]);
            if (degrees > 4) game.Send("click **/LeftButton");
            if (degrees < -4) game.Send("click **/RightButton");
        }
        game.Send("wait 0.05");
    }
    game.Send("wait 4");
    game.Send("click **/LauncherOwl");
    game.Send("wait 16");
    game.Send("quit");
    ASSERT_EQ(game.Finish(), 0) << game.All();
    const std::string& out = game.All();
    const size_t win = out.find("Win Animation minigame OwlMinigame");
    const size_t lose = out.find("Lose Animation minigame OwlMinigame");
    ASSERT_NE(win, NOT_FOUND) << out;
    ASSERT_NE(lose, NOT_FOUND) << out;
    EXPECT_LT(win, lose);
    EXPECT_EQ(out.find("error:"), NOT_FOUND) << out;
}

}  // namespace
