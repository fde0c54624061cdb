// The turtle tap minigame through the real game binary: opened from its launcher, won by tapping
// every turtle by name, and lost by leaving them asleep.
#include <gtest/gtest.h>

#include <string>

#include "scenario.h"

using testing_support::ExpectWonThenLost;
using testing_support::ProfileAtLevel;
using testing_support::RunGame;

using testing_support::ENTER_GAME;

namespace {

TEST(TurtleTapScenario, TappingEveryTurtleWinsAndWaitingLoses) {
    // Level 5 opens the turtles' launcher (and wakes ten of them) and skips the intro.
    ProfileAtLevel profile("turtletap", 5);
    std::string script = std::string(ENTER_GAME) + "click **/LauncherTurtleTap\nwait 1.5\n";
    for (int id = 0; id < 10; ++id) script += "click **/Turtle" + std::to_string(id) + "\n";
    script += "wait 4\nclick **/LauncherTurtleTap\nwait 12\nquit\n";
    const auto run = RunGame("--headless --seed 3 --profile " + profile.path.string() + " --script -", script);
    ASSERT_EQ(run.status, 0) << run.out;
    ExpectWonThenLost(run.out, "TurtleTupperMinigame");
}

}  // namespace
