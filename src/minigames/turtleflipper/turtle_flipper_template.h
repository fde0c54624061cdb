#pragma once
// Builds the turtle flipper's template: the pond, the turning arrow ("Arrow") over its dial, three
// turtles ("Turtle0" ... tagged "Turtle") on their platforms, the zones they rise to ("MaxHeight")
// and land in ("MinHeight"), and the shared minigame screen.
#include "flow/base_base_minigame.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Assembles the turtle flipper under `root` (its catalog row hands it its type and records).
BaseBaseMinigame& BuildTurtleFlipperMinigame(engine::SceneObject& root);

}  // namespace game
