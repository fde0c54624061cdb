#include "minigames/turtleflipper/turtle_flipper_row.h"

#include "flow/base_minigame_difficulty.h"
#include "minigames/turtleflipper/turtle_flipper_sounds.h"
#include "minigames/turtleflipper/turtle_flipper_template.h"

namespace game {

MinigameCatalogRow TurtleFlipperRow() {
    // Plays in the sequence only: it has no launcher and no record of its own.
    return {.type = MinigameType::None,
            .templateName = "TurtleFlipperMinigame",
            .recordsFile = "flipper",
            .makeRecord = MakeDifficultyRecord<BaseMinigameDifficulty>,
            .build = BuildTurtleFlipperMinigame,
            .sounds = TurtleFlipperSounds,
            .howTo =
                {"howto/flipper", "Turtle flip",
                 "Tap a turtle when the arrow points up\nso it lands on its feet\nOne switch: press when it is ringed"},
            .loadingTip = "Jumping turtles: tap a turtle when the arrow points straight up."};
}

HelpCard TurtleFlipperHelpCard() {
    return {"minigame/gesture_flip_0", "TAP!", "Tap when the arrow points up", "\u2190 \u2192  Enter",
            "\u2190 \u2192  A"};
}

}  // namespace game
