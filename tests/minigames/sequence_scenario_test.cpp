#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "scenario.h"

using testing_support::RunGame;
using testing_support::TempDir;

namespace {

TEST(SequenceScenario, FirstSequencePlaysEveryMinigameOnceAndRaisesTheLevel) {
    TempDir profile("sequence");
    std::ofstream(profile.path / "settings.json") << R"({"GameMenu.isCinematicShowed": 1})";
    // Nobody plays well here: the pandas and the egg run out of time, and the bird hears a wrong
    // first note (with this seed its song does not start on note 0).
    const std::string script = "frames 3\nclick **/PlayButton\nwait 22\nclick **/Note0\nwait 23\nquit\n";
    const auto run = RunGame("--headless --seed 3 --profile " + profile.path.string() + " --script -", script);
    ASSERT_EQ(run.status, 0) << run.out;

    const size_t panda = run.out.find("Init minigame PandaMinigame");
    const size_t bird = run.out.find("Init minigame BirdSongMinigame");
    const size_t egg = run.out.find("Init minigame EggHatchMinigame");
    ASSERT_NE(panda, std::string::npos) << run.out;
    ASSERT_NE(bird, std::string::npos) << run.out;
    ASSERT_NE(egg, std::string::npos) << run.out;
    EXPECT_LT(panda, bird);
    EXPECT_LT(bird, egg);
    EXPECT_NE(run.out.find("Uninit minigame EggHatchMinigame"), std::string::npos) << run.out;

    std::stringstream settings;
    settings << std::ifstream(profile.path / "settings.json").rdbuf();
    EXPECT_NE(settings.str().find("\"Difficulty\": 1"), std::string::npos) << settings.str();
}

}  // namespace
