#include "minigames/egg/egg_hatch_row.h"

#include "minigames/egg/egg_hatch_minigame_difficulty.h"
#include "minigames/egg/egg_hatch_sounds.h"
#include "minigames/egg/egg_hatch_template.h"
#include "platform/locale/text_marker.h"

namespace game {

MinigameCatalogRow EggHatchRow() {
    return {
        .type = MinigameType::EggHatch,
        .typeName = "EggHatch",
        .templateName = "EggHatchMinigame",
        .recordsFile = "egg",
        .makeRecord = MakeDifficultyRecord<EggHatchMinigameDifficulty>,
        .build = BuildEggHatchMinigame,
        .launcherBadge = "launchers/chick_0",
        // TRANSLATORS: the hint over this animal's button in the zoo, two short lines.
        .launcherHint = N_("Rub the egg\nuntil it hatches"),
        .pen = {"nest", "egg/chick_win_0"},
        .sounds = EggHatchSounds,
        .howTo = {"howto/egg",
                  // TRANSLATORS: the title of this game's how-to-play page, a few words.
                  N_("Hatch the egg"),
                  // TRANSLATORS: the how-to-play page, read aloud by a parent, up to three short lines; the last says
                  // how it plays with one switch (one big button some children press instead of a mouse or keys).
                  N_("Rub the egg until it hatches\nOne switch: every press rubs once")},
        // TRANSLATORS: a tip on the loading screen, for parents; two lines at most.
        .loadingTip = N_("Egg: rub the egg with your finger until the baby inside hatches.")};
}

HelpCard EggHatchHelpCard() {
    // TRANSLATORS: the help card before the game: one word in capitals, as a parent says it to a
    // child, then one short line.
    return {"minigame/gesture_rub_0", N_("RUB!"), N_("Rub the egg to hatch it"), "\u2190 \u2192 \u2190 \u2192",
            "\u2190 \u2192 \u2190 \u2192"};
}

}  // namespace game
