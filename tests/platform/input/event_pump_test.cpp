/*
 * Checks the table that turns SDL key codes into the engine's keys, with unlisted ones becoming
 * Key::Other.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/input/event_pump.h"
#include "platform/input/input_state.h"

using namespace engine;

namespace {

TEST(KeyOf, BothRowsOfDigitsAndBothEntersAreTheSameKeys) {
    // SDL numbers the keypad 1 to 9 and then 0, unlike the main row, so keypad zero needs its own
    // case.
    const struct {
        int sdlKey;
        Key key;
    } cases[] = {
        {SDLK_0, Key::Digit0},
        {SDLK_9, Key::Digit9},
        {SDLK_5, Key::Digit5},
        {SDLK_KP_0, Key::Digit0},
        {SDLK_KP_1, Key::Digit1},
        {SDLK_KP_9, Key::Digit9},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::Return},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_KP_PERIOD, Key::Other},
        {SDLK_a, Key::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(KeyOf(c.sdlKey)), static_cast<int>(c.key)) << SDL_GetKeyName(c.sdlKey);
}

}  // namespace
