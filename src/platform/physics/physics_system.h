#pragma once
// Physics for scene objects: the components PhysicsBody, BoxCollider and CircleCollider map
// objects onto the PhysicsWorld. Every fixed step, bodies follow the objects moved by their
// transform, the world steps, objects follow the simulated bodies, and trigger enter, stay and exit
// notifications go to the components of both objects, naming the other one.
#include <memory>

#include "platform/core/math.h"

namespace engine {

class Application;
class PhysicsWorld;
class SceneObject;

class PhysicsSystem {
public:
    explicit PhysicsSystem(Application& app);
    ~PhysicsSystem();

    PhysicsWorld& World();
    /// One fixed step (the application calls it after the components' FixedUpdate).
    void FixedStep();
    /// The topmost object whose collider contains a world point (pointer events), or nullptr.
    SceneObject* ObjectAt(Vec2 world) const;

private:
    Application& app;
    std::unique_ptr<PhysicsWorld> world;
};

}  // namespace engine
