#pragma once
// What the player did this frame: the pointer (mouse or one finger, in screen pixels with the
// origin at the top left) and the keys. Events arrive through Feed() from the platform (SDL) or
// from automation, and are folded in at the start of the frame.
#include <array>
#include <vector>

#include "platform/core/math.h"

namespace engine {

enum class Key : unsigned char {
    Escape,
    Space,
    Left,
    Right,
    Up,
    Down,
    Return,
    Tab,
    Backspace,
    Digit0,  // the digits, on the main row or the keypad
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Other,
    COUNT
};

/// What the player last played with: the help cards and the focus ring follow it.
enum class InputDevice : unsigned char { Pointer, Keys, Pad };

/// The key of `digit` (0 to 9); Other for anything else.
constexpr Key DigitKey(int digit) {
    return digit >= 0 && digit <= 9 ? static_cast<Key>(static_cast<int>(Key::Digit0) + digit) : Key::Other;
}

struct InputEvent {
    /// Stick: a pad's left stick now stands at `position` (each axis -1 to 1, y down, 0 at rest).
    enum class Type : unsigned char { PointerMove, PointerDown, PointerUp, KeyDown, KeyUp, Stick };
    Type type = Type::PointerMove;
    Vec2 position;  // pointer events
    Key key = Key::Other;
    int touchId = -1;      // -1: the mouse; otherwise the finger
    bool fromPad = false;  // a key event that a gamepad button stands for
};

class InputState {
public:
    /// Pointer position in screen pixels (top-left origin).
    Vec2 PointerPosition() const { return pointer; }
    /// Pointer movement during this frame.
    Vec2 PointerDelta() const { return pointer - framePointerStart; }
    /// The primary button or touch went down / is down / went up this frame.
    bool PointerPressed() const { return pressed; }
    bool PointerHeld() const { return held; }
    bool PointerReleased() const { return released; }

    /// The key went down this frame; false for everyone while a modal question has taken the keys.
    bool KeyPressed(Key key) const { return !keysTaken && keysPressed[static_cast<size_t>(key)]; }
    /// The key is down; false for everyone while a modal question has taken the keys.
    bool KeyHeld(Key key) const { return !keysTaken && keysHeld[static_cast<size_t>(key)]; }
    /// A modal question in front (a grown-up's question) takes the keys while it is up, so a key
    /// meant for it (Escape to close it) does not also act on what lies behind it.
    void TakeKeys(bool on) { keysTaken = on; }
    /// The key went down this frame, read by the one who took the keys.
    bool TakenKeyPressed(Key key) const { return keysPressed[static_cast<size_t>(key)]; }
    /// Any key or pointer button went down this frame.
    bool AnyKeyPressed() const { return anyPressed; }
    /// A pad's left stick (each axis -1 to 1, screen axes: y down); zero at rest or with no pad.
    Vec2 Stick() const { return stick; }
    /// Where the player steers, at most 1 long: the stick with its strength, else the arrow keys
    /// held (screen axes, y down). Zero while a modal question has taken the keys.
    Vec2 Steering() const;
    /// The device of the last press (a pointer move that is not a drag does not count).
    InputDevice LastDevice() const { return lastDevice; }

    /// With multi-touch off one finger is the pointer: a new finger takes it over from one that
    /// rests (which is then forgotten), and is ignored while the held one drags. With it on, every
    /// finger moves, presses and releases the one pointer.
    void SetMultiTouch(bool on) { multiTouch = on; }
    bool MultiTouch() const { return multiTouch; }

    /// Said in an Update by a screen that Escape (a phone's back gesture) would leave for another
    /// screen of the game: a popup, a minigame, the credits. Nothing said means Escape leaves the
    /// game from here.
    void OfferBack() { backOffered = true; }
    /// Whether Escape would stay inside the game, as the screens said in the last frame that ran
    /// its updates (a paused frame keeps the answer). A page asks before it takes a back gesture.
    bool BackStaysInside() const { return backStaysInside; }
    /// The frame's updates have run: their offers become the answer (the frame's update step).
    void EndUpdates();

    /// Queues an event for the next frame.
    void Feed(const InputEvent& event) { queued.push_back(event); }
    /// Clears the per-frame flags and applies the queued events (the frame's input step).
    void BeginFrame();

private:
    void Apply(const InputEvent& event);

    std::vector<InputEvent> queued;
    Vec2 pointer;
    Vec2 framePointerStart;
    bool pressed = false, held = false, released = false, anyPressed = false;
    bool multiTouch = true;
    bool keysTaken = false;
    InputDevice lastDevice = InputDevice::Pointer;
    bool backOffered = false, backStaysInside = false;
    Vec2 stick;
    int activeTouch = -1;
    /// How far (screen pixels) the held finger may drift and still count as resting.
    static constexpr float FINGER_SLOP = 30;
    Vec2 touchStart;
    bool touchMoved = false;
    std::array<bool, static_cast<size_t>(Key::COUNT)> keysPressed{};
    std::array<bool, static_cast<size_t>(Key::COUNT)> keysHeld{};
};

}  // namespace engine
