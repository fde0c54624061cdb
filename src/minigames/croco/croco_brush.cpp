/*
 * Drives a brush by setting its body's velocity, from the held pointer or from steering, and wears
 * down the opacity of the spots it touches. Each fixed step records how far the brush moved, and
 * the trigger callbacks turn that distance into wear. A worn-out spot is hidden and the minigame
 * is asked whether the game is won. Update shows foam according to the time of the last scrub.
 */
#include "minigames/croco/croco_brush.h"

#include "minigames/croco/croco_minigame.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/input/input_state.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_view.h"
#include "services/audio_manager.h"
#include "services/game_manager.h"

namespace game {

namespace {
/// Opacity taken in many small steps lands a hair above 0.3 where the exact sum reaches it.
constexpr float ALPHA_TOLERANCE = 1e-4f;
/// The foam shows while the brush has scrubbed this recently.
constexpr float FOAM_HOLD_SECONDS = 0.12f;
}  // namespace

void CrocoBrush::Awake() { rb = engine::Ref<engine::PhysicsBody>(Owner().GetComponent<engine::PhysicsBody>()); }

void CrocoBrush::OnPointerDown(const engine::PointerEvent&) { isDragging = true; }

void CrocoBrush::OnPointerUp(const engine::PointerEvent&) {
    isDragging = false;
    // Without this the brush would drift on at its last drag speed, since Steer leaves the body
    // alone while nothing is steered.
    if (engine::PhysicsBody* body = rb.Get()) body->SetVelocity({0, 0});
}

void CrocoBrush::FixedUpdate() {
    // Recorded before the early returns, so the distance stays that of a single step even when
    // play starts or the drag changes.
    prevPos = currPos;
    currPos = Owner().GetTransform().Position();
    const CrocoMinigame* game = minigame.Get();
    if (!game || !game->isPlaying) return;
    if (!isDragging) return Steer();
    const engine::Vec3 at = Owner().GetTransform().Position();
    mousePosition = PointerInWorld() - engine::Vec2{at.x, at.y};
    // The velocity grows with the distance to the pointer, so the brush slows as it arrives.
    if (engine::PhysicsBody* body = rb.Get()) body->SetVelocity(mousePosition * force);
}

void CrocoBrush::Steer() {
    const engine::Vec2 steer = App().Input().Steering();
    const bool steered = steer.x != 0 || steer.y != 0;
    // One more pass runs after steering ends, to set the velocity to zero.
    if (!steered && !wasSteered) return;
    wasSteered = steered;
    if (engine::PhysicsBody* body = rb.Get()) body->SetVelocity(engine::Vec2{steer.x, -steer.y} * KEY_SPEED);
}

void CrocoBrush::OnTriggerEnter(engine::SceneObject& other) { Wear(other, alphaChangePerEnter); }

void CrocoBrush::OnTriggerStay(engine::SceneObject& other) {
    // Wear follows distance, so a brush resting on a spot takes nothing off.
    Wear(other, alphaChangePerUnit * (currPos - prevPos).Length());
}

void CrocoBrush::Wear(engine::SceneObject& spot, float amount) {
    // The name only has to contain CARIES_NAME, so spots may carry a prefix or a number.
    if (spot.Name().find(CARIES_NAME) == std::string::npos) return;
    auto* view = spot.GetComponent<engine::SpriteView>();
    if (!view) return;
    view->color.a -= amount;
    // A resting brush passes 0 here and does not keep the foam going.
    if (amount > 0) lastScrub = App().GetTime().Now();
    if (view->color.a > GONE_ALPHA + ALPHA_TOLERANCE) return;
    // Hidden before CheckWonState is called, so that check runs with this spot already inactive.
    spot.SetActive(false);
    if (engine::ParticleEmitter* sparkles = popSparkles.Get()) {
        sparkles->Owner().GetTransform().SetPosition(spot.GetTransform().Position());
        sparkles->Play();  // one burst
        sparkles->Stop();
    }
    AudioManager::Instance().PlaySound(popClip);
    if (CrocoMinigame* game = minigame.Get()) game->CheckWonState();
}

float CrocoBrush::SinceLastScrub() const { return static_cast<float>(App().GetTime().Now() - lastScrub); }

void CrocoBrush::Update() {
    engine::ParticleEmitter* bubbles = foam.Get();
    if (!bubbles) return;
    const bool scrubbing = SinceLastScrub() < FOAM_HOLD_SECONDS;
    // Play and Stop are called only when the state changes, not in each frame.
    if (scrubbing && !bubbles->IsPlaying()) bubbles->Play();
    if (!scrubbing && bubbles->IsPlaying()) bubbles->Stop();
}

engine::Vec2 CrocoBrush::PointerInWorld() const {
    const engine::Vec2 screen = App().Input().PointerPosition();
    // Without a camera, the graphics' own screen mapping is used.
    if (const engine::Camera* camera = GameManager::Instance().Camera()) return camera->ScreenToWorld(screen).XY();
    return App().GetGraphics().ScreenToWorld(screen);
}

}  // namespace game
