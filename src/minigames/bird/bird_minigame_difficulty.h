#pragma once
// One level of the bird song: how long the song grows before repeating it wins. Records live in
// assets/data/difficulty/bird.json; the base record's delayBeforePlay is the wait before the first
// song, its timer and isWinIfTimerEnds are not used here (the song has no countdown).
#include <cstdint>

#include "flow/base_minigame_difficulty.h"

namespace game {

struct BirdMinigameDifficulty : BaseMinigameDifficulty {
    /// The longest song a records file may ask for: no child repeats more notes than this.
    static constexpr uint8_t MAX_SONG = 30;
    /// Length of the song whose correct repetition wins; at least 1.
    uint8_t maxSequenceLength = 6;

    /// Reads the base fields and maxSequenceLength, rejecting a length of 0.
    void ReadFields(DifficultyReader& reader) override;
};

}  // namespace game
