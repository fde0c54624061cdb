/*
 * Turns SDL events into the engine's own input events and keeps window news for the caller to
 * collect. Poll drains the SDL queue and feeds pointer, key and pad events to InputState in order
 * of arrival. Stick movement takes a longer path: OnStickAxis stores the axis, feeds the position,
 * then derives arrow keys from it. Window changes and redraw requests do not go through
 * InputState; they gather in members until the Take methods hand them over and clear them. Pads
 * are remembered by instance id, not by pointer.
 */
#include "platform/input/event_pump.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/input/input_state.h"

namespace engine {

namespace {

constexpr float STICK_RANGE = 32767;
constexpr float STICK_DEAD_ZONE = 0.2f;  // a resting stick never sits quite at zero
// A stick pushed past this is an arrow key going down; back under the lower one, it comes up.
constexpr float STICK_PRESS = 0.55f, STICK_RELEASE = 0.35f;

// `fromPad` tells these apart from keyboard events, which leave it at its default.
InputEvent PadKey(bool down, Key key) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.key = key;
    e.fromPad = true;
    return e;
}

// Key::Other marks a button without a meaning here, and Poll drops it.
Key PadButtonKey(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
        case SDL_CONTROLLER_BUTTON_A:
        case SDL_CONTROLLER_BUTTON_START: return Key::Return;
        case SDL_CONTROLLER_BUTTON_B: return Key::Escape;
        default: return Key::Other;
    }
}

/// One axis of the stick, -1 to 1, with the dead zone taken out.
float StickValue(int raw) {
    // SDL's lowest value, -32768, divides to just under -1, hence the clamp.
    const float v = std::clamp(static_cast<float>(raw) / STICK_RANGE, -1.0f, 1.0f);
    if (std::abs(v) < STICK_DEAD_ZONE) return 0;
    // Rescaled so that the value grows from 0 at the edge of the dead zone instead of jumping to
    // 0.2: a raw 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and full tilt still gives 1.
    return (v - std::copysign(STICK_DEAD_ZONE, v)) / (1 - STICK_DEAD_ZONE);
}

/// Turns `held` on past STICK_PRESS and off under STICK_RELEASE, feeding the key's change.
void StickKey(InputState& input, bool& held, float push, Key key) {
    // The gap between the two limits keeps a stick near one of them from flickering. A push of 0.6
    // presses the key, 0.4 keeps it held, 0.3 lets it go.
    if (!held && push >= STICK_PRESS) {
        held = true;
        input.Feed(PadKey(true, key));
    } else if (held && push < STICK_RELEASE) {
        held = false;
        input.Feed(PadKey(false, key));
    }
}

// The default `touchId` of -1 stands for the mouse; finger ids are masked so that they are never
// negative.
InputEvent Pointer(InputEvent::Type type, float x, float y, int touchId = -1) {
    InputEvent e;
    e.type = type;
    e.position = {x, y};
    e.touchId = touchId;
    return e;
}

}  // namespace

// Events that map to nothing give an empty result, which Poll does not record.
std::optional<WindowChange> WindowChangeOf(int sdlWindowEvent) {
    switch (sdlWindowEvent) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return WindowChange::Hidden;
        // Un-minimising a maximised window reports it maximised again, not restored.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return WindowChange::Shown;
        case SDL_WINDOWEVENT_FOCUS_LOST: return WindowChange::FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowChange::FocusGained;
        default: return std::nullopt;
    }
}

Key KeyOf(int code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;  // the phone's back button
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        default: break;
    }
    // SDL's digit codes are consecutive, so SDLK_7 - SDLK_0 is 7.
    if (code >= SDLK_0 && code <= SDLK_9) return DigitKey(code - SDLK_0);
    // The keypad's digits run 1 to 9, then 0.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return DigitKey(code - SDLK_KP_1 + 1);
    return code == SDLK_KP_0 ? Key::Digit0 : Key::Other;
}

// The result is kept so that the destructor only undoes an initialisation that worked. `window` is
// used on every touch and must stay valid as long as Poll is called.
EventPump::EventPump(SDL_Window* window) : window(window) {
    // Without the controller layer the game still plays by pointer and keys.
    padsOn = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

// Pads are closed before their subsystem shuts down. An id that SDL no longer knows gives null and
// is skipped.
EventPump::~EventPump() {
    for (int id : pads)
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(pad);
    if (padsOn) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// SDL names an added pad by device index but a removed one by instance id, so the id is looked up
// here for ClosePad to match later.
void EventPump::OpenPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) {
        const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // Each id is listed once, so the single erase in ClosePad forgets the pad.
        if (std::find(pads.begin(), pads.end(), id) == pads.end()) pads.push_back(id);
    }
}

void EventPump::ClosePad(int instanceId) {
    const auto at = std::find(pads.begin(), pads.end(), instanceId);
    // Ignores devices that OpenPad never took, such as joysticks without a controller mapping.
    if (at == pads.end()) return;
    if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(instanceId)) SDL_GameControllerClose(pad);
    pads.erase(at);
}

// SDL reports one axis at a time, so the other keeps its last value and the Stick event carries
// both. Other axes are ignored. The pad's id is not passed in, so all pads move the same stick.
void EventPump::OnStickAxis(InputState& input, int axis, int value) {
    if (axis == SDL_CONTROLLER_AXIS_LEFTX)
        stickX = StickValue(value);
    else if (axis == SDL_CONTROLLER_AXIS_LEFTY)
        stickY = StickValue(value);
    else
        return;
    InputEvent e;
    e.type = InputEvent::Type::Stick;
    e.position = {stickX, stickY};
    input.Feed(e);
    // Each direction is passed as a positive push; SDL's y axis grows downwards. A raw x of -26214
    // becomes about -0.75, so Left gets 0.75 and goes down while Right gets -0.75 and stays up.
    StickKey(input, stickLeft, -stickX, Key::Left);
    StickKey(input, stickRight, stickX, Key::Right);
    StickKey(input, stickUp, -stickY, Key::Up);
    StickKey(input, stickDown, stickY, Key::Down);
}

bool EventPump::Poll(InputState& input) {
    bool keepRunning = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // The loop goes on after a quit, so the events behind it are still handled before
            // false is returned.
            case SDL_QUIT: keepRunning = false; break;
            // Touches also arrive as synthetic mouse events; they are taken from the finger events.
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input.Feed(Pointer(InputEvent::Type::PointerMove, float(e.motion.x), float(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Only the left button counts as a pointer press.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.Feed(Pointer(
                        e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
                        float(e.button.x), float(e.button.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // Finger positions run from 0 to 1 across the window, so they are scaled to the
                // units of the mouse events: 0.25 in a window 800 wide gives 200. The size is
                // asked for each time because the window can be resized.
                int w = 0, h = 0;
                SDL_GetWindowSize(window, &w, &h);
                const auto type = e.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                                  : e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                                           : InputEvent::Type::PointerMove;
                input.Feed(
                    Pointer(type, e.tfinger.x * w, e.tfinger.y * h, static_cast<int>(e.tfinger.fingerId & 0x7FFFFFFF)));
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                InputEvent k;
                k.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                // Unlike pad buttons, unmapped keys are fed too, as Key::Other.
                k.key = KeyOf(e.key.keysym.sym);
                input.Feed(k);
                break;
            }
            // A pad plugged in at start arrives as an added device too.
            case SDL_CONTROLLERDEVICEADDED: OpenPad(e.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED: ClosePad(e.cdevice.which); break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (const Key key = PadButtonKey(e.cbutton.button); key != Key::Other)
                    input.Feed(PadKey(e.type == SDL_CONTROLLERBUTTONDOWN, key));
                break;
            case SDL_CONTROLLERAXISMOTION: OnStickAxis(input, e.caxis.axis, e.caxis.value); break;
            case SDL_WINDOWEVENT:
                // Kept as a list, so a hide and a show within one poll both reach the caller in
                // order.
                if (const std::optional<WindowChange> change = WindowChangeOf(e.window.event))
                    windowChanges.push_back(*change);
                // A separate switch, since exposure and resizing need a redraw but are no
                // WindowChange.
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED: redrawRequested = true; break;
                    default: break;
                }
                break;
            // The contents of render targets are lost and have to be drawn again.
            case SDL_RENDER_TARGETS_RESET: redrawRequested = true; break;
            default: break;
        }
    }
    return keepRunning;
}

// Reading clears the flag, so several causes since the last call lead to one redraw.
bool EventPump::TakeRedrawRequest() { return std::exchange(redrawRequested, false); }

// Hands over the gathered list and leaves an empty one, so each change is delivered once.
std::vector<WindowChange> EventPump::TakeWindowChanges() { return std::exchange(windowChanges, {}); }

}  // namespace engine
