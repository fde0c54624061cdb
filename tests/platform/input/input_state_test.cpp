#include <gtest/gtest.h>

#include "platform/input/input_state.h"

using namespace engine;

namespace {

InputEvent Touch(InputEvent::Type type, int finger, Vec2 at) {
    InputEvent e;
    e.type = type;
    e.touchId = finger;
    e.position = at;
    return e;
}

InputEvent KeyEvent(InputEvent::Type type, Key key) {
    InputEvent e;
    e.type = type;
    e.key = key;
    return e;
}

TEST(InputState, PressHeldAndReleaseSpanTheirFrames) {
    InputState input;
    input.Feed(Touch(InputEvent::Type::PointerDown, -1, {10, 20}));
    input.BeginFrame();
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_TRUE(input.AnyKeyPressed());  // a button counts as "any key"
    input.Feed(Touch(InputEvent::Type::PointerMove, -1, {30, 20}));
    input.BeginFrame();
    EXPECT_FALSE(input.PointerPressed());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerDelta(), (Vec2{20, 0}));
    input.Feed(Touch(InputEvent::Type::PointerUp, -1, {30, 20}));
    input.BeginFrame();
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld());
    input.BeginFrame();
    EXPECT_FALSE(input.PointerReleased());
}

TEST(InputState, WithMultiTouchOffASecondFingerIsIgnored) {
    InputState input;
    input.SetMultiTouch(false);
    input.Feed(Touch(InputEvent::Type::PointerDown, 1, {100, 100}));
    input.BeginFrame();
    input.Feed(Touch(InputEvent::Type::PointerDown, 2, {500, 500}));
    input.Feed(Touch(InputEvent::Type::PointerMove, 2, {600, 600}));
    input.Feed(Touch(InputEvent::Type::PointerUp, 2, {600, 600}));
    input.BeginFrame();
    EXPECT_EQ(input.PointerPosition(), (Vec2{100, 100}));
    EXPECT_FALSE(input.PointerPressed());
    EXPECT_FALSE(input.PointerReleased());
    EXPECT_TRUE(input.PointerHeld());
    input.Feed(Touch(InputEvent::Type::PointerUp, 1, {110, 100}));
    input.BeginFrame();
    EXPECT_TRUE(input.PointerReleased());
}

TEST(InputState, KeyRepeatIsNotANewPress) {
    InputState input;
    input.Feed(KeyEvent(InputEvent::Type::KeyDown, Key::Escape));
    input.BeginFrame();
    EXPECT_TRUE(input.KeyPressed(Key::Escape));
    input.Feed(KeyEvent(InputEvent::Type::KeyDown, Key::Escape));  // held: the system repeats it
    input.BeginFrame();
    EXPECT_FALSE(input.KeyPressed(Key::Escape));
    EXPECT_FALSE(input.AnyKeyPressed());
    input.Feed(KeyEvent(InputEvent::Type::KeyUp, Key::Escape));
    input.Feed(KeyEvent(InputEvent::Type::KeyDown, Key::Escape));
    input.BeginFrame();
    EXPECT_TRUE(input.KeyPressed(Key::Escape));
}

TEST(InputState, BackOffersOfAFrameAnswerUntilTheNextFrameWithUpdates) {
    InputState input;
    EXPECT_FALSE(input.BackStaysInside());
    input.BeginFrame();
    input.OfferBack();
    EXPECT_FALSE(input.BackStaysInside()) << "the frame's updates are not over yet";
    input.EndUpdates();
    EXPECT_TRUE(input.BackStaysInside());
    input.BeginFrame();  // a paused frame: no updates, the answer stands
    EXPECT_TRUE(input.BackStaysInside());
    input.EndUpdates();  // a frame where no screen offered
    EXPECT_FALSE(input.BackStaysInside());
}

}  // namespace
