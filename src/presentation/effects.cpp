/*
 * Builds small motions from tweens that run t from 0 to 1 and compute the scale or rotation
 * directly from t, so no step depends on the one before. Squash and Pop share ScaleTween and
 * differ only in their curve, while Wiggle does the same for rotation. The pulse is a looping
 * animation clip instead, and the sparkles are a configured emitter that someone else has to play.
 */
#include "presentation/effects.h"

#include <cmath>
#include <numbers>

#include "platform/anim/animator.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/tween/easing.h"
#include "platform/tween/tween_system.h"
#include "presentation/sprite_kit.h"

namespace game {

namespace {
/// Part of a squash spent pressing in; the rest springs back with a little stretch.
constexpr float SQUASH_PRESS_PART = 0.2f;

/// Restarts `o` from rest and tweens t from 0 to 1 over `seconds`, giving each t's scale.
template <class ScaleAt>
void ScaleTween(engine::SceneObject& o, float seconds, ScaleAt scaleAt) {
    engine::TweenSystem& tweens = o.App().Tweens();
    // Old tweens must go before the reset, or one still running could overwrite the scale again.
    tweens.CancelAll(o);
    o.GetTransform().SetLocalScale({1, 1, 1});
    // The callback holds a Ref and checks it at each step, because the object may be gone before
    // the tween ends.
    tweens.Value(&o, 0, 1, seconds, [target = engine::Ref<engine::SceneObject>(o), scaleAt](float t) {
        if (engine::SceneObject* p = target.Get()) p->GetTransform().SetLocalScale(scaleAt(t));
    });
}
}  // namespace

float SquashAmount(float t) {
    // Both branches meet at 1 when t is 0.2: the press has eased fully in, and the spring starts
    // from 1 - 0. EaseOutBack overshoots 1 before settling, which makes the result briefly
    // negative.
    if (t < SQUASH_PRESS_PART) return engine::EaseOutCubic(t / SQUASH_PRESS_PART);
    return 1 - engine::EaseOutBack((t - SQUASH_PRESS_PART) / (1 - SQUASH_PRESS_PART));
}

void Squash(engine::SceneObject& o, engine::Vec2 amount, float seconds) {
    ScaleTween(o, seconds, [amount](float t) {
        const float a = SquashAmount(t);
        // With amount {0.2, 0.1} a full squash gives a scale of 1.2 by 0.9; a negative a flips
        // both signs and makes the object narrow and tall.
        return engine::Vec3{1 + a * amount.x, 1 - a * amount.y, 1};
    });
}

void Pop(engine::SceneObject& o, float amount, float seconds) {
    ScaleTween(o, seconds, [amount](float t) {
        // Half a sine wave rises from 0 to 1 at the midpoint and returns to 0, so the object ends
        // at its resting scale.
        const float s = 1 + amount * std::sin(std::numbers::pi_v<float> * t);
        return engine::Vec3{s, s, 1};
    });
}

void Wiggle(engine::SceneObject& o, float degrees, float seconds) {
    constexpr float SWINGS = 3;
    engine::TweenSystem& tweens = o.App().Tweens();
    tweens.CancelAll(o);
    o.GetTransform().SetLocalRotation(0);
    tweens.Value(&o, 0, 1, seconds, [target = engine::Ref<engine::SceneObject>(o), degrees](float t) {
        // The sine makes three full swings and is 0 at both ends, while 1 - t shrinks them. The
        // first peak, at t = 1/12, reaches 11/12 of degrees: 11 for 12.
        if (engine::SceneObject* p = target.Get())
            p->GetTransform().SetLocalRotation(degrees * (1 - t) *
                                               std::sin(2 * std::numbers::pi_v<float> * SWINGS * t));
    });
}

void AddPulse(engine::SceneObject& o, float seconds, float scale, float dimAlpha) {
    const float half = seconds * 0.5f;
    auto pulse = engine::AnimationClip::Looping(seconds);
    // The first and last keys are equal, so the loop restarts without a jump.
    pulse.UniformScale("", {{0, 1}, {half, scale}, {seconds, 1}})
        .SpriteAlpha("", {{0, dimAlpha}, {half, 1}, {seconds, dimAlpha}});
    o.AddComponent<engine::Animator>().AddState("Pulse", std::move(pulse));
}

engine::ParticleEmitter& AddSparkles(engine::SceneObject& parent, const std::string& name, engine::Vec3 position,
                                     engine::Color tint) {
    engine::SceneObject& o = parent.CreateChild(name);
    o.GetTransform().SetPosition(position);
    auto& emitter = o.AddComponent<engine::ParticleEmitter>();
    emitter.sprite = Sprites(parent.App()).Get("minigame/sparkle");
    emitter.startColor = tint;
    emitter.endColor = tint.WithAlpha(0);
    emitter.burst = 16;
    emitter.speed = {2.0f, 4.0f};
    emitter.lifetime = {0.5f, 0.9f};
    emitter.startSize = 0.45f;
    emitter.endSize = 0.15f;
    emitter.sortingOrder = 50;
    return emitter;
}

void PlayEffectsOnShow::OnEnable() {
    if (engine::ParticleEmitter* e = emitter.Get()) e->Play();
}

}  // namespace game
