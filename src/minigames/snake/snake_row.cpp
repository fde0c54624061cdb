#include "minigames/snake/snake_row.h"

#include "minigames/snake/snake_minigame_difficulty.h"
#include "minigames/snake/snake_sounds.h"
#include "minigames/snake/snake_template.h"
#include "platform/locale/text_marker.h"

namespace game {

MinigameCatalogRow SnakeRow() {
    return {
        .type = MinigameType::Snake,
        .typeName = "Snake",
        .templateName = "SnakeMinigame",
        .recordsFile = "snake",
        .makeRecord = MakeDifficultyRecord<SnakeMinigameDifficulty>,
        .build = BuildSnakeMinigame,
        .launcherBadge = "launchers/snake_0",
        // TRANSLATORS: the hint over this animal's button in the zoo, two short lines.
        .launcherHint = N_("Guide the snake\nto its treat"),
        .pen = {"rock", "snake/snake_0"},
        .sounds = SnakeSounds,
        .howTo = {"howto/snake",
                  // TRANSLATORS: the title of this game's how-to-play page, a few words.
                  N_("Hungry snake"),
                  // TRANSLATORS: the how-to-play page, read aloud by a parent, up to three short lines; the last says
                  // how it plays with one switch (one big button some children press instead of a mouse or keys).
                  N_("Drag the snake to the apple\nArrows or a stick; not with one switch")},
        // TRANSLATORS: a tip on the loading screen, for parents; two lines at most.
        .loadingTip = N_("Snake: drag the snake with your finger until it reaches its goal.")};
}

HelpCard SnakeHelpCard() {
    // TRANSLATORS: the help card before the game: one word in capitals, as a parent says it to a
    // child, then one short line.
    return {"minigame/gesture_drag_0", N_("DRAG!"), N_("Bring the snake to its apple"), "\u2190 \u2191 \u2193 \u2192",
            "\u2190 \u2191 \u2193 \u2192"};
}

}  // namespace game
