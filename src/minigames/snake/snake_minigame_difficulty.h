#pragma once
// One level of the snake minigame: how eagerly the snake follows the finger, and how fast it may go.
#include "flow/base_minigame_difficulty.h"

namespace game {

struct SnakeMinigameDifficulty : BaseMinigameDifficulty {
    /// The most either speed may be in a records file: beyond it the snake crosses the field in a frame.
    static constexpr float MAX_SPEED = 100;
    /// From the snake's distance to the pointer (world units) to its wanted speed (units a second).
    float speed = 2;
    /// Most the snake moves, world units a second.
    float maxSpeed = 10;

    /// Base fields, then the two above; both must be greater than 0, or the snake never moves.
    void ReadFields(DifficultyReader& reader) override;
};

}  // namespace game
