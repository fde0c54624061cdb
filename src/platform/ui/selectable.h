#pragma once
// Base of the interactive controls. Tracks hover and press, tints its target graphic with the
// colour of its state, and says whether it takes input: its own switch and every UI group above it
// must be interactable.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/input/pointer_events.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    /// Takes part in the focus order (FocusNavigator); off for a full-screen catcher behind a list.
    bool focusable = true;
    ColorBlock colors;
    /// The graphic tinted by state (usually the control's background Image).
    Ref<Graphic> targetGraphic;

    /// Own switch, enabled, and every group above interactable.
    bool IsInteractable() const;
    State CurrentState() const;

    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

protected:
    void Update() override;
    void OnDisable() override;
    /// Called when the state changes (after the tint is applied).
    virtual void OnStateChanged(State /*state*/) {}

    bool hovering = false;
    bool pressed = false;

private:
    void ApplyState();
    State appliedState = State::Normal;
    bool stateApplied = false;
};

}  // namespace engine
