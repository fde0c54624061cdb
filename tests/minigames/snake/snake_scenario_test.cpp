// The snake minigame through the real game binary: opened from its launcher, won by dragging the
// snake onto its treat, and lost by leaving it alone.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "scenario.h"

using testing_support::RunGame;
using testing_support::TempDir;

using testing_support::ENTER_GAME;

namespace {

TEST(SnakeScenario, DraggingTheSnakeToItsTreatWinsAndWaitingLosesIt) {
    TempDir profile("snake");
    // Level 4 opens the snake's launcher and skips the intro.
    std::ofstream(profile.path / "settings.json") << R"({"GameMenu.isCinematicShowed": 1, "Difficulty": 4})";
    const std::string script = std::string(ENTER_GAME) +
        "click **/LauncherSnake\nwait 1.5\n"
        // Hold the snake and point at the treat until it gets there.
        "down **/Snake\nmove **/Target\nwait 3\nup\nwait 4\n"
        "click **/LauncherSnake\nwait 14\nquit\n";
    const auto run = RunGame("--headless --seed 3 --profile " + profile.path.string() + " --script -", script);
    ASSERT_EQ(run.status, 0) << run.out;
    const size_t win = run.out.find("Win Animation minigame SnakeMinigame");
    const size_t lose = run.out.find("Lose Animation minigame SnakeMinigame");
    ASSERT_NE(win, std::string::npos) << run.out;
    ASSERT_NE(lose, std::string::npos) << run.out;
    EXPECT_LT(win, lose);
    EXPECT_EQ(run.out.find("error:"), std::string::npos) << run.out;
}

}  // namespace
