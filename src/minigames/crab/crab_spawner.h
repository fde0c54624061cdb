#pragma once
// Makes one copy of its template at its own place before its first frame: a root object of the
// scene, unrotated, with no velocity of its own. The copy outlives the spawner, so give it a way
// to go (a border meeting a kill zone, or a life of its own).
#include "platform/core/component.h"
#include "platform/core/template.h"

namespace game {

class spawner : public engine::Component {
public:
    engine::Template Obstacle;

protected:
    void Start() override;
};

}  // namespace game
