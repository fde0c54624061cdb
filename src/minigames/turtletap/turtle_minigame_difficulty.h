#pragma once
// One level of the turtle tap minigame: how many sleeping turtles to wake.
#include <cstdint>

#include "flow/base_minigame_difficulty.h"

namespace game {

struct TurtleMinigameDifficulty : BaseMinigameDifficulty {
    /// The spawn points the turtle tap template has; a record may not ask for more turtles.
    static constexpr uint8_t SPAWN_POINTS = 12;

    /// Turtles spawned, each on its own spawn point; 1 to SPAWN_POINTS.
    uint8_t turtlesCount = 10;

    /// Base fields, then turtlesCount; rejects a count the template cannot place or that leaves
    /// nothing to tap.
    void ReadFields(DifficultyReader& reader) override;
};

}  // namespace game
