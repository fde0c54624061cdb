#pragma once
// Keeps the snake looking where it goes: its picture faces right and is mirrored while its body
// moves left, so the head always leads.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class PhysicsBody;
class SpriteView;
}  // namespace engine

namespace game {

class SnakeFacing : public engine::Component {
public:
    /// Slower sideways movement than this (units a second) keeps the present facing, so a snake
    /// held still does not flicker.
    static constexpr float TURN_SPEED = 0.3f;

    engine::Ref<engine::PhysicsBody> body;
    engine::Ref<engine::SpriteView> view;

protected:
    void Update() override;
};

}  // namespace game
