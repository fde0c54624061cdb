#pragma once
// A push button: click when released over it after a press on it, while interactable. It squashes
// a little while held, so a child sees the press at once.
#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;
    /// Scale while held, relative to the scale at the press; 1 turns the squash off.
    float pressScale = 0.93f;

    void OnPointerClick(const PointerEvent& e) override;

protected:
    void OnStateChanged(State state) override;

private:
    Vec3 restScale{1, 1, 1};
    bool squashed = false;
};

}  // namespace engine
