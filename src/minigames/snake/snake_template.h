#pragma once
// Builds the snake minigame's template: the garden, the snake ("Snake", dragged with the pointer)
// with its slither, the treat it wants ("Target") glowing at the far side, the garden's edges that
// keep the snake on screen, and the shared minigame screen whose end pictures show the snake.
#include "flow/base_base_minigame.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Assembles the snake minigame under `root` (its catalog row hands it its type and records).
BaseBaseMinigame& BuildSnakeMinigame(engine::SceneObject& root);

}  // namespace game
