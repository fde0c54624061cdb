/*
 * Finds the minigame once at Start, then removes the obstacle when it meets the crab or a kill
 * zone; other contacts are ignored.
 */
#include "minigames/crab/crab_obstacle.h"

#include "minigames/crab/crab_minigame.h"
#include "platform/core/world.h"

namespace game {

void Obstacle::Start() { Crab = engine::Ref<engine::SceneObject>(GetWorld().FindWithTag(CrabMinigame::TAG)); }

void Obstacle::OnTriggerEnter(engine::SceneObject& other) {
    if (other.Name() == CRAB_NAME) {
        if (engine::SceneObject* crab = Crab.Get())
            if (auto* game = crab->GetComponent<CrabMinigame>()) game->Lose();
        // Runs even when Lose ignores the hit because play is over.
        GetWorld().Destroy(Owner());
    } else if (other.Name() == KILL_ZONE_NAME) {
        GetWorld().Destroy(Owner());
    }
}

}  // namespace game
