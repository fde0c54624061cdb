/*
 * Loads one crab level. Base fields come first, because the check on isWinIfTimerEnds needs its
 * value already read.
 */
#include "minigames/crab/crab_minigame_difficulty.h"

#include "flow/difficulty_loader.h"

namespace game {

void CrabMinigameDifficulty::ReadFields(DifficultyReader& reader) {
    BaseMinigameDifficulty::ReadFields(reader);
    reader.Field("speed", speed);
    reader.Field("startTime", startTime);
    reader.Field("obstacleSpeed", obstacleSpeed);
    reader.Check(isWinIfTimerEnds, "isWinIfTimerEnds", "must be true: the crab is won by dodging to the end");
    // CrabMinigame::Move divides by this speed, and a negative one would carry the crab away from
    // its lane.
    reader.Check(speed > 0, "speed", "must be greater than 0");
    // The default of 0 fails here, so a level cannot leave startTime out.
    reader.Check(startTime > 0, "startTime", "must be greater than 0");
    reader.Check(obstacleSpeed > 0, "obstacleSpeed", "must be greater than 0");
    reader.InRange("speed", speed, 0, MAX_SPEED);
    reader.InRange("startTime", startTime, MIN_START_TIME, MAX_START_TIME);
    reader.InRange("obstacleSpeed", obstacleSpeed, 0, MAX_SPEED);
}

}  // namespace game
