#pragma once
// Builds the crocodile minigame's template: the river bank, the crocodile with its mouth open, the
// sugar-bug spots on its teeth ("Caries0" ... under "FrontCaries"), the mouth's middle line
// ("Center"), the toothbrush ("Toothbrush", held anywhere on its picture), the screen's edges
// that keep the brush in view, and the shared minigame screen whose end pictures show the
// crocodile.
#include "flow/base_base_minigame.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Assembles the crocodile minigame under `root` (its catalog row hands it its type and records).
BaseBaseMinigame& BuildCrocoMinigame(engine::SceneObject& root);

}  // namespace game
