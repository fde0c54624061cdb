#pragma once
// Pointer notifications for UI elements and world objects with colliders. A component receives an
// event by deriving from the matching handler; the dispatcher sends each event to the first object,
// from the one under the pointer up through its parents, that has a handler for it.
#include <functional>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

struct PointerEvent {
    Vec2 position;       ///< screen pixels, top-left origin
    Vec2 delta;          ///< movement since the last event, screen pixels
    Vec2 pressPosition;  ///< where the press began
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& e) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& e) = 0;
};
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    /// Sent to the object that took the press, wherever the pointer is released.
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    /// Sent when the pointer is released over the object that took the press.
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// Sent every frame the pointer moves while held after a press on the object.
    virtual void OnDrag(const PointerEvent& e) = 0;
};

/// Binds pointer events of its object to plain callbacks, for builders that wire behaviour
/// without a component of their own.
class PointerEvents : public Component,
                      public PointerEnterHandler,
                      public PointerExitHandler,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler,
                      public DragHandler {
public:
    std::function<void(const PointerEvent&)> onEnter, onExit, onDown, onUp, onClick, onDrag;

    void OnPointerEnter(const PointerEvent& e) override { Call(onEnter, e); }
    void OnPointerExit(const PointerEvent& e) override { Call(onExit, e); }
    void OnPointerDown(const PointerEvent& e) override { Call(onDown, e); }
    void OnPointerUp(const PointerEvent& e) override { Call(onUp, e); }
    void OnPointerClick(const PointerEvent& e) override { Call(onClick, e); }
    void OnDrag(const PointerEvent& e) override { Call(onDrag, e); }

private:
    void Call(const std::function<void(const PointerEvent&)>& f, const PointerEvent& e) {
        if (f && IsActiveAndEnabled()) f(e);
    }
};

}  // namespace engine
