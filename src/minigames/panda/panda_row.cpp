#include "minigames/panda/panda_row.h"

#include "minigames/panda/panda_minigame_difficulty.h"
#include "minigames/panda/panda_sounds.h"
#include "minigames/panda/panda_template.h"
#include "platform/locale/text_marker.h"

namespace game {

MinigameCatalogRow PandaRow() {
    return {
        .type = MinigameType::Pandas,
        .typeName = "Pandas",
        .templateName = "PandaMinigame",
        .recordsFile = "panda",
        .makeRecord = MakeDifficultyRecord<PandaMinigameDifficulty>,
        .build = BuildPandaMinigame,
        .launcherBadge = "launchers/panda_0",
        // TRANSLATORS: the hint over this animal's button in the zoo, two short lines.
        .launcherHint = N_("Find the panda\nthat is different"),
        .pen = {"bamboo", "panda/panda0_0"},
        .sounds = PandaSounds,
        .howTo = {"howto/pandas",
                  // TRANSLATORS: the title of this game's how-to-play page, a few words.
                  N_("Odd panda out"),
                  // TRANSLATORS: the how-to-play page, read aloud by a parent, up to three short lines; the last says
                  // how it plays with one switch (one big button some children press instead of a mouse or keys).
                  N_("Tap the panda that is different\nOne switch: press when it is ringed")},
        // TRANSLATORS: a tip on the loading screen, for parents; two lines at most.
        .loadingTip = N_("Pandas: tap the side panda that is not like the one in the middle.")};
}

HelpCard PandaHelpCard() {
    // TRANSLATORS: the help card before the game: one word in capitals, as a parent says it to a
    // child, then one short line.
    return {"minigame/gesture_tap_0", N_("TAP!"), N_("Find the panda that is different"), "\u2190 \u2192",
            "\u2190 \u2192  A"};
}

}  // namespace game
