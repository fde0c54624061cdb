/*
 * Reads the three crocodile fields after the base ones, then checks each against its limits.
 */
#include "minigames/croco/croco_minigame_difficulty.h"

#include "flow/difficulty_loader.h"

namespace game {

void CrocodileMinigameDifficulty::ReadFields(DifficultyReader& reader) {
    BaseMinigameDifficulty::ReadFields(reader);
    reader.Field("toothBrushFlyForce", toothBrushFlyForce);
    reader.Field("alphaChangePerEnter", alphaChangePerEnter);
    reader.Field("alphaChangePerUnit", alphaChangePerUnit);
    reader.Check(toothBrushFlyForce > 0, "toothBrushFlyForce", "must be greater than 0");
    // Zero passes here, unlike for the other two, because travel alone still fades a spot. With
    // the defaults, opacity 1 drops to 0.95 on touch and reaches 0.3 after 0.65 units.
    reader.Check(alphaChangePerEnter >= 0, "alphaChangePerEnter", "must not be negative");
    reader.Check(alphaChangePerUnit > 0, "alphaChangePerUnit", "must be greater than 0");
    reader.InRange("toothBrushFlyForce", toothBrushFlyForce, 0, MAX_FLY_FORCE);
    reader.InRange("alphaChangePerEnter", alphaChangePerEnter, 0, 1);
    reader.InRange("alphaChangePerUnit", alphaChangePerUnit, 0, MAX_ALPHA_CHANGE_PER_UNIT);
}

}  // namespace game
