#pragma once
// One level of the panda minigame: how many right picks win, how many wrong picks lose, and whether
// the two side pandas swap places at random.
#include <cstdint>

#include "flow/base_minigame_difficulty.h"

namespace game {

struct PandaMinigameDifficulty : BaseMinigameDifficulty {
    /// Hearts the panda template shows; a record may not allow more wrong picks than that.
    static constexpr uint8_t HEART_COUNT = 3;
    /// The most right picks a records file may ask for in one round.
    static constexpr uint8_t MAX_MATCHS = 99;

    /// Right picks needed to win (at least 1).
    uint8_t matchs = 4;
    /// Wrong picks that lose; also the hearts shown (at most HEART_COUNT).
    uint8_t maxWrongMatchs = 2;
    /// false: the left panda is always look 0 and the right one look 1; true: a coin decides.
    bool randomLeftRight = false;

    /// Base fields, then the three above; rejects a record that could not be won or shown.
    void ReadFields(DifficultyReader& reader) override;
};

}  // namespace game
