/*
 * Pointer handlers record hover and press, and ApplyState turns those flags plus interactability
 * into a state, a tint and a notification. Update applies the state again each time it runs, so a
 * change made from outside shows without a pointer event. The last applied state is remembered,
 * which makes a repeated call with nothing new end early.
 */
#include "platform/ui/selectable.h"

#include "platform/core/scene_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_group.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && UiGroup::EffectiveInteractable(Owner());
}

Selectable::State Selectable::CurrentState() const {
    // The order is the priority: a control that is hovered and held reads as Pressed, and one
    // switched off reads as Disabled whatever the flags say.
    if (!IsInteractable()) return State::Disabled;
    if (pressed) return State::Pressed;
    if (hovering) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyState() {
    const State state = CurrentState();
    // appliedState starts as Normal, so without stateApplied a control that begins in Normal would
    // not receive its normal colour.
    if (stateApplied && state == appliedState) return;
    stateApplied = true;
    appliedState = state;
    if (Graphic* g = targetGraphic.Get()) {
        switch (state) {
            case State::Normal: g->color = colors.normal; break;
            case State::Highlighted: g->color = colors.highlighted; break;
            case State::Pressed: g->color = colors.pressed; break;
            case State::Selected: g->color = colors.selected; break;
            case State::Disabled: g->color = colors.disabled; break;
        }
    }
    OnStateChanged(state);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    hovering = true;
    ApplyState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    hovering = false;
    ApplyState();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    pressed = true;
    ApplyState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed = false;
    ApplyState();
}

// Interactability can change through a group or the switch at any time; keep the tint in step.
void Selectable::Update() { ApplyState(); }

void Selectable::OnDisable() { hovering = pressed = false; }

}  // namespace engine
