#pragma once
// Walls just outside the visible world, so a body flung by a finger never leaves the screen.
namespace engine {
class SceneObject;
}

namespace game {

/// A child called `name` of `parent` with four solid box colliders around the screen (WORLD_SIZE).
engine::SceneObject& AddScreenWalls(engine::SceneObject& parent, const char* name);

}  // namespace game
