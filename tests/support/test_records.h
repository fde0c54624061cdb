#pragma once
// Difficulty records built in a test, the fields every record shares always named at the call:
// `Record({.timer = 1, .winIfTimerEnds = true})`, so a number never lands in the wrong field.
#include <functional>
#include <memory>
#include <type_traits>

#include "flow/base_minigame_difficulty.h"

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

}  // namespace testing_support
