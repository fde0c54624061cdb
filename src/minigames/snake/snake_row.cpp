#include "minigames/snake/snake_row.h"

#include "minigames/snake/snake_minigame_difficulty.h"
#include "minigames/snake/snake_sounds.h"
#include "minigames/snake/snake_template.h"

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
        .launcherHint = "Guide the snake\nto its treat",
        .sounds = SnakeSounds,
        .howTo = {"howto/snake", "Hungry snake", "Drag the snake to the apple\nArrows or a stick; not with one switch"},
        .loadingTip = "Snake: drag the snake with your finger until it reaches its goal."};
}

HelpCard SnakeHelpCard() {
    return {"minigame/gesture_drag_0", "DRAG!", "Bring the snake to its apple", "\u2190 \u2191 \u2193 \u2192",
            "\u2190 \u2191 \u2193 \u2192"};
}

}  // namespace game
