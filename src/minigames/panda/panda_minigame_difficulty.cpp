#include "minigames/panda/panda_minigame_difficulty.h"

#include <string>

#include "flow/difficulty_loader.h"

namespace game {

void PandaMinigameDifficulty::ReadFields(DifficultyReader& reader) {
    BaseMinigameDifficulty::ReadFields(reader);
    reader.Field("matchs", matchs);
    reader.Field("maxWrongMatchs", maxWrongMatchs);
    reader.Field("randomLeftRight", randomLeftRight);
    // With no right pick to make the counter would start at zero and the game could never be won.
    reader.Check(matchs >= 1, "matchs", "must be at least 1");
    reader.InRange("matchs", matchs, 1, MAX_MATCHS);
    reader.Check(maxWrongMatchs <= HEART_COUNT, "maxWrongMatchs",
                 "must be at most " + std::to_string(HEART_COUNT) + ", the hearts the panda minigame shows");
}

}  // namespace game
