#pragma once
// On the obstacle template: finds the crab's minigame by its tag before its first frame; touching
// the crab's collider (named "crab") makes the crab lose and takes the obstacle away; a kill zone
// (named "die") only takes it away.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace game {

class Obstacle : public engine::Component {
public:
    /// Names the physics contacts are told apart by.
    static constexpr const char* CRAB_NAME = "crab";
    static constexpr const char* KILL_ZONE_NAME = "die";

    /// The object tagged "Crab" (the one carrying the crab minigame), found at Start.
    engine::Ref<engine::SceneObject> Crab;

protected:
    void Start() override;
    void OnTriggerEnter(engine::SceneObject& other) override;
};

}  // namespace game
