/*
 * Loads the snake's two speeds after the base fields, then holds each above 0, with 0 itself
 * refused, and gives MAX_SPEED as the upper limit.
 */
#include "minigames/snake/snake_minigame_difficulty.h"

#include "flow/difficulty_loader.h"

namespace game {

void SnakeMinigameDifficulty::ReadFields(DifficultyReader& reader) {
    BaseMinigameDifficulty::ReadFields(reader);
    reader.Field("speed", speed);
    reader.Field("maxSpeed", maxSpeed);
    reader.Check(speed > 0, "speed", "must be greater than 0");
    reader.Check(maxSpeed > 0, "maxSpeed", "must be greater than 0");
    reader.InRange("speed", speed, 0, MAX_SPEED);
    reader.InRange("maxSpeed", maxSpeed, 0, MAX_SPEED);
}

}  // namespace game
