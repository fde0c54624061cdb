/*
 * Plays one short show at a time, with age as both clock and switch: negative means idle, zero or
 * more means running. Show resets the clock, places the object and enables the view; Update then
 * derives scale, alpha and frame from age until the lifetime is over.
 */
#include "presentation/burst_picture.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/render/sprite_view.h"
#include "platform/tween/easing.h"

namespace game {

namespace {
constexpr float POP_FROM = 0.5f;
}

void BurstPicture::Awake() {
    if (engine::SpriteView* v = view.Get()) v->SetEnabled(false);
}

void BurstPicture::Show(engine::Vec3 at, std::vector<engine::Sprite> shown) {
    frames = std::move(shown);
    age = 0;
    Owner().GetTransform().SetPosition(at);
    if (engine::SpriteView* v = view.Get()) {
        v->SetEnabled(!frames.empty());
        if (!frames.empty()) v->sprite = frames.front();
        v->color.a = 1;
    }
    // The starting scale is set here so that the picture is not seen at its former size before the
    // next Update.
    Owner().GetTransform().SetLocalScale({POP_FROM, POP_FROM, 1});
}

void BurstPicture::Update() {
    if (age < 0) return;
    engine::SpriteView* v = view.Get();
    age += App().GetTime().DeltaTime();
    if (age >= lifetime || !v) {
        age = -1;
        if (v) v->SetEnabled(false);
        return;
    }
    const float t = std::min(1.0f, age / POP_SECONDS);
    const float pop =
        App().CalmMotion() ? engine::EaseOutCubic(t) : engine::EaseOutBack(t);  // calm: never past full size
    const float scale = POP_FROM + (1 - POP_FROM) * pop;
    Owner().GetTransform().SetLocalScale({scale, scale, 1});
    // With a lifetime of 0.6 the fade starts at 0.36, and at 0.48 alpha is 0.5.
    const float fadeStart = lifetime * (1 - FADE_PART);
    v->color.a = age <= fadeStart ? 1 : 1 - (age - fadeStart) / (lifetime - fadeStart);
    if (!frames.empty()) {
        // Three frames halfway through give 1.5, so index 1; the minimum guards against rounding
        // up to the frame count.
        const size_t index =
            std::min(frames.size() - 1, static_cast<size_t>(age / lifetime * static_cast<float>(frames.size())));
        v->sprite = frames[index];
    }
}

}  // namespace game
