/*
 * Matches by object name, using the constant obstacles share, then destroys its own object.
 */
#include "minigames/crab/border.h"

#include "minigames/crab/obstacle.h"
#include "platform/core/world.h"

namespace game {

void border::OnTriggerEnter(engine::SceneObject& other) {
    if (other.Name() == Obstacle::KILL_ZONE_NAME) GetWorld().Destroy(Owner());
}

}  // namespace game
