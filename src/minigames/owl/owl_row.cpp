#include "minigames/owl/owl_row.h"

#include "minigames/owl/owl_minigame_difficulty.h"
#include "minigames/owl/owl_sounds.h"
#include "minigames/owl/owl_template.h"
#include "platform/locale/text_marker.h"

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
        // TRANSLATORS: the hint over this animal's button in the zoo, two short lines.
        .launcherHint = N_("Keep the owl\nupright"),
        .pen = {"stump", "owl/owl_0"},
        .sounds = OwlSounds,
        .howTo =
            {"howto/owl",
             // TRANSLATORS: the title of this game's how-to-play page, a few words.
             N_("Wobbly owl"),
             // TRANSLATORS: the how-to-play page, read aloud by a parent, up to three short lines; the last says how
             // it plays with one switch (one big button some children press instead of a mouse or keys).
             N_("Keep the owl standing\nwith the left and right buttons\nOne switch: each press pushes it upright")},
        // TRANSLATORS: a tip on the loading screen, for parents; two lines at most.
        .loadingTip = N_("Owl: press left and right to keep the owl standing up.")};
}

HelpCard OwlHelpCard() {
    // TRANSLATORS: the help card before the game: one word in capitals, as a parent says it to a
    // child, then one short line.
    return {"minigame/gesture_leftright_0", N_("PUSH!"), N_("Keep the owl standing up"), "\u2190 \u2192",
            "\u2190 \u2192"};
}

}  // namespace game
