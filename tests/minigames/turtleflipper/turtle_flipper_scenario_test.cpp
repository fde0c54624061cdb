// The turtle flipper through the real game binary, in a sequence as a player meets it (it has no
// launcher): the others run out or go wrong, and the flipper is won by tapping each turtle while
// the arrow points up (read from where its tip stands) in one run, and left to the countdown in
// another.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "scenario.h"

using testing_support::FirstNoteTheBirdWaitsFor;
using testing_support::GameProcess;
using testing_support::ProfileAtLevel;

using testing_support::EnterGame;

namespace {

constexpr size_t NOT_FOUND = std::string::npos;

/// Degrees the arrow points away from straight up, from its hub and its tip in a tree listing;
/// a large value when it cannot be read.
double ArrowFromUp(const std::string& tree) {
    static const std::regex hub(R"(TurtleFlipperMinigame/Minigame/Arrow \[(-?\d+) (-?\d+) (\d+) (\d+)\])");
    static const std::regex tip(R"(TurtleFlipperMinigame/Minigame/Arrow/Tip \[(-?\d+) (-?\d+) )");
    std::smatch h, t;
    if (!std::regex_search(tree, h, hub) || !std::regex_search(tree, t, tip)) return 999;
    const double hx = std::stoi(h[1]) + std::stoi(h[3]) / 2.0, hy = std::stoi(h[2]) + std::stoi(h[4]) / 2.0;
    const double dx = std::stoi(t[1]) - hx, up = hy - std::stoi(t[2]);  // screen y grows downwards
    return std::fabs(std::atan2(dx, up) * 180 / 3.14159265358979);
}

/// Plays a first sequence: a wrong note for the bird, and the flipper either won (`winFlipper`)
/// or left alone; everything else runs out. Returns what the game printed.
std::string PlaySequence(bool winFlipper) {
    ProfileAtLevel profile(winFlipper ? "flipper-win" : "flipper-lose");
    GameProcess game("--headless --seed 9 --profile " + profile.path.string() + " --script -");
    EnterGame(game);
    game.Send("click **/PlayButton");
    const int note = FirstNoteTheBirdWaitsFor(game, 60);
    if (note >= 0) game.Send("click **/Note" + std::to_string(note == 0 ? 1 : 0));
    for (double waited = 0; waited < 200 && game.All().find("Init minigame TurtleFlipperMinigame") == NOT_FOUND;
         waited += 0.5)
        game.Send("wait 0.5");
    if (winFlipper) {
        game.Send("wait 1.6");  // the help card goes by itself
        for (int turtle = 0; turtle < 3; ++turtle) {
            for (int step = 0; step < 400 && ArrowFromUp(game.Send("tree")) > 12; ++step) game.Send("wait 0.02");
            game.Send("click **/Turtle" + std::to_string(turtle));
            game.Send("wait 0.8");  // up, over and down again
        }
    }
    for (double waited = 0; waited < 30 && game.All().find("Uninit minigame TurtleFlipperMinigame") == NOT_FOUND;
         waited += 0.5)
        game.Send("wait 0.5");
    game.Send("quit");
    EXPECT_EQ(game.Finish(), 0);
    return game.All();
}

TEST(TurtleFlipperScenario, TappingEachTurtleWhileTheArrowPointsUpWinsAndWaitingLoses) {
    const std::string won = PlaySequence(true);
    EXPECT_NE(won.find("Win Animation minigame TurtleFlipperMinigame"), NOT_FOUND) << testing_support::Tail(won);
    const std::string lost = PlaySequence(false);
    EXPECT_NE(lost.find("Lose Animation minigame TurtleFlipperMinigame"), NOT_FOUND) << testing_support::Tail(lost);
}

}  // namespace
