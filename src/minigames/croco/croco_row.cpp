#include "minigames/croco/croco_row.h"

#include "minigames/croco/croco_minigame_difficulty.h"
#include "minigames/croco/croco_sounds.h"
#include "minigames/croco/croco_template.h"

namespace game {

MinigameCatalogRow CrocoRow() {
    return {.type = MinigameType::Aligator,
            .typeName = "Aligator",
            .templateName = "CrocoMinigame",
            .recordsFile = "croco",
            .makeRecord = MakeDifficultyRecord<CrocodileMinigameDifficulty>,
            .build = BuildCrocoMinigame,
            .launcherBadge = "launchers/crocodile_0",
            .launcherHint = "Brush the\ncrocodile's teeth",
            .sounds = CrocoSounds,
            .howTo = {"howto/croco", "Clean teeth",
                      "Brush every sugar bug\noff the crocodile's teeth\nArrows or a stick; not with one switch"},
            .loadingTip = "Crocodile: drag the toothbrush over the spots until the teeth shine."};
}

HelpCard CrocoHelpCard() {
    return {"minigame/gesture_rub_0", "BRUSH!", "Brush the sugar bugs away", "\u2190 \u2191 \u2193 \u2192",
            "\u2190 \u2191 \u2193 \u2192"};
}

}  // namespace game
