#pragma once
// A turtle's shadow on the sand: it shrinks and fades as its turtle rises above it, so mid-hop it
// still reads as that turtle's shadow rather than a hole in the sand. Sits on the shadow's object,
// which stays on the ground under the turtle's resting height.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class SceneObject;
class SpriteView;
}  // namespace engine

namespace game {

class TurtleTapShadow : public engine::Component {
public:
    /// At FULL_HEIGHT above the ground and higher the shadow is this small and this faint.
    static constexpr float FULL_HEIGHT = 3;
    static constexpr float SMALLEST_SCALE = 0.5f;
    static constexpr float FAINTEST_ALPHA = 0.3f;

    /// The turtle it belongs to (set when the turtle is spawned) and its own picture.
    engine::Ref<engine::SceneObject> turtle;
    engine::Ref<engine::SpriteView> picture;

protected:
    void Update() override;
};

}  // namespace game
