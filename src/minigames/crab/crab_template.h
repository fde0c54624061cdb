#pragma once
// Builds the crab run's template: the beach with its three lanes ("BlackLines"), the crab (its
// collider object "crab") with its animation states, the spawn points on the right, the kill zone
// ("die") on the left, the obstacle template (copies "Obstacle"), the up and down buttons
// ("UpButton", "DownButton"), the win and lose texts, and the shared minigame screen.
#include "flow/base_base_minigame.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Assembles the crab run under `root` (its catalog row hands it its type and records).
BaseBaseMinigame& BuildCrabMinigame(engine::SceneObject& root);

}  // namespace game
