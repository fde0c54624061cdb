#pragma once
// Turns the window's SDL events (mouse, touch, keys, closing) into input events. One per window;
// headless runs have none and get their input from automation.
struct SDL_Window;

namespace engine {

class InputState;

class EventPump {
public:
    explicit EventPump(SDL_Window* window) : window(window) {}
    /// Feeds every pending event to `input`; false when the window was closed.
    bool Poll(InputState& input);

private:
    SDL_Window* window;
};

}  // namespace engine
