#pragma once
// One level of the crab run: how fast the crab changes lanes, how often obstacles come and how
// fast they slide.
#include "flow/base_minigame_difficulty.h"

namespace game {

struct CrabMinigameDifficulty : BaseMinigameDifficulty {
    /// Bounds a records file keeps to: obstacles closer than MIN_START_TIME could not be dodged,
    /// and speeds beyond MAX_SPEED cross the field within a frame or two.
    static constexpr float MIN_START_TIME = 0.25f, MAX_START_TIME = 60, MAX_SPEED = 100;
    /// The crab's speed between lanes, world units a second.
    float speed = 10;
    /// Seconds between two obstacles; a level must set it.
    float startTime = 0;
    /// The obstacles' speed, world units a second.
    float obstacleSpeed = 5;

    /// Base fields, then the three above. The crab is won by dodging to the end, so a level must
    /// say that the countdown's end wins; an obstacle every frame could not be dodged.
    void ReadFields(DifficultyReader& reader) override;
};

}  // namespace game
