#include "minigames/turtleflipper/turtle_flipper_row.h"

#include "flow/base_minigame_difficulty.h"
#include "minigames/turtleflipper/turtle_flipper_sounds.h"
#include "minigames/turtleflipper/turtle_flipper_template.h"
#include "platform/locale/text_marker.h"

namespace game {

MinigameCatalogRow TurtleFlipperRow() {
    // Plays in the sequence only: it has no launcher and no record of its own.
    return {
        .type = MinigameType::None,
        .templateName = "TurtleFlipperMinigame",
        .recordsFile = "flipper",
        .makeRecord = MakeDifficultyRecord<BaseMinigameDifficulty>,
        .build = BuildTurtleFlipperMinigame,
        .sounds = TurtleFlipperSounds,
        .howTo =
            {"howto/flipper",
             // TRANSLATORS: the title of this game's how-to-play page, a few words.
             N_("Turtle flip"),
             // TRANSLATORS: the how-to-play page, read aloud by a parent, up to three short lines; the last says
             // how it plays with one switch (one big button some children press instead of a mouse or keys).
             N_("Tap a turtle when the arrow points up\nso it lands on its feet\nOne switch: press when it is ringed")},
        // TRANSLATORS: a tip on the loading screen, for parents; two lines at most.
        .loadingTip = N_("Jumping turtles: tap a turtle when the arrow points straight up.")};
}

HelpCard TurtleFlipperHelpCard() {
    // TRANSLATORS: the help card before the game: one word in capitals, as a parent says it to a
    // child, then one short line.
    return {"minigame/gesture_flip_0", N_("TAP!"), N_("Tap when the arrow points up"),
            // TRANSLATORS: the keys that play it, shown on the help card: keep the arrows; Enter is the key
            // as keyboards in your language name it.
            N_("\u2190 \u2192  Enter"), "\u2190 \u2192  A"};
}

}  // namespace game
