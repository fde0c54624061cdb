#pragma once
// Turns the window's SDL events (mouse, touch, keys, closing) into input events, and notes when the
// window's pixels need drawing again although the game drew nothing new (exposed, shown, resized,
// render targets reset). One per window; headless runs have none and get their input from automation.
struct SDL_Window;

namespace engine {

class InputState;

class EventPump {
public:
    explicit EventPump(SDL_Window* window) : window(window) {}
    /// Feeds every pending event to `input`; false when the window was closed.
    bool Poll(InputState& input);
    /// True once after an event that needs the whole window drawn again.
    bool TakeRedrawRequest();

private:
    SDL_Window* window;
    bool redrawRequested = false;
};

}  // namespace engine
