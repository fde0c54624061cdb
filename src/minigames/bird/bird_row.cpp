#include "minigames/bird/bird_row.h"

#include "minigames/bird/bird_minigame_difficulty.h"
#include "minigames/bird/bird_sounds.h"
#include "minigames/bird/bird_template.h"
#include "platform/locale/text_marker.h"

namespace game {

MinigameCatalogRow BirdRow() {
    return {
        .type = MinigameType::Bird,
        .typeName = "Bird",
        .templateName = "BirdSongMinigame",
        .recordsFile = "bird",
        .makeRecord = MakeDifficultyRecord<BirdMinigameDifficulty>,
        .build = BuildBirdSongMinigame,
        .launcherBadge = "launchers/bird_0",
        // TRANSLATORS: the hint over this animal's button in the zoo, two short lines.
        .launcherHint = N_("Sing the bird's\nsong back"),
        .pen = {"perch", "bird/bird_0"},
        .sounds = BirdSounds,
        .howTo =
            {"howto/bird",
             // TRANSLATORS: the title of this game's how-to-play page, a few words.
             N_("Bird song"),
             // TRANSLATORS: the how-to-play page, read aloud by a parent, up to three short lines; the last says how
             // it plays with one switch (one big button some children press instead of a mouse or keys).
             N_("Listen to the bird,\nthen tap its notes in the same order\nOne switch: press at each ringed note")},
        // TRANSLATORS: a tip on the loading screen, for parents; two lines at most.
        .loadingTip = N_("Bird song: listen to the bird, then press the notes in the same order.")};
}

HelpCard BirdHelpCard() {
    // TRANSLATORS: the help card before the game: one word in capitals, as a parent says it to a
    // child, then one short line.
    return {"minigame/gesture_listen_0", N_("LISTEN!"), N_("then REPEAT the song"), "1 2 3 4 5", "\u2190 \u2192  A"};
}

}  // namespace game
