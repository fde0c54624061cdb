#pragma once
// Takes its own object away when it touches a kill zone (an object named "die"): for anything
// that drifts across the crab's beach without being an obstacle.
#include "platform/core/component.h"

namespace game {

class border : public engine::Component {
protected:
    void OnTriggerEnter(engine::SceneObject& other) override;
};

}  // namespace game
