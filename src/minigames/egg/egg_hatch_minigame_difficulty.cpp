#include "minigames/egg/egg_hatch_minigame_difficulty.h"

#include "flow/difficulty_loader.h"

namespace game {

void EggHatchMinigameDifficulty::ReadFields(DifficultyReader& reader) {
    BaseMinigameDifficulty::ReadFields(reader);
    reader.Field("neededDist", neededDist);
    // At zero the first drag event, which counts nothing, would already crack and then hatch it.
    reader.Check(neededDist > 0, "neededDist", "must be greater than 0");
    reader.InRange("neededDist", neededDist, 0, MAX_NEEDED_DIST);
}

}  // namespace game
