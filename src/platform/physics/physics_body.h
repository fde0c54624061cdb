#pragma once
// PhysicsBody: puts its object into the physics world as one rigid body that the colliders on the
// same object attach to. The body is created when the component is enabled on an active object, at
// the object's world position and rotation, and leaves the world when it is disabled, deactivated
// or destroyed (its colliders then fall back to a static body of their own).
//
// Who moves whom (see physics_system.h): dynamic and kinematic bodies move their object after each
// physics step; moving the object's transform from code moves the body too (kinematic: swept by
// velocity within the step; static and dynamic: teleported, keeping their velocity).
//
// The fields are read when the body is built. Setting them right after AddComponent is fine;
// changing them after the body's first physics step rebuilds it, which ends its trigger contacts
// with an exit and starts them again with an enter.
#include "platform/core/component.h"
#include "platform/physics/physics_world.h"

namespace engine {

class PhysicsBody final : public Component {
public:
    BodyType type = BodyType::Dynamic;
    float gravityScale = 1;
    float linearDamping = 0;
    bool fixedRotation = false;

    /// Sets the velocity in world units per second (static bodies ignore it). A body out of the
    /// world keeps it for when it comes back.
    void SetVelocity(Vec2 velocity);
    /// The body's velocity in world units per second (zero for a static body).
    Vec2 Velocity() const;
    /// True while the body is in the physics world.
    bool IsInWorld() const { return bodyId != 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;

    uint64_t bodyId = 0;  // the physics system's id for the body; 0 while out of the world
    BodyHandle handle;
    Vec2 velocity{};  // used while out of the world
};

}  // namespace engine
