/*
 * Destroys the border's owner when it touches an object named as kill zone.
 */
#include "minigames/crab/crab_border.h"

#include "minigames/crab/crab_obstacle.h"
#include "platform/core/world.h"

namespace game {

void border::OnTriggerEnter(engine::SceneObject& other) {
    if (other.Name() == Obstacle::KILL_ZONE_NAME) GetWorld().Destroy(Owner());
}

}  // namespace game
