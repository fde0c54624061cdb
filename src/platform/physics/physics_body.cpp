/*
 * Keeps a body's velocity usable in and out of the world: while bodyId is set the live body
 * answers, otherwise the velocity field does, and the component hooks attach or detach the body.
 */
#include "platform/physics/physics_body.h"

#include "platform/app/application.h"
#include "platform/physics/physics_system.h"

namespace engine {

void PhysicsBody::SetVelocity(Vec2 v) {
    velocity = v;
    if (bodyId != 0) App().Physics().World().SetLinearVelocity(handle, v);
}

Vec2 PhysicsBody::Velocity() const {
    if (bodyId != 0) return App().Physics().World().GetLinearVelocity(handle);
    return type == BodyType::Static ? Vec2{} : velocity;
}

void PhysicsBody::OnEnable() { App().Physics().Attach(*this); }
void PhysicsBody::OnDisable() { App().Physics().Detach(*this); }
void PhysicsBody::OnDestroy() { App().Physics().Detach(*this); }

}  // namespace engine
