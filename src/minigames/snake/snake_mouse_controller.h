#pragma once
// Sits on the snake's body (with its PhysicsBody and collider) and steers it after the pointer: a
// press on the body starts the drag, the release ends it wherever the pointer is. Each physics step
// of a drag while the minigame plays, the body's velocity eases (critically damped, 0.05 s) towards
// `speed` times its distance to the pointer, capped at `maxSpeed`. Released, the body keeps its
// velocity and its own damping slows it. Without a drag, the arrow keys or a pad's stick steer:
// the velocity eases the same way towards maxSpeed in their direction, times the stick's push. The body's first overlap
// of a trigger while playing is the win.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/input/pointer_events.h"

namespace engine {
class PhysicsBody;
}

namespace game {

class SnakeMinigame;

class MouseController : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    /// How long the velocity takes to follow the wanted one.
    static constexpr float SMOOTH_TIME = 0.05f;
    /// A pointer this close to the body's centre wants no movement.
    static constexpr float REST_DISTANCE = 0.00001f;

    engine::Ref<SnakeMinigame> minigame;
    engine::Ref<engine::PhysicsBody> rb;

    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

    /// Between a press on the body and its release.
    bool IsDrag() const { return isDrag; }
    /// The velocity last sent to the body, world units a second.
    engine::Vec3 Force() const { return force; }

    /// The velocity one drag step wants: `diff` (pointer minus body) times `speed`, nothing when
    /// the pointer is on the centre.
    static engine::Vec3 TargetVelocity(engine::Vec3 diff, float speed);
    /// `velocity` shortened to `maxSpeed` when it is longer.
    static engine::Vec3 CapSpeed(engine::Vec3 velocity, float maxSpeed);

protected:
    void FixedUpdate() override;
    void OnTriggerEnter(engine::SceneObject& other) override;

private:
    engine::Vec3 PointerInWorld() const;

    engine::Vec3 mouseCurrLocation;
    engine::Vec3 diff;
    engine::Vec3 currVelocity;
    engine::Vec3 force;
    bool isDrag = false;
    bool wasSteered = false;  // the keys let go: one more step eases the velocity down
};

}  // namespace game
