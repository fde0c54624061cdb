#pragma once
// Builds the egg hatch minigame's template: the straw barn corner, the nest, the egg ("Egg", rubbed
// with the pointer) on its rocking pivot, the sparkles and shell chips, and the shared minigame
// canvas whose win picture shows the happy chick standing in the nest.
#include "flow/base_base_minigame.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Assembles the egg hatch minigame under `root` (its catalog row hands it its type and records).
BaseBaseMinigame& BuildEggHatchMinigame(engine::SceneObject& root);

}  // namespace game
