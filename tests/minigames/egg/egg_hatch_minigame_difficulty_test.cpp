// The egg hatch minigame's records: what a data file may say, and the levels the game ships.
#include <gtest/gtest.h>

#include "flow/difficulty_loader.h"
#include "minigames/egg/egg_hatch_minigame_difficulty.h"
#include "platform/core/log.h"
#include "support/test_records.h"
#include "test_app.h"

using namespace game;
using testing_support::ExpectRejected;

namespace {

// The records are held by their base type. A wrong index or a record of another type throws here
// and fails the test, instead of letting it read a field that is not there.
const EggHatchMinigameDifficulty& At(const DifficultyLoad& load, size_t i) {
    return dynamic_cast<const EggHatchMinigameDifficulty&>(*load.records.at(i));
}

TEST(EggHatchMinigameDifficulty, NeededDistIsReadAndDefaultsTo8000) {
    // The empty first record shows the defaults, and the second shows that the fields it names
    // replace them.
    const DifficultyLoad load =
        ParseDifficulties<EggHatchMinigameDifficulty>(R"([{}, {"neededDist": 2500.5, "timer": 7}])", "egg.json");
    ASSERT_TRUE(load.Ok()) << load.errors.front().Text();
    EXPECT_EQ(At(load, 0).neededDist, 8000);
    EXPECT_EQ(At(load, 0).timer, 10);
    EXPECT_EQ(At(load, 0).delayBeforePlay, 1);
    EXPECT_FALSE(At(load, 0).isWinIfTimerEnds);
    EXPECT_EQ(At(load, 1).neededDist, 2500.5f);
    EXPECT_EQ(At(load, 1).timer, 7);
}

TEST(EggHatchMinigameDifficulty, ALengthThatWouldHatchTheEggUntouchedIsRejectedWithTheField) {
    // The middle case puts the bad record second, so the message must carry its index, counted
    // from 0. The last case fails on the type, before any range could matter.
    ExpectRejected<EggHatchMinigameDifficulty>(
        {
            {R"([{"neededDist": 0}])",
             R"(Difficulty file egg.json, record 0, field "neededDist": must be greater than 0)"},
            {R"([{}, {"neededDist": -300}])",
             R"(Difficulty file egg.json, record 1, field "neededDist": must be greater than 0)"},
            {R"([{"neededDist": "far"}])",
             R"(Difficulty file egg.json, record 0, field "neededDist": expected a number, found string)"},
        },
        "egg.json");
}

TEST(EggHatchMinigameDifficulty, ShippedLevelsNeverGetEasier) {
    auto app = testing_support::MakeTestApp();
    const DifficultyLoad load = ReadDifficultyFile<EggHatchMinigameDifficulty>(DifficultyFilePath(*app, "egg"));
    ASSERT_TRUE(load.Ok()) << load.errors.front().Text();
    // Neighbours are compared, so the length must grow strictly at every level. The timer is only
    // compared between the first and last level, which leaves the levels between free to keep or
    // vary it. A file with a single record fails below, as its first level is also its cap.
    for (size_t i = 1; i < load.records.size(); ++i) {
        const EggHatchMinigameDifficulty& easier = At(load, i - 1);
        const EggHatchMinigameDifficulty& harder = At(load, i);
        SCOPED_TRACE("level " + std::to_string(i));
        EXPECT_GT(harder.neededDist, easier.neededDist);
        EXPECT_FALSE(harder.isWinIfTimerEnds) << "the egg is hatched by rubbing, not by waiting";
    }
    const EggHatchMinigameDifficulty& first = At(load, 0);
    const EggHatchMinigameDifficulty& cap = At(load, load.records.size() - 1);
    EXPECT_LT(cap.timer, first.timer);
    // Rubbing faster than a child can is no game: the cap asks at most 1000 px a second.
    EXPECT_LE(cap.neededDist / cap.timer, 1000);
}

}  // namespace
