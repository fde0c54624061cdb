// The panda minigame's records: what a data file may say, and the levels the game ships.
#include <gtest/gtest.h>

#include "flow/difficulty_loader.h"
#include "minigames/panda/panda_minigame_difficulty.h"
#include "platform/core/log.h"
#include "support/test_records.h"
#include "test_app.h"

using namespace game;
using testing_support::ExpectRejected;

namespace {

// Both steps throw on a mistake: at() for an index past the end, and the cast to a reference for a
// record of another kind. A test then fails there instead of reading a wrong object.
const PandaMinigameDifficulty& At(const DifficultyLoad& load, size_t i) {
    return dynamic_cast<const PandaMinigameDifficulty&>(*load.records.at(i));
}

TEST(PandaMinigameDifficulty, FieldsReadWithTheirDefaultsWhenAbsent) {
    // The empty record shows the defaults, and the second one sets values that differ from them,
    // so a field that was not read would show. Its 0 for maxWrongMatchs is a legal value, not a
    // missing one.
    const DifficultyLoad load = ParseDifficulties<PandaMinigameDifficulty>(
        R"([{}, {"matchs": 9, "maxWrongMatchs": 0, "randomLeftRight": true, "timer": 7}])", "panda.json");
    ASSERT_TRUE(load.Ok()) << load.errors.front().Text();
    EXPECT_EQ(At(load, 0).matchs, 4);
    EXPECT_EQ(At(load, 0).maxWrongMatchs, 2);
    EXPECT_FALSE(At(load, 0).randomLeftRight);
    EXPECT_EQ(At(load, 1).matchs, 9);
    EXPECT_EQ(At(load, 1).maxWrongMatchs, 0);
    EXPECT_TRUE(At(load, 1).randomLeftRight);
    EXPECT_EQ(At(load, 1).timer, 7);
}

TEST(PandaMinigameDifficulty, RecordsThatCannotWorkAreRejectedWithTheField) {
    // Records are counted from 0, so the first case, whose fault is in its second record, names
    // record 1. The values sit just outside the ranges: 4 against 3 hearts, 0 against a minimum of
    // 1, and 256 against the top of 255. A misspelt field is an error and is not skipped.
    ExpectRejected<PandaMinigameDifficulty>(
        {
            {R"([{}, {"maxWrongMatchs": 4}])",
             "Difficulty file panda.json, record 1, field \"maxWrongMatchs\": must be at most 3, "
             "the hearts the panda minigame shows"},
            {R"([{"matchs": 0}])", R"(Difficulty file panda.json, record 0, field "matchs": must be at least 1)"},
            {R"([{"matchs": 256}])",
             R"(Difficulty file panda.json, record 0, field "matchs": expected a whole number from 0 to 255, found 256)"},
            {R"([{"randomLeftRight": "yes"}])",
             "Difficulty file panda.json, record 0, field \"randomLeftRight\": expected true or false, found string"},
            {R"([{"matches": 5}])",
             R"(Difficulty file panda.json, record 0, field "matches": is not a field of this record)"},
        },
        "panda.json");
}

TEST(PandaMinigameDifficulty, ShippedLevelsNeverGetEasier) {
    auto app = testing_support::MakeTestApp();
    const DifficultyLoad load = ReadDifficultyFile<PandaMinigameDifficulty>(DifficultyFilePath(*app, "panda"));
    ASSERT_TRUE(load.Ok()) << load.errors.front().Text();
    for (size_t i = 1; i < load.records.size(); ++i) {
        const PandaMinigameDifficulty& easier = At(load, i - 1);
        const PandaMinigameDifficulty& harder = At(load, i);
        SCOPED_TRACE("level " + std::to_string(i));
        EXPECT_GE(harder.matchs, easier.matchs);
        EXPECT_LE(harder.maxWrongMatchs, easier.maxWrongMatchs);
        // For booleans this means that once a level mixes the sides, no later level may fix them
        // again, since false counts as less than true.
        EXPECT_GE(harder.randomLeftRight, easier.randomLeftRight);
        EXPECT_FALSE(harder.isWinIfTimerEnds) << "the panda game is won by picking, not by waiting";
    }
    // The loop accepts equal neighbours, so a file of identical levels would pass it. Comparing
    // the first level with the last demands a real rise in difficulty.
    const PandaMinigameDifficulty& first = At(load, 0);
    const PandaMinigameDifficulty& cap = At(load, load.records.size() - 1);
    EXPECT_GT(cap.matchs, first.matchs);
    EXPECT_LT(cap.timer, first.timer);
    EXPECT_LT(cap.maxWrongMatchs, first.maxWrongMatchs);
    EXPECT_TRUE(cap.randomLeftRight);
}

}  // namespace
