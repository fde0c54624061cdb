#include "minigames/egg/egg_hatch_row.h"

#include "minigames/egg/egg_hatch_minigame_difficulty.h"
#include "minigames/egg/egg_hatch_sounds.h"
#include "minigames/egg/egg_hatch_template.h"

namespace game {

MinigameCatalogRow EggHatchRow() {
    return {.type = MinigameType::EggHatch,
            .typeName = "EggHatch",
            .templateName = "EggHatchMinigame",
            .recordsFile = "egg",
            .makeRecord = MakeDifficultyRecord<EggHatchMinigameDifficulty>,
            .build = BuildEggHatchMinigame,
            .launcherBadge = "launchers/chick_0",
            .launcherHint = "Rub the egg\nuntil it hatches",
            .sounds = EggHatchSounds,
            .howTo = {"howto/egg", "Hatch the egg", "Rub the egg until it hatches\nOne switch: every press rubs once"},
            .loadingTip = "Egg: rub the egg with your finger until the baby inside hatches."};
}

HelpCard EggHatchHelpCard() {
    return {"minigame/gesture_rub_0", "RUB!", "Rub the egg to hatch it", "\u2190 \u2192 \u2190 \u2192",
            "\u2190 \u2192 \u2190 \u2192"};
}

}  // namespace game
