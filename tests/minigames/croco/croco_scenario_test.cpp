// The crocodile minigame through the real game binary, driven step by step as a player would:
// reading where the sugar bugs are from the tree, it holds the toothbrush and scrubs each one away,
// and wins; then it leaves the brush alone and loses.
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

/// The screen centre of the first spot still there, or false when none is left.
bool NextSpot(const std::string& tree, int& x, int& y) {
    static const std::regex spot(R"(/Caries\d+ \[(-?\d+) (-?\d+) (\d+) (\d+)\] [^\n(]*\n)");
    std::smatch m;
    if (!std::regex_search(tree, m, spot)) return false;
    x = std::stoi(m[1]) + std::stoi(m[3]) / 2;
    y = std::stoi(m[2]) + std::stoi(m[4]) / 2;
    return true;
}

TEST(CrocoScenario, ScrubbingEverySpotWinsAndLeavingThemLoses) {
    // Level 8 opens the crocodile's launcher and skips the intro.
    ProfileAtLevel profile("croco", 8);
    GameProcess game("--headless --seed 5 --profile " + profile.path.string() + " --script -");
    EnterGame(game);
    game.Send("click **/LauncherAligator");
    game.Send("wait 1.6");
    game.Send("down **/Toothbrush/Grip");
    int x = 0, y = 0;
    for (int step = 0; step < 200 && game.All().find("Win Animation minigame CrocoMinigame") == NOT_FOUND; ++step) {
        if (!NextSpot(game.Send("tree"), x, y)) break;
        // The brush's head leads its grip: point a little left of the spot so the head lands on it.
        for (int wiggle = 0; wiggle < 4; ++wiggle) {
            game.Send("move " + std::to_string(x - 90 + (wiggle % 2 ? 25 : -25)) + " " + std::to_string(y));
            game.Send("wait 0.08");
        }
    }
    game.Send("up");
    game.Send("wait 4");
    game.Send("click **/LauncherAligator");
    game.Send("wait 20");
    game.Send("quit");
    ASSERT_EQ(game.Finish(), 0) << game.All();
    ExpectWonThenLost(game.All(), "CrocoMinigame");
}

}  // namespace
