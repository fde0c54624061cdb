#include "platform/input/event_pump.h"

#include <SDL.h>

#include <utility>

#include "platform/input/input_state.h"

namespace engine {

namespace {

Key KeyFrom(SDL_Keycode code) {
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
        case SDLK_1:
        case SDLK_KP_1: return Key::Digit1;
        case SDLK_2:
        case SDLK_KP_2: return Key::Digit2;
        case SDLK_3:
        case SDLK_KP_3: return Key::Digit3;
        case SDLK_4:
        case SDLK_KP_4: return Key::Digit4;
        case SDLK_5:
        case SDLK_KP_5: return Key::Digit5;
        default: return Key::Other;
    }
}

InputEvent Pointer(InputEvent::Type type, float x, float y, int touchId = -1) {
    InputEvent e;
    e.type = type;
    e.position = {x, y};
    e.touchId = touchId;
    return e;
}

}  // namespace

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

bool EventPump::Poll(InputState& input) {
    bool keepRunning = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: keepRunning = false; break;
            // Touches also arrive as synthetic mouse events; they are taken from the finger events.
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input.Feed(Pointer(InputEvent::Type::PointerMove, float(e.motion.x), float(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.Feed(Pointer(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown
                                                                     : InputEvent::Type::PointerUp,
                                       float(e.button.x), float(e.button.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                int w = 0, h = 0;
                SDL_GetWindowSize(window, &w, &h);
                const auto type = e.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                                  : e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                                           : InputEvent::Type::PointerMove;
                input.Feed(Pointer(type, e.tfinger.x * w, e.tfinger.y * h, static_cast<int>(e.tfinger.fingerId & 0x7FFFFFFF)));
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                InputEvent k;
                k.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                k.key = KeyFrom(e.key.keysym.sym);
                input.Feed(k);
                break;
            }
            case SDL_WINDOWEVENT:
                if (const std::optional<WindowChange> change = WindowChangeOf(e.window.event))
                    windowChanges.push_back(*change);
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED: redrawRequested = true; break;
                    default: break;
                }
                break;
            case SDL_RENDER_TARGETS_RESET: redrawRequested = true; break;
            default: break;
        }
    }
    return keepRunning;
}

bool EventPump::TakeRedrawRequest() { return std::exchange(redrawRequested, false); }

std::vector<WindowChange> EventPump::TakeWindowChanges() { return std::exchange(windowChanges, {}); }

}  // namespace engine
