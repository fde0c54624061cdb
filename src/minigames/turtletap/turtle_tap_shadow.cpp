/*
 * Shrinks and fades the shadow picture each frame by the turtle's height above the shadow's own
 * object.
 */
#include "minigames/turtletap/turtle_tap_shadow.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/render/sprite_view.h"

namespace game {

void TurtleTapShadow::Update() {
    const engine::SceneObject* body = turtle.Get();
    engine::SpriteView* view = picture.Get();
    if (!body || !view) return;
    const float height = body->GetTransform().Position().y - Owner().GetTransform().Position().y;
    // At 1.5 units up t is 0.5, giving scale 0.75 and alpha 0.65; below ground t stays 0.
    const float t = std::clamp(height / FULL_HEIGHT, 0.f, 1.f);
    const float scale = 1 - (1 - SMALLEST_SCALE) * t;
    view->Owner().GetTransform().SetLocalScale({scale, scale, 1});
    view->color.a = 1 - (1 - FAINTEST_ALPHA) * t;
}

}  // namespace game
