#include "minigames/bird/bird_minigame_difficulty.h"

#include "flow/difficulty_loader.h"

namespace game {

void BirdMinigameDifficulty::ReadFields(DifficultyReader& reader) {
    BaseMinigameDifficulty::ReadFields(reader);
    reader.Field("maxSequenceLength", maxSequenceLength);
    // A song of no notes could never be repeated, so such a level would be won without playing.
    reader.Check(maxSequenceLength >= 1, "maxSequenceLength", "must be at least 1");
    reader.InRange("maxSequenceLength", maxSequenceLength, 1, MAX_SONG);
}

}  // namespace game
