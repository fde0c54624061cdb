#include "minigames/crab/crab_row.h"

#include "minigames/crab/crab_minigame_difficulty.h"
#include "minigames/crab/crab_sounds.h"
#include "minigames/crab/crab_template.h"
#include "platform/locale/text_marker.h"

namespace game {

MinigameCatalogRow CrabRow() {
    return {
        .type = MinigameType::CrabRun,
        .typeName = "CrabRun",
        .templateName = "CrabMinigame",
        .recordsFile = "crab",
        .makeRecord = MakeDifficultyRecord<CrabMinigameDifficulty>,
        .build = BuildCrabMinigame,
        .launcherBadge = "launchers/crab_0",
        // TRANSLATORS: the hint over this animal's button in the zoo, two short lines.
        .launcherHint = N_("Help the crab\ndodge the rocks"),
        .pen = {"beach", "crab/crab_idle_0"},
        .sounds = CrabSounds,
        .howTo = {"howto/crab",
                  // TRANSLATORS: the title of this game's how-to-play page, a few words.
                  N_("Crab run"),
                  // TRANSLATORS: the how-to-play page, read aloud by a parent, up to three short lines; the last says
                  // how it plays with one switch (one big button some children press instead of a mouse or keys).
                  N_("Move the crab up and down\npast the beach toys\nOne switch: each press goes one lane on")},
        // TRANSLATORS: a tip on the loading screen, for parents; two lines at most.
        .loadingTip = N_("Crab: move the crab up and down to dodge what comes its way.")};
}

HelpCard CrabHelpCard() {
    // TRANSLATORS: the help card before the game: one word in capitals, as a parent says it to a
    // child, then one short line.
    return {"minigame/gesture_updown_0", N_("UP! DOWN!"), N_("Help the crab dodge"), "\u2191 \u2193", "\u2191 \u2193"};
}

}  // namespace game
