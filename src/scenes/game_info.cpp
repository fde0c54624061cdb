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
        // Andika is drawn for children learning to read. Packages ship its file (the browser build
        // always does); elsewhere fontconfig finds it, or DejaVu Sans, which nearly every system has.
        .fontFile = "fonts/Andika-Regular.ttf",
        .fontFamilies = {"Andika", "DejaVu Sans"},
    };
}

}  // namespace game
