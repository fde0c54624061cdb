#include "minigames/bird/bird_row.h"

#include "minigames/bird/bird_minigame_difficulty.h"
#include "minigames/bird/bird_sounds.h"
#include "minigames/bird/bird_template.h"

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
        .launcherHint = "Sing the bird's\nsong back",
        .sounds = BirdSounds,
        .howTo = {"howto/bird", "Bird song",
                  "Listen to the bird,\nthen tap its notes in the same order\nOne switch: press at each ringed note"},
        .loadingTip = "Bird song: listen to the bird, then press the notes in the same order."};
}

HelpCard BirdHelpCard() {
    return {"minigame/gesture_listen_0", "LISTEN!", "then REPEAT the song", "1 2 3 4 5", "\u2190 \u2192  A"};
}

}  // namespace game
