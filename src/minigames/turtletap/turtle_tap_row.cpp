#include "minigames/turtletap/turtle_tap_row.h"

#include "minigames/turtletap/turtle_minigame_difficulty.h"
#include "minigames/turtletap/turtle_tap_sounds.h"
#include "minigames/turtletap/turtle_tap_template.h"

namespace game {

MinigameCatalogRow TurtleTapRow() {
    return {.type = MinigameType::TurtleTap,
            .typeName = "TurtleTap",
            .templateName = "TurtleTupperMinigame",
            .recordsFile = "turtletap",
            .makeRecord = MakeDifficultyRecord<TurtleMinigameDifficulty>,
            .build = BuildTurtleTapMinigame,
            .launcherBadge = "launchers/turtle_0",
            .launcherHint = "Wake every\nturtle",
            .sounds = TurtleTapSounds,
            .howTo = {"howto/turtletap", "Sleepy turtles",
                      "Tap the sleeping turtles to wake them\nOne switch: press when one is ringed"},
            .loadingTip = "Turtles: tap every turtle before the time runs out."};
}

HelpCard TurtleTapHelpCard() {
    return {"minigame/gesture_tap_0", "TAP!", "Wake up every turtle", "\u2190 \u2192  Enter", "\u2190 \u2192  A"};
}

}  // namespace game
