#include "minigames/crab/crab_row.h"

#include "minigames/crab/crab_minigame_difficulty.h"
#include "minigames/crab/crab_sounds.h"
#include "minigames/crab/crab_template.h"

namespace game {

MinigameCatalogRow CrabRow() {
    return {.type = MinigameType::CrabRun,
            .typeName = "CrabRun",
            .templateName = "CrabMinigame",
            .recordsFile = "crab",
            .makeRecord = MakeDifficultyRecord<CrabMinigameDifficulty>,
            .build = BuildCrabMinigame,
            .launcherBadge = "launchers/crab_0",
            .launcherHint = "Help the crab\ndodge the rocks",
            .sounds = CrabSounds,
            .howTo = {"howto/crab", "Crab run",
                      "Move the crab up and down\npast the beach toys\nOne switch: each press goes one lane on"},
            .loadingTip = "Crab: move the crab up and down to dodge what comes its way."};
}

HelpCard CrabHelpCard() {
    return {"minigame/gesture_updown_0", "UP! DOWN!", "Help the crab dodge", "\u2191 \u2193", "\u2191 \u2193"};
}

}  // namespace game
