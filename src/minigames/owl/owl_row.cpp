#include "minigames/owl/owl_row.h"

#include "minigames/owl/owl_minigame_difficulty.h"
#include "minigames/owl/owl_sounds.h"
#include "minigames/owl/owl_template.h"

namespace game {

MinigameCatalogRow OwlRow() {
    return {
        .type = MinigameType::Owl,
        .typeName = "Owl",
        .templateName = "OwlMinigame",
        .recordsFile = "owl",
        .makeRecord = MakeDifficultyRecord<OwlMinigameDifficulty>,
        .build = BuildOwlMinigame,
        .launcherBadge = "launchers/owl_0",
        .launcherHint = "Keep the owl\nupright",
        .sounds = OwlSounds,
        .howTo = {"howto/owl", "Wobbly owl",
                  "Keep the owl standing\nwith the left and right buttons\nOne switch: each press pushes it upright"},
        .loadingTip = "Owl: press left and right to keep the owl standing up."};
}

HelpCard OwlHelpCard() {
    return {"minigame/gesture_leftright_0", "PUSH!", "Keep the owl standing up", "\u2190 \u2192", "\u2190 \u2192"};
}

}  // namespace game
