/*
 * Awake looks the owner's name up in a list that SceneLoader holds, so that service must be in
 * place before an object with this component wakes.
 */
#include "services/move_to_dont_destroy_onload.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "services/scene_loader.h"

namespace game {

void MoveToDontDestroyOnload::Awake() {
    std::vector<std::string>& placed = SceneLoader::Instance().PersistentNames();
    const std::string& name = Owner().Name();
    if (std::find(placed.begin(), placed.end(), name) != placed.end()) {
        GetWorld().Destroy(Owner());
        return;
    }
    placed.push_back(name);
    GetWorld().MoveToPersistent(Owner());
    // Given *this, Destroy removes this component and leaves its object alive.
    GetWorld().Destroy(*this);
}

}  // namespace game
