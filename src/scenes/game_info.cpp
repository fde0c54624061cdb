#include "scenes/game_info.h"

#include "presentation/palette.h"

namespace game {

engine::GameInfo ZooRescueInfo() {
    return {
        .title = "Zoo Rescue",
        .id = "zoo-rescue",
        .version = ZR_VERSION,
        .description = "Zoo Rescue: look after the animals of a run-down zoo through a chain of tiny games.",
        .background = palette::SKY,
        // Andika is drawn for children learning to read. The browser build ships a copy cut to the
        // game's letters, which its licence has go by a name of its own; elsewhere fontconfig finds
        // Andika itself, or DejaVu Sans, which nearly every system has.
        .fontFile = "fonts/ZooRescueLetters-Regular.ttf",
        .fontFamilies = {"Andika", "DejaVu Sans"},
    };
}

}  // namespace game
