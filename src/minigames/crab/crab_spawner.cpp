/*
 * Instantiates the template once at Start, with no parent; without a template it does nothing.
 */
#include "minigames/crab/crab_spawner.h"

#include "platform/core/world.h"

namespace game {

void spawner::Start() {
    if (!Obstacle) return;
    engine::SceneObject& copy = GetWorld().Instantiate(Obstacle, nullptr, Owner().GetTransform().Position());
    copy.GetTransform().SetRotation(0);
}

}  // namespace game
