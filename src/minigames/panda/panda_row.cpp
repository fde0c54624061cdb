#include "minigames/panda/panda_row.h"

#include "minigames/panda/panda_minigame_difficulty.h"
#include "minigames/panda/panda_sounds.h"
#include "minigames/panda/panda_template.h"

namespace game {

MinigameCatalogRow PandaRow() {
    return {.type = MinigameType::Pandas,
            .typeName = "Pandas",
            .templateName = "PandaMinigame",
            .recordsFile = "panda",
            .makeRecord = MakeDifficultyRecord<PandaMinigameDifficulty>,
            .build = BuildPandaMinigame,
            .launcherBadge = "launchers/panda_0",
            .launcherHint = "Find the panda\nthat is different",
            .sounds = PandaSounds,
            .howTo = {"howto/pandas", "Odd panda out",
                      "Tap the panda that is different\nOne switch: press when it is ringed"},
            .loadingTip = "Pandas: tap the side panda that is not like the one in the middle."};
}

HelpCard PandaHelpCard() {
    return {"minigame/gesture_tap_0", "TAP!", "Find the panda that is different", "\u2190 \u2192", "\u2190 \u2192  A"};
}

}  // namespace game
