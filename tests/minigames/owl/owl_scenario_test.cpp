// The owl minigame through the real game binary, driven step by step: won by pressing the button
// on the side the owl leans to (read from its debug line), and lost by leaving it alone.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "scenario.h"

using testing_support::ExpectWonThenLost;
using testing_support::GameProcess;
using testing_support::ProfileAtLevel;

using testing_support::EnterGame;

namespace {

constexpr size_t NOT_FOUND = std::string::npos;

TEST(OwlScenario, PushingAgainstTheLeanWinsAndLeavingItAloneLoses) {
    // Level 6 opens the owl's launcher (at its hardest level) and skips the intro.
    ProfileAtLevel profile("owl", 6);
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
    ExpectWonThenLost(game.All(), "OwlMinigame");
}

}  // namespace
