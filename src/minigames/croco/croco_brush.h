#pragma once
// On the toothbrush (with its PhysicsBody and collider): a press starts the drag, the release
// ends it and stops the brush at once. Each physics step of a drag while the minigame plays, the
// brush's velocity is its distance to the pointer times `force` (no smoothing, no cap). A spot
// (an object whose name contains "Caries") loses alphaChangePerEnter of its opacity when the
// brush starts touching it, and alphaChangePerUnit per unit the brush travels while on it; at 0.3
// or less it goes, and the minigame checks whether any is left.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/input/pointer_events.h"

namespace engine {
struct AudioClip;
class ParticleEmitter;
class PhysicsBody;
}  // namespace engine

namespace game {

class CrocoMinigame;

class CrocoBrush : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    /// The part of a spot's name that makes it one.
    static constexpr const char* CARIES_NAME = "Caries";
    /// A spot at this opacity or below goes.
    static constexpr float GONE_ALPHA = 0.3f;
    /// World units a second the brush moves while steered by the arrow keys or a pad's stick
    /// (times the stick's push); it scrubs as it moves, and stops when they let go.
    static constexpr float KEY_SPEED = 4;

    /// Copied from the record by the minigame's Init.
    float force = 0;
    float alphaChangePerEnter = 0, alphaChangePerUnit = 0;
    engine::Ref<CrocoMinigame> minigame;
    /// Seen and heard at the brush while it scrubs, and where a spot goes (optional).
    engine::Ref<engine::ParticleEmitter> foam;
    engine::Ref<engine::ParticleEmitter> popSparkles;
    const engine::AudioClip* popClip = nullptr;

    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

    bool IsDragging() const { return isDragging; }
    /// Seconds of game time since the brush last wore a spot (large when it never did).
    float SinceLastScrub() const;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(engine::SceneObject& other) override;
    void OnTriggerStay(engine::SceneObject& other) override;

private:
    /// Takes `amount` of opacity from `spot` when it is one; removes it at GONE_ALPHA.
    void Wear(engine::SceneObject& spot, float amount);
    engine::Vec2 PointerInWorld() const;
    void Steer();
    bool wasSteered = false;

    engine::Ref<engine::PhysicsBody> rb;
    bool isDragging = false;
    engine::Vec2 mousePosition;
    engine::Vec3 prevPos, currPos;
    double lastScrub = -1e9;
};

}  // namespace game
