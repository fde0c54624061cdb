#pragma once
// Turns the window's SDL events (mouse, touch, keys, closing) into input events, notes when the
// window's pixels need drawing again although the game drew nothing new (exposed, shown, resized,
// render targets reset), and collects what the window says about being seen and focused (the
// application pauses on it). One per window; headless runs have none and get their input from
// automation.
//
// Gamepads come through SDL's game controller layer, any number, plugged in or out at any time:
// the d-pad and the left stick are the arrow keys, A and Start are Return, B is Escape, and the
// stick's own position is handed on too (InputState::Stick), for play that steers with strength.
#include <cstdint>
#include <optional>
#include <vector>

struct SDL_Window;

namespace engine {

class InputState;
enum class Key : unsigned char;

/// What a window event says about the game's window.
enum class WindowChange : std::uint8_t { Hidden, Shown, FocusLost, FocusGained };

/// The change an SDL window event (SDL_WINDOWEVENT_*) stands for, if it is one of those.
std::optional<WindowChange> WindowChangeOf(int sdlWindowEvent);
/// The game's key for an SDL key code (SDLK_*): the digits of the main row and of the keypad are
/// the same keys, and so are both Enters; Key::Other for a key the game does not use.
Key KeyOf(int sdlKeycode);

class EventPump {
public:
    explicit EventPump(SDL_Window* window);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;
    /// Feeds every pending event to `input`; false when the window was closed.
    bool Poll(InputState& input);
    /// True once after an event that needs the whole window drawn again.
    bool TakeRedrawRequest();
    /// The window changes seen since the last call, in order.
    std::vector<WindowChange> TakeWindowChanges();

private:
    void OpenPad(int deviceIndex);
    void ClosePad(int instanceId);
    void OnStickAxis(InputState& input, int axis, int value);

    SDL_Window* window;
    bool padsOn = false;
    std::vector<int> pads;  // instance ids of the open controllers
    float stickX = 0, stickY = 0;
    bool stickLeft = false, stickRight = false, stickUp = false, stickDown = false;
    bool redrawRequested = false;
    std::vector<WindowChange> windowChanges;
};

}  // namespace engine
