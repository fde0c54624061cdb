/*
 * Draws two nested frames around the target rectangle, and is registered as a screen layer only
 * while enabled, so switching its object on or off shows or hides it. The pulse comes straight
 * from the clock, with no animation state to keep.
 */
#include "platform/ui/focus_ring.h"

#include <cmath>
#include <numbers>

#include "platform/app/application.h"
#include "platform/core/time.h"
#include "platform/render/backend/render_device.h"

namespace engine {

namespace {

/// A frame of width `band` just outside `r`, as four bars.
void DrawFrame(RenderDevice& device, Rect r, float band, Color color) {
    // The top and bottom bars take the corners and the side bars only the height between, so no
    // two overlap.
    const Rect bars[] = {{r.x - band, r.y - band, r.w + 2 * band, band},
                         {r.x - band, r.y + r.h, r.w + 2 * band, band},
                         {r.x - band, r.y, band, r.h},
                         {r.x + r.w, r.y, band, r.h}};
    for (const Rect& b : bars)
        device.DrawSolidQuad({Vec2{b.x, b.y}, Vec2{b.x + b.w, b.y}, Vec2{b.x + b.w, b.y + b.h}, Vec2{b.x, b.y + b.h}},
                             color);
}

Rect Grown(Rect r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

}  // namespace

void FocusRing::OnEnable() { App().GetGraphics().Add(static_cast<ScreenLayer*>(this)); }
void FocusRing::OnDisable() { App().GetGraphics().Remove(static_cast<ScreenLayer*>(this)); }

void FocusRing::DrawLayer(DrawContext& context) {
    const float phase = static_cast<float>(std::fmod(App().GetTime().Now(), double(PULSE_SECONDS)) / PULSE_SECONDS);
    // Starts and ends each period at 0, so it repeats without a jump; halfway, at 0.6 s, it is 1
    // and the bands are 1.45 times as wide.
    const float pulse = App().CalmMotion() ? 0.0f : 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * phase);
    const float scale = context.viewport.scale * (1 + PULSE_GROWTH * pulse);
    // The gap leaves the pulse out, so the inner edge stands still and the bands thicken outwards.
    const Rect inner = Grown(target, GAP * context.viewport.scale);
    DrawFrame(context.device, inner, INNER_BAND * scale, innerColor);
    DrawFrame(context.device, Grown(inner, INNER_BAND * scale), OUTER_BAND * scale, outerColor);
}

}  // namespace engine
