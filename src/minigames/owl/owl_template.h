#pragma once
// Builds the owl minigame's template: the dusk forest with its branch, the owl ("Owl") on its two
// feet ("LeftAnchor", "RightAnchor") with upright legs, the push buttons ("LeftButton",
// "RightButton") in the bottom corners, and the shared minigame screen, its help card beside the
// owl and its end pictures showing the owl.
#include "flow/base_base_minigame.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Assembles the owl minigame under `root` (its catalog row hands it its type and records).
BaseBaseMinigame& BuildOwlMinigame(engine::SceneObject& root);

}  // namespace game
