#pragma once
// The bird song minigame's template: the tree, the bird on its branch, the row of note buttons
// ("Note0" ... "Note4" in note-id order) and the canvas with the phase banner, the help card
// ("Help"), the hidden "DebugText" and the end pictures.
#include "flow/base_base_minigame.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Assembles the bird song minigame under `root` (its catalog row hands it its type and records).
BaseBaseMinigame& BuildBirdSongMinigame(engine::SceneObject& root);

}  // namespace game
