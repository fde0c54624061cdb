#include "platform/physics/physics_system.h"

#include "platform/physics/physics_world.h"

namespace engine {

PhysicsSystem::PhysicsSystem(Application& a) : app(a), world(std::make_unique<PhysicsWorld>()) {}
PhysicsSystem::~PhysicsSystem() = default;

PhysicsWorld& PhysicsSystem::World() { return *world; }

void PhysicsSystem::FixedStep() { world->Step(); }

SceneObject* PhysicsSystem::ObjectAt(Vec2) const {
    (void)app;
    return nullptr;
}

}  // namespace engine
