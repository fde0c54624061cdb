/*
 * Passes clicks to onClick while interactable, and scales the transform by pressScale while
 * pressed.
 */
#include "platform/ui/button.h"

#include "platform/core/scene_object.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnStateChanged(State state) {
    Transform& t = GetTransform();
    // The squashed flag keeps a repeated Pressed from saving the already scaled size as restScale.
    if (state == State::Pressed && !squashed && pressScale != 1) {
        restScale = t.LocalScale();
        t.SetLocalScale({restScale.x * pressScale, restScale.y * pressScale, restScale.z});
        squashed = true;
    } else if (state != State::Pressed && squashed) {
        t.SetLocalScale(restScale);
        squashed = false;
    }
}

}  // namespace engine
