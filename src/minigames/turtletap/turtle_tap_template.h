#pragma once
// Builds the turtle tap minigame's template: the pond shore, the spawn points, the turtle and
// shadow templates (the copies are "Turtle0", "Shadow0", ... by id), the counter of sleeping
// turtles and the shared minigame screen whose end pictures show a turtle.
#include "flow/base_base_minigame.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Assembles the turtle tap minigame under `root` (its catalog row hands it its type and records).
BaseBaseMinigame& BuildTurtleTapMinigame(engine::SceneObject& root);

}  // namespace game
