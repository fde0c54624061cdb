// The minigames that steer or rub, played from the keyboard and from a pad through the real
// binary: the egg hatches from Left and Right in turn, and the same side twice rubs nothing.
#include <gtest/gtest.h>

#include <string>

#include "scenario.h"

using testing_support::ProfileAtLevel;
using testing_support::RunGame;

using testing_support::ENTER_GAME;

namespace {

constexpr size_t NOT_FOUND = std::string::npos;

TEST(KeysScenario, LeftAndRightInTurnHatchTheEggFromTheKeysAndFromThePad) {
    for (const std::string device : {"key", "pad"}) {
        ProfileAtLevel profile("egg-keys-" + device, 3);
        // Level 3 needs 5400 reference px: 22 rubs of 250. The first press only hides the card.
        std::string script =
            std::string(ENTER_GAME) + "click **/LauncherEggHatch\nwait 0.3\n" + device + " left\nwait 0.3\n";
        for (int i = 0; i < 12; ++i) script += device + " right\nframes 2\n" + device + " left\nframes 2\n";
        script += "wait 5\nquit\n";
        const auto run = RunGame("--headless --seed 3 --profile " + profile.path.string() + " --script -", script);
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_NE(run.out.find("Win Animation minigame EggHatchMinigame"), NOT_FOUND) << device << "\n" << run.out;
    }
}

TEST(KeysScenario, TheSameSideTwiceRubsNothing) {
    ProfileAtLevel profile("egg-one-side", 3);
    std::string script = std::string(ENTER_GAME) + "click **/LauncherEggHatch\nwait 0.3\nkey left\nwait 0.3\n";
    for (int i = 0; i < 30; ++i) script += "key right\nframes 2\n";
    script += "tree\nquit\n";
    const auto run = RunGame("--headless --seed 3 --profile " + profile.path.string() + " --script -", script);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("\"Progress: 250/"), NOT_FOUND) << run.out;
    EXPECT_EQ(run.out.find("Win Animation minigame EggHatchMinigame"), NOT_FOUND);
}

}  // namespace
