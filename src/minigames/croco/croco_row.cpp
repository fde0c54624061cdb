#include "minigames/croco/croco_row.h"

#include "minigames/croco/croco_minigame_difficulty.h"
#include "minigames/croco/croco_sounds.h"
#include "minigames/croco/croco_template.h"
#include "platform/locale/text_marker.h"

namespace game {

MinigameCatalogRow CrocoRow() {
    return {
        .type = MinigameType::Aligator,
        .typeName = "Aligator",
        .templateName = "CrocoMinigame",
        .recordsFile = "croco",
        .makeRecord = MakeDifficultyRecord<CrocodileMinigameDifficulty>,
        .build = BuildCrocoMinigame,
        .launcherBadge = "launchers/crocodile_0",
        // TRANSLATORS: the hint over this animal's button in the zoo, two short lines.
        .launcherHint = N_("Brush the\ncrocodile's teeth"),
        .pen = {"swamp", "croco/croco_happy_0"},
        .sounds = CrocoSounds,
        .howTo = {"howto/croco",
                  // TRANSLATORS: the title of this game's how-to-play page, a few words.
                  N_("Clean teeth"),
                  // TRANSLATORS: the how-to-play page, read aloud by a parent, up to three short lines; the last says
                  // how it plays with one switch (one big button some children press instead of a mouse or keys).
                  N_("Brush every sugar bug\noff the crocodile's teeth\nArrows or a stick; not with one switch")},
        // TRANSLATORS: a tip on the loading screen, for parents; two lines at most.
        .loadingTip = N_("Crocodile: drag the toothbrush over the spots until the teeth shine.")};
}

HelpCard CrocoHelpCard() {
    // TRANSLATORS: the help card before the game: one word in capitals, as a parent says it to a
    // child, then one short line.
    return {"minigame/gesture_rub_0", N_("BRUSH!"), N_("Brush the sugar bugs away"), "\u2190 \u2191 \u2193 \u2192",
            "\u2190 \u2191 \u2193 \u2192"};
}

}  // namespace game
