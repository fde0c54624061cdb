#pragma once
// Markers that tell the focus navigator (focus_navigator.h) about objects that are not controls.
#include "platform/core/component.h"
#include "platform/input/input_state.h"

namespace engine {

/// Puts an object that is no UI control (a turtle, a note to sing) in the focus order: the focus
/// reaches it while a tap at its centre would land on it, and Enter presses it as that tap would.
class Focusable : public Component {
public:
    /// Where the ring goes when the object's own picture is not what the player takes for the
    /// target (a stump that takes the press for the panda standing on it): a box `ringSize` across,
    /// centred `ringOffset` from the object's position, both in world units. A zero size rings the
    /// object's own rectangle.
    Vec2 ringOffset;
    Vec2 ringSize;
};

/// A key of the play's own that presses its object as a tap would (Left pushes the owl's left
/// button, 3 sings the bird's third note). The navigator sends it, so it lands in the pointer's
/// order, before the frame's updates; a key a shortcut took does not also move the focus.
class KeyShortcut : public Component {
public:
    Key key = Key::Other;
};

/// While one is active and enabled, the play takes keys for itself (a minigame that steers with the
/// arrows, or takes the one switch as its own move): the focus navigator leaves them alone.
class KeysTaken : public Component {
public:
    /// The arrow keys: the focus then moves with Tab only.
    bool arrows = true;
    /// Enter and Space (the one switch): the focus then neither presses nor scans.
    bool press = false;
};

}  // namespace engine
