/*
 * Feeds hand-made events into an InputState and checks what a game would read from it in each
 * frame. Feed queues what happened, and BeginFrame turns it into that frame's pressed, held and
 * released answers, so every check follows a BeginFrame. Held states last across frames, while
 * presses and releases last for one. The later tests cover which finger owns the pointer, back
 * offers, steering and the device used last.
 */
#include <gtest/gtest.h>

#include "platform/input/input_state.h"

using namespace engine;

namespace {

// A finger of -1 is used where the press is a button and not a touch.
InputEvent Touch(InputEvent::Type type, int finger, Vec2 at) {
    InputEvent e;
    e.type = type;
    e.touchId = finger;
    e.position = at;
    return e;
}

// `fromPad` keeps its default, so these events count as the keyboard's.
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
    // The delta is measured between frames: from {10, 20} to {30, 20}.
    EXPECT_EQ(input.PointerDelta(), (Vec2{20, 0}));
    input.Feed(Touch(InputEvent::Type::PointerUp, -1, {30, 20}));
    input.BeginFrame();
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld());
    // A frame without new events ends the release, which would otherwise be reported twice.
    input.BeginFrame();
    EXPECT_FALSE(input.PointerReleased());
}

// A thumb resting on a tablet's edge must not lock out the finger that taps.
TEST(InputState, WithMultiTouchOffTheLatestFingerTakesThePointerOver) {
    InputState input;
    input.SetMultiTouch(false);
    input.Feed(Touch(InputEvent::Type::PointerDown, 1, {100, 100}));
    input.BeginFrame();
    input.Feed(Touch(InputEvent::Type::PointerDown, 2, {500, 500}));
    input.BeginFrame();
    // The takeover is a new press although finger 1 never lifted, so the tap reaches whatever lies
    // under finger 2.
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_EQ(input.PointerPosition(), (Vec2{500, 500}));
    input.Feed(Touch(InputEvent::Type::PointerMove, 1, {120, 100}));  // the resting thumb is forgotten
    // The lifting of a finger that lost the pointer must not release it for the finger that holds
    // it now.
    input.Feed(Touch(InputEvent::Type::PointerUp, 1, {120, 100}));
    input.Feed(Touch(InputEvent::Type::PointerMove, 2, {600, 600}));
    input.BeginFrame();
    EXPECT_EQ(input.PointerPosition(), (Vec2{600, 600}));
    EXPECT_FALSE(input.PointerReleased());
    EXPECT_TRUE(input.PointerHeld());
    input.Feed(Touch(InputEvent::Type::PointerUp, 2, {600, 600}));
    input.BeginFrame();
    EXPECT_TRUE(input.PointerReleased());
    input.Feed(Touch(InputEvent::Type::PointerDown, 3, {700, 700}));  // and the next finger after it
    input.BeginFrame();
    EXPECT_TRUE(input.PointerPressed());
}

// A finger that drags (the snake, the brush, a rub) keeps the pointer against a stray touch.
TEST(InputState, WithMultiTouchOffADraggingFingerKeepsThePointer) {
    InputState input;
    input.SetMultiTouch(false);
    input.Feed(Touch(InputEvent::Type::PointerDown, 1, {100, 100}));
    // The 100-unit move before the second touch makes this a drag; the finger in the test above
    // had not moved when it lost the pointer.
    input.Feed(Touch(InputEvent::Type::PointerMove, 1, {200, 100}));
    input.BeginFrame();
    input.Feed(Touch(InputEvent::Type::PointerDown, 2, {500, 500}));
    input.Feed(Touch(InputEvent::Type::PointerUp, 2, {500, 500}));
    input.Feed(Touch(InputEvent::Type::PointerMove, 1, {250, 100}));
    input.BeginFrame();
    EXPECT_FALSE(input.PointerPressed());
    EXPECT_FALSE(input.PointerReleased());
    EXPECT_EQ(input.PointerPosition(), (Vec2{250, 100}));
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
    // Up and down within the same frame still make a new press, because the release clears the
    // held state that marks repeats.
    input.Feed(KeyEvent(InputEvent::Type::KeyDown, Key::Escape));
    input.BeginFrame();
    EXPECT_TRUE(input.KeyPressed(Key::Escape));
}

TEST(InputState, BackOffersOfAFrameAnswerUntilTheNextFrameWithUpdates) {
    InputState input;
    EXPECT_FALSE(input.BackStaysInside());
    input.BeginFrame();
    // Offers are collected while the frame updates, and EndUpdates publishes them as the answer.
    // BeginFrame alone does not touch the answer, which is why it survives a paused frame.
    input.OfferBack();
    EXPECT_FALSE(input.BackStaysInside()) << "the frame's updates are not over yet";
    input.EndUpdates();
    EXPECT_TRUE(input.BackStaysInside());
    input.BeginFrame();  // a paused frame: no updates, the answer stands
    EXPECT_TRUE(input.BackStaysInside());
    input.EndUpdates();  // a frame where no screen offered
    EXPECT_FALSE(input.BackStaysInside());
}

TEST(InputState, SteeringIsTheStickWithItsStrengthElseTheArrowsHeld) {
    InputState input;
    EXPECT_EQ(input.Steering(), (Vec2{0, 0}));
    input.Feed(KeyEvent(InputEvent::Type::KeyDown, Key::Right));
    input.Feed(KeyEvent(InputEvent::Type::KeyDown, Key::Up));
    input.BeginFrame();
    const Vec2 diagonal = input.Steering();
    // Right and up together give (1, -1), scaled to length 1 so that diagonals are no faster than
    // straight lines: 1 / sqrt(2) is about 0.7071.
    EXPECT_NEAR(diagonal.x, 0.7071f, 1e-3f);
    EXPECT_NEAR(diagonal.y, -0.7071f, 1e-3f);  // screen axes: up is negative

    // The arrow keys were never released, so this also checks that the stick wins over held keys.
    InputEvent stick;
    stick.type = InputEvent::Type::Stick;
    stick.position = {-0.4f, 0};
    input.Feed(stick);
    input.BeginFrame();
    EXPECT_EQ(input.Steering(), (Vec2{-0.4f, 0})) << "a half push steers at half strength, over the keys";

    input.TakeKeys(true);
    EXPECT_EQ(input.Steering(), (Vec2{0, 0})) << "a modal question in front takes the steering too";
}

TEST(InputState, ThePadCountsAsThePadAndAPressAsThePointer) {
    InputState input;
    InputEvent pad = KeyEvent(InputEvent::Type::KeyDown, Key::Return);
    // The event is otherwise an ordinary key press; only this flag makes it count as the pad.
    pad.fromPad = true;
    input.Feed(pad);
    input.BeginFrame();
    EXPECT_EQ(input.LastDevice(), InputDevice::Pad);
    input.Feed(KeyEvent(InputEvent::Type::KeyDown, Key::Left));
    input.BeginFrame();
    EXPECT_EQ(input.LastDevice(), InputDevice::Keys);
    // The last device follows the latest input, so a single press is enough to switch it from the
    // keys to the pointer.
    input.Feed(Touch(InputEvent::Type::PointerDown, -1, {1, 1}));
    input.BeginFrame();
    EXPECT_EQ(input.LastDevice(), InputDevice::Pointer);
}

}  // namespace
