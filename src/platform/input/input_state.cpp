/*
 * Folds the events queued by Feed into the pointer, key and stick state that the rest of the frame
 * reads. BeginFrame clears the per-frame flags and runs the queue through Apply in arrival order,
 * while held keys, the held pointer and the stick carry over from earlier frames. EndUpdates must
 * come after the screens' updates, because it turns their back offers into the answer and clears
 * them for the next round.
 */
#include "platform/input/input_state.h"

namespace engine {

void InputState::BeginFrame() {
    pressed = released = anyPressed = false;
    keysPressed.fill(false);
    // Taken before the queue is applied, so PointerDelta spans all of the frame's moves: x from
    // 100 by way of 104 to 110 gives 10.
    framePointerStart = pointer;
    for (const InputEvent& e : queued) Apply(e);
    queued.clear();
}

void InputState::EndUpdates() {
    backStaysInside = backOffered;
    backOffered = false;
}

Vec2 InputState::Steering() const {
    if (keysTaken) return {};
    // A stick off its rest wins over the arrow keys. Only lengths above 1 are cut: (1, 1) becomes
    // about (0.71, 0.71), while (0.5, 0) keeps its half strength.
    if (stick.x != 0 || stick.y != 0) return stick.Length() > 1 ? stick * (1 / stick.Length()) : stick;
    const auto held = [&](Key k) { return keysHeld[static_cast<size_t>(k)] ? 1.0f : 0.0f; };
    const Vec2 arrows{held(Key::Right) - held(Key::Left), held(Key::Down) - held(Key::Up)};
    const float length = arrows.Length();
    // Opposite keys cancel to length 0, which must not be divided by.
    return length > 0 ? arrows * (1 / length) : arrows;
}

void InputState::Apply(const InputEvent& e) {
    const bool isTouch = e.touchId >= 0;
    switch (e.type) {
        case InputEvent::Type::PointerMove:
            if (isTouch && !multiTouch && activeTouch != e.touchId) return;
            // Stays set until the next accepted touch, so a finger that drags away and returns
            // still counts as dragging.
            if (isTouch && (e.position - touchStart).Length() > FINGER_SLOP) touchMoved = true;
            pointer = e.position;
            return;
        case InputEvent::Type::PointerDown:
            if (isTouch) {
                // A new finger takes the pointer from one that rests (a thumb holding a tablet must
                // not lock out the finger that taps), not from one that drags or rubs.
                if (activeTouch >= 0 && !multiTouch && touchMoved) return;
                activeTouch = e.touchId;
                touchStart = e.position;
                touchMoved = false;
            }
            pointer = e.position;
            pressed = held = anyPressed = true;
            lastDevice = InputDevice::Pointer;
            return;
        case InputEvent::Type::PointerUp:
            if (isTouch && !multiTouch) {
                // A finger that lost the pointer to another must not end the new finger's press
                // when it lifts.
                if (activeTouch != e.touchId) return;
                activeTouch = -1;
            }
            pointer = e.position;
            // A press and release within one frame leave both flags set and held false, so a quick
            // tap is still seen.
            if (held) released = true;
            held = false;
            return;
        case InputEvent::Type::KeyDown:
            if (!keysHeld[static_cast<size_t>(e.key)]) {  // key repeat is not a new press
                keysPressed[static_cast<size_t>(e.key)] = true;
                anyPressed = true;
                lastDevice = e.fromPad ? InputDevice::Pad : InputDevice::Keys;
            }
            keysHeld[static_cast<size_t>(e.key)] = true;
            return;
        case InputEvent::Type::KeyUp: keysHeld[static_cast<size_t>(e.key)] = false; return;
        case InputEvent::Type::Stick: stick = e.position; return;
    }
}

}  // namespace engine
