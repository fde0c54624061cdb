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
        // Andika is drawn for children learning to read; DejaVu Sans is on nearly every system.
        .fontFamilies = {"Andika", "DejaVu Sans"},
    };
}

}  // namespace game
