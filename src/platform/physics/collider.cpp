/*
 * Turns a collider's fields and its object's world scale into the shape the physics system builds,
 * and hands enabling, disabling and destruction over to that system's Attach and Detach.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/app/application.h"
#include "platform/physics/physics_system.h"

namespace engine {

bool Collider::IsInWorld() const { return bodyId != 0 && built.kind != Shape::Kind::None; }

void Collider::OnEnable() { App().Physics().Attach(*this); }
void Collider::OnDisable() { App().Physics().Detach(*this); }
// Detach returns at once when bodyId is 0, so a destroy that follows a disable changes nothing
// more.
void Collider::OnDestroy() { App().Physics().Detach(*this); }

Collider::Shape Collider::CommonShape(Shape::Kind kind, Vec2 scale) const {
    Shape shape;
    shape.kind = kind;
    shape.offset = {offset.x * scale.x, offset.y * scale.y};
    shape.isTrigger = isTrigger;
    shape.friction = friction;
    shape.restitution = restitution;
    shape.density = density;
    return shape;
}

Collider::Shape BoxCollider::ShapeFor(Vec2 scale) const {
    Shape shape = CommonShape(Shape::Kind::Box, scale);
    shape.size = {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};
    // Written as a negated test so that NaN fails it too. A size of {1, 1} at scale {0.0005, 1} is
    // 0.0005 wide, below MIN_EXTENT, and gives no shape.
    if (!(shape.size.x >= MIN_EXTENT && shape.size.y >= MIN_EXTENT)) shape.kind = Shape::Kind::None;
    return shape;
}

Collider::Shape CircleCollider::ShapeFor(Vec2 scale) const {
    Shape shape = CommonShape(Shape::Kind::Circle, scale);
    shape.radius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    if (!(shape.radius >= MIN_EXTENT)) shape.kind = Shape::Kind::None;
    return shape;
}

}  // namespace engine
