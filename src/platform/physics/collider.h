#pragma once
// Colliders: an object's shapes in the physics world. A collider joins the PhysicsBody on its own
// object; on an object without an enabled PhysicsBody it gets a static body of its own (shared by
// the object's colliders) that follows the object wherever code puts it, so a plain collider still
// blocks and still triggers.
//
// Sizes and offsets are in the object's local units and follow its world scale (absolute values; a
// circle takes the larger axis). Changing a field or the object's scale rebuilds the shape at the
// next physics step. While the scaled size is nearly zero (an object popping in from scale 0) the
// collider has no shape at all.
#include "platform/core/component.h"
#include "platform/physics/physics_world.h"

namespace engine {

/// The shape a collider asks for, in world units (what the physics system builds).
struct ColliderShape {
    enum class Kind : uint8_t { None, Box, Circle };
    Kind kind = Kind::None;
    Vec2 size{};
    float radius = 0;
    Vec2 offset{};
    bool isTrigger = false;
    float friction = 0, restitution = 0, density = 0;
    constexpr bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    Vec2 offset{};           ///< centre in the object's local frame
    bool isTrigger = false;  ///< reports contacts, never pushes, adds no mass
    float friction = DEFAULT_FRICTION;
    float restitution = DEFAULT_RESTITUTION;
    float density = DEFAULT_DENSITY;

    /// True while the collider has a shape in the physics world.
    bool IsInWorld() const;

protected:
    using Shape = ColliderShape;
    /// Below this scaled width, height or radius a collider has no shape.
    static constexpr float MIN_EXTENT = 1e-3f;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The shape with the common fields filled in, for the given kind and scaled offset.
    Shape CommonShape(Shape::Kind kind, Vec2 scale) const;

private:
    friend class PhysicsSystem;
    /// The shape at the given world scale.
    virtual Shape ShapeFor(Vec2 scale) const = 0;

    uint64_t bodyId = 0;  // the physics system's id of the body it sits on; 0 while out of the world
    ColliderHandle handle;
    Shape built;
};

class BoxCollider final : public Collider {
public:
    Vec2 size{1, 1};  ///< full width and height before scaling

private:
    Shape ShapeFor(Vec2 scale) const override;
};

class CircleCollider final : public Collider {
public:
    float radius = 0.5f;  ///< before scaling

private:
    Shape ShapeFor(Vec2 scale) const override;
};

}  // namespace engine
