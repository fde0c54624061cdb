#pragma once
// Builds the egg hatch minigame's template: the straw barn corner, the nest, the egg ("Egg", rubbed
// with the pointer) on its rocking pivot, the sparkles and shell chips, and the shared minigame
// canvas whose win picture shows the happy chick standing in the nest.
#include "flow/base_minigame_difficulty.h"
#include "flow/minigame_template.h"

namespace engine {
class Application;
}

namespace game {

/// The egg hatch minigame with the records of assets/data/difficulty/egg.json.
MinigameTemplate EggHatchTemplate(engine::Application& app);
/// The egg hatch minigame with the given records (at least one).
MinigameTemplate EggHatchTemplate(DifficultyList records);

}  // namespace game
