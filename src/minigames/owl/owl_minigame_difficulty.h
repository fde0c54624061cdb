#pragma once
// One level of the owl minigame: how far the owl may lean, how quickly its fall speeds up and how
// fast it may get, and how much one press pushes it back.
#include "flow/base_minigame_difficulty.h"

namespace game {

struct OwlMinigameDifficulty : BaseMinigameDifficulty {
    /// Bounds a records file keeps to: an owl leaning past 90 degrees lies on its side, and a fall
    /// faster than MAX_FALL_SPEED (degrees a second, or a second per second) is over in a frame.
    static constexpr float MAX_LEAN = 90, MAX_FALL_SPEED = 1000;
    /// Largest lean either way, degrees; beyond it the owl falls.
    float maxAngle = 70;
    /// Growth of the fall speed, degrees a second per second.
    float fallSpeedAcceleration = 4;
    /// Bound of the fall speed either way, degrees a second.
    float fallSpeedMax = 20;
    /// Lean change of one button press, degrees.
    float chengeByClick = 10;

    /// Base fields, then the four above. The owl is won by holding out, so a level must say that
    /// the countdown's end wins; the other fields must be greater than 0.
    void ReadFields(DifficultyReader& reader) override;
};

}  // namespace game
