#pragma once
// A tappable spot under a side panda: a press picks that panda at once (no wait for the release)
// and squashes the stump, and the glow behind the panda shows only while a pick still counts.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/input/pointer_events.h"

namespace engine {
class SceneObject;
}

namespace game {

class PandaMinigame;

class PandaChoice : public engine::Component, public engine::PointerDownHandler {
public:
    /// Seconds the squash takes to spring back.
    static constexpr float SQUASH_TIME = 0.25f;
    /// How much wider and lower the pressed spot gets.
    static constexpr engine::Vec2 SQUASH{0.12f, 0.18f};

    engine::Ref<PandaMinigame> minigame;
    /// Picks the left panda (true) or the right one.
    bool isLeft = true;
    /// Shown while the minigame takes picks.
    engine::Ref<engine::SceneObject> glow;

    /// Squashes the spot and picks its panda, while picks count.
    void OnPointerDown(const engine::PointerEvent& e) override;

protected:
    void Update() override;

private:
    void Squash();
};

}  // namespace game
