#pragma once
// One level of the crocodile minigame: how eagerly the toothbrush follows the finger, and how much
// a sugar-bug spot fades per touch and per unit of brushing.
#include <cstdint>

#include "flow/base_minigame_difficulty.h"

namespace game {

struct CrocodileMinigameDifficulty : BaseMinigameDifficulty {
    /// Bounds a records file keeps to (a spot's opacity runs from 1 to 0, so a change per touch
    /// is at most 1).
    static constexpr float MAX_FLY_FORCE = 100, MAX_ALPHA_CHANGE_PER_UNIT = 100;
    /// From the brush's distance to the pointer (world units) to its speed (units a second).
    uint8_t toothBrushFlyForce = 5;
    /// Opacity a spot loses each time the brush starts touching it.
    float alphaChangePerEnter = 0.05f;
    /// Opacity a spot loses per world unit the brush travels over it.
    float alphaChangePerUnit = 1.0f;

    /// Base fields, then the three above; a brush that cannot move or wear could never win.
    void ReadFields(DifficultyReader& reader) override;
};

}  // namespace game
