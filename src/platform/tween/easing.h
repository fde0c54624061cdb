/*
 * Maps progress through small polynomials that ApplyEase picks by enum value. Input is not
 * clamped, and the back curves leave 0..1 on the way, so users of the result must accept that.
 */
#pragma once
// Easing curves: pure functions from progress 0..1 to eased progress.

namespace engine {

enum class Ease : unsigned char { Linear, InCubic, OutCubic, InBack, OutBack };

constexpr float EaseLinear(float t) { return t; }
constexpr float EaseInCubic(float t) { return t * t * t; }
constexpr float EaseOutCubic(float t) {
    const float u = t - 1;
    return u * u * u + 1;
}
/// Overshoot of the back curves (the customary 1.70158).
constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float EaseInBack(float t) { return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT); }
constexpr float EaseOutBack(float t) {
    const float u = t - 1;
    // At t = 0.5, u is -0.5 and the result is 0.25 * 0.35079 + 1, about 1.088: past the target
    // before settling at 1.
    return u * u * ((BACK_OVERSHOOT + 1) * u + BACK_OVERSHOOT) + 1;
}

constexpr float ApplyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return EaseLinear(t);
        case Ease::InCubic: return EaseInCubic(t);
        case Ease::OutCubic: return EaseOutCubic(t);
        case Ease::InBack: return EaseInBack(t);
        case Ease::OutBack: return EaseOutBack(t);
    }
    return t;
}

}  // namespace engine
