/*
 * Turns a drag or the steering keys into the snake's velocity. The pointer events only flip
 * isDrag; each physics step then picks a wanted velocity, a drag before the keys, eases force
 * towards it, caps the result and sends it to the body. force and currVelocity carry over from
 * step to step, which keeps the easing smooth.
 */
#include "minigames/snake/snake_mouse_controller.h"

#include "minigames/snake/snake_minigame.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/smooth_damp.h"
#include "platform/core/time.h"
#include "platform/input/input_state.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "services/game_manager.h"

namespace game {

void MouseController::OnPointerDown(const engine::PointerEvent&) { isDrag = true; }

void MouseController::OnPointerUp(const engine::PointerEvent&) { isDrag = false; }

engine::Vec3 MouseController::TargetVelocity(engine::Vec3 diff, float speed) {
    if (diff.Length() <= REST_DISTANCE) return {};
    return diff * speed;
}

engine::Vec3 MouseController::CapSpeed(engine::Vec3 velocity, float maxSpeed) {
    const float length = velocity.Length();
    if (length <= maxSpeed) return velocity;
    // With a cap of 5, (6, 8) has length 10 and is halved to (3, 4), so the direction stays. A
    // zero velocity has already returned above, so nothing divides by 0.
    return velocity * (maxSpeed / length);
}

void MouseController::FixedUpdate() {
    const SnakeMinigame* game = minigame.Get();
    if (!game || !game->isPlaying) return;
    const SnakeMinigameDifficulty& d = game->Difficulty();
    // The arrows or the stick steer when no drag does, the stick with its strength.
    const engine::Vec2 steer = App().Input().Steering();
    const bool steered = !isDrag && (steer.x != 0 || steer.y != 0);
    // Sending nothing here lets the body coast after a drag. Once the keys are let go, wasSteered
    // lets one step through with a wanted velocity of zero.
    if (!isDrag && !steered && !wasSteered) return;
    wasSteered = steered;

    engine::Vec3 wanted{steer.x * d.maxSpeed, -steer.y * d.maxSpeed, 0};  // screen y is down
    if (isDrag) {
        const engine::Vec3 pointer = PointerInWorld();
        mouseCurrLocation = {pointer.x, pointer.y, 0};
        diff = mouseCurrLocation - Owner().GetTransform().Position();
        wanted = TargetVelocity(diff, d.speed);
    }
    force = engine::SmoothDamp(force, wanted, currVelocity, SMOOTH_TIME, App().GetTime().DeltaTime());
    force = CapSpeed(force, d.maxSpeed);
    if (engine::PhysicsBody* body = rb.Get()) body->SetVelocity({force.x, force.y});
}

void MouseController::OnTriggerEnter(engine::SceneObject&) {
    // The other object is not looked at, so a second trigger in the field would win too.
    SnakeMinigame* game = minigame.Get();
    if (game && game->isPlaying) game->Win();
}

engine::Vec3 MouseController::PointerInWorld() const {
    const engine::Vec2 screen = App().Input().PointerPosition();
    if (const engine::Camera* camera = GameManager::Instance().Camera()) return camera->ScreenToWorld(screen);
    return engine::Vec3(App().GetGraphics().ScreenToWorld(screen));
}

}  // namespace game
