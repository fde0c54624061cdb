#include "minigames/minigame_catalog.h"

namespace game {

std::vector<MinigameTemplate> MinigameSequence(engine::Application&) {
    // Each minigame adds its template here as it is built.
    return {};
}

}  // namespace game
