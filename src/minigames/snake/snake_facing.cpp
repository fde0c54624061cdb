/*
 * Mirrors the sprite by the sign of the body's sideways velocity; from -0.3 to 0.3 neither test
 * passes and flipX stays.
 */
#include "minigames/snake/snake_facing.h"

#include "platform/physics/physics_body.h"
#include "platform/render/sprite_view.h"

namespace game {

void SnakeFacing::Update() {
    const engine::PhysicsBody* b = body.Get();
    engine::SpriteView* v = view.Get();
    if (!b || !v) return;
    const float vx = b->Velocity().x;
    if (vx < -TURN_SPEED) v->flipX = true;
    if (vx > TURN_SPEED) v->flipX = false;
}

}  // namespace game
