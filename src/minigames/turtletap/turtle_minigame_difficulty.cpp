#include "minigames/turtletap/turtle_minigame_difficulty.h"

#include <string>

#include "flow/difficulty_loader.h"

namespace game {

void TurtleMinigameDifficulty::ReadFields(DifficultyReader& reader) {
    BaseMinigameDifficulty::ReadFields(reader);
    reader.Field("turtlesCount", turtlesCount);
    // With no turtle the last tap never comes, so the level could never be won.
    reader.Check(turtlesCount >= 1, "turtlesCount", "must be at least 1");
    reader.Check(turtlesCount <= SPAWN_POINTS, "turtlesCount",
                 "must be at most " + std::to_string(SPAWN_POINTS) + ", the spawn points the turtle tap minigame has");
}

}  // namespace game
