#pragma once
// Difficulty records built in a test, the fields every record shares always named at the call:
// `Record({.timer = 1, .winIfTimerEnds = true})`, so a number never lands in the wrong field; and
// records files that must be refused, in a table.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "flow/base_minigame_difficulty.h"
#include "flow/difficulty_loader.h"

namespace testing_support {

/// The fields every minigame's record has. The help card is short, so a test reaches play soon.
struct RecordBasics {
    float timer = 10;             // the countdown's seconds
    float delay = 0.5f;           // delayBeforePlay: the help card's seconds
    bool winIfTimerEnds = false;  // the countdown running out wins
};

/// A record of type R with `basics`; `own`, when given, then sets the minigame's own fields.
template <class R = game::BaseMinigameDifficulty>
std::shared_ptr<R> Record(const RecordBasics& basics = {},
                          const std::type_identity_t<std::function<void(R&)>>& own = nullptr) {
    auto record = std::make_shared<R>();
    record->timer = basics.timer;
    record->delayBeforePlay = basics.delay;
    record->isWinIfTimerEnds = basics.winIfTimerEnds;
    if (own) own(*record);
    return record;
}

/// A records file's text and the one problem it is refused with, word for word.
struct Rejection {
    const char* text;
    const char* expected;
};

/// Expects each text, read as records of type R from a file called `file`, refused with its one
/// problem and no records.
template <class R>
void ExpectRejected(const std::vector<Rejection>& cases, const std::string& file) {
    for (const Rejection& c : cases) {
        SCOPED_TRACE(c.text);
        const game::DifficultyLoad load = game::ParseDifficulties<R>(c.text, file);
        EXPECT_TRUE(load.records.empty());
        ASSERT_EQ(load.errors.size(), 1u);
        EXPECT_EQ(load.errors[0].Text(), c.expected);
    }
}

}  // namespace testing_support
