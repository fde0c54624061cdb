// The snake minigame through the real game binary: opened from its launcher, won by dragging the
// snake onto its treat, and lost by leaving it alone.
#include <gtest/gtest.h>

#include <string>

#include "scenario.h"

using testing_support::ExpectWonThenLost;
using testing_support::ProfileAtLevel;
using testing_support::RunGame;

using testing_support::ENTER_GAME;

namespace {

TEST(SnakeScenario, DraggingTheSnakeToItsTreatWinsAndWaitingLosesIt) {
    // Level 4 opens the snake's launcher and skips the intro.
    ProfileAtLevel profile("snake", 4);
    const std::string script = std::string(ENTER_GAME) +
                               "click **/LauncherSnake\nwait 1.5\n"
                               // Hold the snake and point at the treat until it gets there.
                               "down **/Snake\nmove **/Target\nwait 3\nup\nwait 4\n"
                               "click **/LauncherSnake\nwait 14\nquit\n";
    const auto run = RunGame("--headless --seed 3 --profile " + profile.path.string() + " --script -", script);
    ASSERT_EQ(run.status, 0) << run.out;
    ExpectWonThenLost(run.out, "SnakeMinigame");
}

}  // namespace
