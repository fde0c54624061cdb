#pragma once
// Every minigame template of the game, in the order the first sequence plays them.
#include <vector>

#include "flow/minigame_template.h"

namespace engine {
class Application;
}

namespace game {

/// Builds the list of templates (each loads its difficulty records).
std::vector<MinigameTemplate> MinigameSequence(engine::Application& app);

}  // namespace game
