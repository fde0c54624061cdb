/*
 * Fills one owl level from its records file: the shared fields first, then the owl's four numbers,
 * which are all read before the checks so that these see the file's values.
 */
#include "minigames/owl/owl_minigame_difficulty.h"

#include "flow/difficulty_loader.h"

namespace game {

void OwlMinigameDifficulty::ReadFields(DifficultyReader& reader) {
    BaseMinigameDifficulty::ReadFields(reader);
    reader.Field("maxAngle", maxAngle);
    reader.Field("fallSpeedAcceleration", fallSpeedAcceleration);
    reader.Field("fallSpeedMax", fallSpeedMax);
    reader.Field("chengeByClick", chengeByClick);
    // Holding the owl up until the countdown ends is the only way to win it.
    reader.Check(isWinIfTimerEnds, "isWinIfTimerEnds", "must be true: the owl is won by holding it up to the end");
    // The comparison is strict, so 0 fails here although the ranges below start at 0. A maxAngle
    // of 0 would leave the owl no lean at all.
    reader.Check(maxAngle > 0, "maxAngle", "must be greater than 0");
    reader.Check(fallSpeedAcceleration > 0, "fallSpeedAcceleration", "must be greater than 0");
    reader.Check(fallSpeedMax > 0, "fallSpeedMax", "must be greater than 0");
    reader.Check(chengeByClick > 0, "chengeByClick", "must be greater than 0");
    reader.InRange("maxAngle", maxAngle, 0, MAX_LEAN);
    reader.InRange("fallSpeedAcceleration", fallSpeedAcceleration, 0, MAX_FALL_SPEED);
    reader.InRange("fallSpeedMax", fallSpeedMax, 0, MAX_FALL_SPEED);
    reader.InRange("chengeByClick", chengeByClick, 0, MAX_LEAN);
}

}  // namespace game
