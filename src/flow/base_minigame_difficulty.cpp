/*
 * Reads the three shared fields, then judges the resulting values, so a default that stood in for
 * an absent field is checked too.
 */
#include "flow/base_minigame_difficulty.h"

#include "flow/difficulty_loader.h"

namespace game {

void BaseMinigameDifficulty::ReadFields(DifficultyReader& reader) {
    reader.Field("delayBeforePlay", delayBeforePlay);
    reader.Field("timer", timer);
    reader.Field("isWinIfTimerEnds", isWinIfTimerEnds);
    reader.Check(delayBeforePlay >= 0, "delayBeforePlay", "must not be negative");
    reader.Check(timer > 0, "timer", "must be greater than 0");
    reader.InRange("delayBeforePlay", delayBeforePlay, 0, MAX_DELAY_BEFORE_PLAY);
    // A timer of 0 lies within this range, so only the Check above refuses it.
    reader.InRange("timer", timer, 0, MAX_TIMER);
}

}  // namespace game
