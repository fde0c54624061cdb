// The egg hatch minigame through the real game binary: opened from its launcher, won by scripted
// drags back and forth over the egg, and lost by leaving it alone.
#include <gtest/gtest.h>

#include <string>

#include "scenario.h"

using testing_support::ExpectWonThenLost;
using testing_support::ProfileAtLevel;
using testing_support::RunGame;

using testing_support::ENTER_GAME;

namespace {

TEST(EggHatchScenario, ScriptedRubbingHatchesTheEggAndWaitingLosesIt) {
    // Level 3 opens the egg's launcher and skips the intro.
    ProfileAtLevel profile("egg", 3);
    std::string script = std::string(ENTER_GAME) + "click **/LauncherEggHatch\nwait 0.3\n";
    // Level 3 needs 5400 reference px; at 1280x720 a screen pixel is 1.5 of them, so each stroke
    // after the first counts 330 (the jump back to the egg's centre and the stroke itself): the
    // egg's 16 strokes reach 5115. The last strokes start on the nest, which stays when the hatched
    // egg goes, so strokes after the win do nothing instead of ending the script.
    for (int i = 0; i < 8; ++i) script += "drag **/Egg 110 0 0.1\ndrag **/Egg -110 0 0.1\n";
    for (int i = 0; i < 4; ++i) script += "drag **/Nest 110 0 0.1\ndrag **/Nest -110 0 0.1\n";
    script += "wait 5\nclick **/LauncherEggHatch\nwait 13\nquit\n";

    const auto run = RunGame("--headless --seed 3 --profile " + profile.path.string() + " --script -", script);
    ASSERT_EQ(run.status, 0) << run.out;
    ExpectWonThenLost(run.out, "EggHatchMinigame");
}

}  // namespace
