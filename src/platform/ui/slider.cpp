/*
 * A pointer position and a value from code both end in Set, which clamps, rounds if asked, moves
 * the anchors and then notifies. Pointer positions go from the screen to the canvas and into the
 * slider's own rectangle, where the share of the width becomes a value. The anchors are refreshed
 * even when the value is unchanged.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/render/graphics.h"
#include "platform/ui/rect_transform.h"

namespace engine {

float Slider::NormalizedValue() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0; }

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    // std::clamp needs its lower bound first, so the bounds are sorted in case minValue is above
    // maxValue.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != value;
    value = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0, fill->anchorMin.y};
        fill->anchorMax = {n, fill->anchorMax.y};
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = {n, handle->anchorMin.y};
        handle->anchorMax = {n, handle->anchorMax.y};
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    const auto* rect = Owner().GetComponent<RectTransform>();
    if (!rect) return;
    const Vec2 canvas = App().GetGraphics().GetViewport().ScreenToCanvas(screen);
    const Vec2 local = rect->CanvasMatrix().Inverse().Apply(canvas);
    const Rect r = rect->LocalRect();
    // With r.x = -50, r.w = 200 and local.x = 50, n is 0.5, which is 5 on a range of 0 to 10.
    const float n = r.w > 0 ? std::clamp((local.x - r.x) / r.w, 0.0f, 1.0f) : 0;
    SetValue(minValue + n * (maxValue - minValue));
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace engine
