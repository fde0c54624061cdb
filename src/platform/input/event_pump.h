#pragma once
// Turns the window's SDL events (mouse, touch, keys, closing) into input events, notes when the
// window's pixels need drawing again although the game drew nothing new (exposed, shown, resized,
// render targets reset), and collects what the window says about being seen and focused (the
// application pauses on it). One per window; headless runs have none and get their input from
// automation.
#include <cstdint>
#include <optional>
#include <vector>

struct SDL_Window;

namespace engine {

class InputState;

/// What a window event says about the game's window.
enum class WindowChange : std::uint8_t { Hidden, Shown, FocusLost, FocusGained };

/// The change an SDL window event (SDL_WINDOWEVENT_*) stands for, if it is one of those.
std::optional<WindowChange> WindowChangeOf(int sdlWindowEvent);

class EventPump {
public:
    explicit EventPump(SDL_Window* window) : window(window) {}
    /// Feeds every pending event to `input`; false when the window was closed.
    bool Poll(InputState& input);
    /// True once after an event that needs the whole window drawn again.
    bool TakeRedrawRequest();
    /// The window changes seen since the last call, in order.
    std::vector<WindowChange> TakeWindowChanges();

private:
    SDL_Window* window;
    bool redrawRequested = false;
    std::vector<WindowChange> windowChanges;
};

}  // namespace engine
