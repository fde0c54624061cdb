#pragma once
// A horizontal slider. The fill element's right anchor follows the value; the handle's anchors sit at
// the value. Dragging (while interactable) sets the value from the pointer.
#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public DragHandler {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float Value() const { return value; }
    /// Sets the value (clamped) and notifies when it changed.
    void SetValue(float v);
    /// Sets the value without notifying listeners (menus showing stored values).
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

private:
    void Set(float v, bool notify);
    void SetFromPointer(Vec2 screen);
    void UpdateVisuals();
    float value = 0;
};

}  // namespace engine
