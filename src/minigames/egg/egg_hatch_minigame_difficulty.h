#pragma once
// One level of the egg hatch minigame: how far the pointer must rub over the egg to hatch it.
#include "flow/base_minigame_difficulty.h"

namespace game {

struct EggHatchMinigameDifficulty : BaseMinigameDifficulty {
    /// The longest rub a records file may ask for: some fifty widths of the screen.
    static constexpr float MAX_NEEDED_DIST = 100000;
    /// Pointer path over the egg, in pixels of the 1920 x 1080 reference canvas, that hatches it
    /// (greater than 0): the same rubbing on every window size.
    float neededDist = 8000;

    /// Base fields, then neededDist; rejects a length that would hatch the egg untouched.
    void ReadFields(DifficultyReader& reader) override;
};

}  // namespace game
