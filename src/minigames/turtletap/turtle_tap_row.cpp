#include "minigames/turtletap/turtle_tap_row.h"

#include "minigames/turtletap/turtle_minigame_difficulty.h"
#include "minigames/turtletap/turtle_tap_sounds.h"
#include "minigames/turtletap/turtle_tap_template.h"
#include "platform/locale/text_marker.h"

namespace game {

MinigameCatalogRow TurtleTapRow() {
    return {
        .type = MinigameType::TurtleTap,
        .typeName = "TurtleTap",
        .templateName = "TurtleTupperMinigame",
        .recordsFile = "turtletap",
        .makeRecord = MakeDifficultyRecord<TurtleMinigameDifficulty>,
        .build = BuildTurtleTapMinigame,
        .launcherBadge = "launchers/turtle_0",
        // TRANSLATORS: the hint over this animal's button in the zoo, two short lines.
        .launcherHint = N_("Wake every\nturtle"),
        .pen = {"pond", "turtletap/turtle_happy_0"},
        .sounds = TurtleTapSounds,
        .howTo = {"howto/turtletap",
                  // TRANSLATORS: the title of this game's how-to-play page, a few words.
                  N_("Sleepy turtles"),
                  // TRANSLATORS: the how-to-play page, read aloud by a parent, up to three short lines; the last says
                  // how it plays with one switch (one big button some children press instead of a mouse or keys).
                  N_("Tap the sleeping turtles to wake them\nOne switch: press when one is ringed")},
        // TRANSLATORS: a tip on the loading screen, for parents; two lines at most.
        .loadingTip = N_("Turtles: tap every turtle before the time runs out.")};
}

HelpCard TurtleTapHelpCard() {
    // TRANSLATORS: the help card before the game: one word in capitals, as a parent says it to a
    // child, then one short line.
    return {"minigame/gesture_tap_0", N_("TAP!"), N_("Wake up every turtle"),
            // TRANSLATORS: the keys that play it, shown on the help card: keep the arrows; Enter is the key
            // as keyboards in your language name it.
            N_("\u2190 \u2192  Enter"), "\u2190 \u2192  A"};
}

}  // namespace game
