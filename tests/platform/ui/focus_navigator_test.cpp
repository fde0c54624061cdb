// The focus navigator on a small screen of buttons: order, arrows, presses, what it must not
// reach (covered, switched off, a list's catcher), the ring's rectangle, and scanning.
#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/focus_ring.h"
#include "platform/ui/focusable.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "test_app.h"

using namespace engine;

namespace {

// A test application with one canvas and a focus navigator, plus helpers to place buttons and
// press keys. The order of the members matters: MakeCanvas uses `world`, which in turn comes from
// `app`, so both must be initialised before `canvas`.
class FocusTest : public ::testing::Test {
protected:
    std::unique_ptr<Application> app = testing_support::MakeTestApp();
    World& world = app->GetWorld();
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    FocusNavigator& focus = world.CreateObject("FocusNavigator").AddComponent<FocusNavigator>();

    // A canvas with a higher order lies in front, which is how the popups below, at 10, cover the
    // main canvas at 0.
    SceneObject& MakeCanvas(const std::string& name, int order) {
        SceneObject& c = world.CreateObject(name);
        c.AddComponent<RectTransform>();
        c.AddComponent<Canvas>().sortingOrder = order;
        return c;
    }
    /// A 200 x 200 button centred at a canvas point (from the bottom left), counting its clicks.
    Button& MakeButton(SceneObject& parent, const std::string& name, Vec2 at, int* clicks = nullptr) {
        SceneObject& o = parent.CreateChild(name);
        o.AddComponent<RectTransform>().Place({0, 0}, at, {200, 200});
        auto& image = o.AddComponent<Image>();
        auto& button = o.AddComponent<Button>();
        button.targetGraphic = Ref<Graphic>(&image);
        // The counter is kept by pointer, so it must outlive every click on the button.
        if (clicks) button.onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
    // Feeds the press and the release together and then runs one frame, so the navigator has to
    // notice a key that is already up again by the time the frame looks at it.
    void Key(engine::Key key, bool fromPad = false) {
        InputEvent down;
        down.type = InputEvent::Type::KeyDown;
        down.key = key;
        down.fromPad = fromPad;
        app->Input().Feed(down);
        InputEvent up = down;
        up.type = InputEvent::Type::KeyUp;
        app->Input().Feed(up);
        app->RunFrame();
    }
    std::string FocusedName() const { return focus.Focused() ? focus.Focused()->Name() : "(none)"; }
    // Relies on the ring being the first child of the navigator's own object.
    SceneObject& RingObject() const { return focus.Owner().Child(0); }  // "FocusRing"
};

// The buttons are made out of order, and those of the top row differ in height by up to 40, so
// neither creation order nor exact height can give the expected result.
TEST_F(FocusTest, TabGoesInReadingOrderAndArrowsGoToTheNearestThatWay) {
    // Two rows: A B C on top, D E below (canvas y is up).
    MakeButton(canvas, "C", {1500, 800});
    MakeButton(canvas, "A", {300, 820});
    MakeButton(canvas, "B", {800, 780});
    MakeButton(canvas, "E", {1500, 300});
    MakeButton(canvas, "D", {300, 300});
    app->RunFrame();

    std::vector<std::string> order;
    for (SceneObject* o : focus.FocusOrder()) order.push_back(o->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C", "D", "E"}));

    Key(Key::Tab);  // the first key only shows where the focus starts: the middle of the screen
    EXPECT_EQ(FocusedName(), "B");
    // Each move starts where the one before it landed. From B at x 800, Down picks D, 500 to the
    // side, over E, 700 to the side. Tab wraps from E to A, and Left from A finds nothing on that
    // side and steps back in order to E.
    const struct {
        engine::Key key;
        const char* lands;
    } moves[] = {
        {Key::Tab, "C"},  {Key::Tab, "D"}, {Key::Right, "E"}, {Key::Up, "C"},  {Key::Left, "B"},
        {Key::Down, "D"}, {Key::Tab, "E"}, {Key::Tab, "A"},   {Key::Left, "E"}};  // none that way: back in order
    for (const auto& m : moves) {
        Key(m.key);
        EXPECT_EQ(FocusedName(), m.lands) << "after key " << int(m.key);
    }
}

TEST_F(FocusTest, TheRingShowsAroundTheFocusOnlyOnceAKeyIsUsedAndGoesWithThePointer) {
    MakeButton(canvas, "Only", {960, 540});
    app->RunFrame();
    EXPECT_FALSE(RingObject().ActiveSelf());

    Key(Key::Down);
    ASSERT_TRUE(RingObject().ActiveSelf());
    // The ring must cover exactly the screen rectangle of the focused control.
    EXPECT_EQ(app->ScreenRectOf(RingObject()), app->ScreenRectOf(*focus.Focused()));
    EXPECT_EQ(app->Input().LastDevice(), InputDevice::Keys);

    InputEvent tap;
    tap.type = InputEvent::Type::PointerDown;
    // Near a corner and away from the button, so the ring goes because the pointer was used and
    // not because something was pressed.
    tap.position = {5, 5};
    app->Input().Feed(tap);
    app->RunFrame();
    EXPECT_FALSE(RingObject().ActiveSelf());
    EXPECT_EQ(app->Input().LastDevice(), InputDevice::Pointer);
}

TEST_F(FocusTest, EnterAndSpacePressTheFocusAsATapWouldAndThePadCountsAsAPad) {
    int clicks = 0;
    MakeButton(canvas, "Go", {960, 540}, &clicks);
    app->RunFrame();
    Key(Key::Return);  // shows the focus, presses nothing
    EXPECT_EQ(clicks, 0);
    Key(Key::Return);
    Key(Key::Space);
    EXPECT_EQ(clicks, 2);
    // The same key marked as coming from a pad: it presses just the same, but the last device
    // becomes the pad.
    Key(Key::Return, true);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(app->Input().LastDevice(), InputDevice::Pad);
}

// Each button but two fails for its own reason: not interactable, inactive, moved off the screen,
// or lying under the popup's shade.
TEST_F(FocusTest, WhatATapCouldNotReachIsLeftOut) {
    MakeButton(canvas, "Open", {300, 540});
    MakeButton(canvas, "Off", {900, 540}).interactable = false;
    MakeButton(canvas, "Hidden", {1500, 540}).Owner().SetActive(false);
    // Placed on the screen first and then moved to x 5000, so it is active and interactable but
    // out of sight.
    MakeButton(canvas, "Gone", {1500, 200}).Owner().GetComponent<RectTransform>()->SetAnchoredPosition({5000, 200});
    // A popup over the right half: its shade catches the pointer, its own button is reachable.
    SceneObject& popup = MakeCanvas("Popup", 10);
    MakeButton(canvas, "Covered", {1500, 900});
    SceneObject& shade = popup.CreateChild("Shade");
    // Centred at x 1440 and 960 wide, the shade spans x 960 to 1920. That covers "Covered" at 1500
    // and leaves "Open" at 300 free.
    shade.AddComponent<RectTransform>().Place({0, 0}, {1440, 540}, {960, 1080});
    shade.AddComponent<Image>();
    // Added after the shade on the same canvas, so it lies in front of it and can still be
    // reached.
    MakeButton(popup, "Close", {1400, 540});
    app->RunFrame();

    std::vector<std::string> order;
    for (SceneObject* o : focus.FocusOrder()) order.push_back(o->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Open", "Close"}));
}

TEST_F(FocusTest, AControlACoveringPopupTookGetsTheFocusBackWhenThePopupGoes) {
    MakeButton(canvas, "Settings", {300, 300});
    MakeButton(canvas, "Play", {960, 540});
    app->RunFrame();
    // Tab shows the focus on "Play" in the middle, and Left then moves it to "Settings". Ending on
    // a control that is not the starting one matters: its return later proves that it was
    // remembered.
    Key(Key::Tab);
    Key(Key::Left);
    ASSERT_EQ(FocusedName(), "Settings");

    SceneObject& popup = MakeCanvas("Popup", 10);
    SceneObject& shade = popup.CreateChild("Shade");
    // The shade fills the whole canvas, so nothing beneath it can be reached and the focus has to
    // leave "Settings".
    shade.AddComponent<RectTransform>().Stretch();
    shade.AddComponent<Image>();
    MakeButton(popup, "Back", {1700, 900});
    // No key is pressed: the navigator must move the focus by itself within these 60 frames, a
    // little under a second.
    testing_support::RunFrames(*app, 60);
    EXPECT_EQ(FocusedName(), "Back");

    world.Destroy(popup);
    testing_support::RunFrames(*app, 60);
    EXPECT_EQ(FocusedName(), "Settings");
}

TEST_F(FocusTest, ASliderTakesLeftAndRightAndAnOpenListItsOptionsButNotItsCatcher) {
    SceneObject& s = canvas.CreateChild("Volume");
    s.AddComponent<RectTransform>().Place({0, 0}, {960, 700}, {600, 100});
    s.AddComponent<Image>();
    Slider& slider = s.AddComponent<Slider>();
    slider.SetValueWithoutNotify(0.5f);
    SceneObject& d = canvas.CreateChild("Size");
    d.AddComponent<RectTransform>().Place({0, 0}, {960, 400}, {600, 100});
    d.AddComponent<Image>();
    Dropdown& dropdown = d.AddComponent<Dropdown>();
    dropdown.options = {"one", "two"};
    app->RunFrame();

    // The first key only shows the focus; the second moves it up to the slider.
    Key(Key::Up);
    Key(Key::Up);
    ASSERT_EQ(FocusedName(), "Volume");
    // On a slider, Left and Right change the value by 0.1 a press instead of moving the focus: 0.5
    // goes to 0.6, then two steps back to 0.4.
    Key(Key::Right);
    EXPECT_NEAR(slider.Value(), 0.6f, 1e-5f);
    Key(Key::Left);
    Key(Key::Left);
    EXPECT_NEAR(slider.Value(), 0.4f, 1e-5f);
    Key(Key::Return);  // a press would jump the knob to the middle
    EXPECT_NEAR(slider.Value(), 0.4f, 1e-5f);

    Key(Key::Down);
    ASSERT_EQ(FocusedName(), "Size");
    Key(Key::Return);
    ASSERT_TRUE(dropdown.IsOpen());
    // Gives the opened list 40 frames to settle before its options are looked at.
    testing_support::RunFrames(*app, 40);
    std::vector<std::string> order;
    // With the list open, the slider and the dropdown itself must also be missing from the order,
    // since only two entries are allowed.
    for (SceneObject* o : focus.FocusOrder()) order.push_back(o->Name());
    EXPECT_EQ(order.size(), 2u) << "the two options, not the catcher behind them";
    // Moves from the first option to the second, so the press that follows picks index 1 and
    // closes the list.
    Key(Key::Down);
    Key(Key::Return);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 1);
}

TEST_F(FocusTest, KeysThePlayTakesAreLeftToItAndFocusableObjectsArePressedLikeTaps) {
    int taps = 0;
    SceneObject& turtle = canvas.CreateChild("Turtle");
    turtle.AddComponent<RectTransform>().Place({0, 0}, {960, 540}, {200, 200});
    turtle.AddComponent<Image>();
    turtle.AddComponent<Focusable>();
    // The object has no Button; a press from the keyboard has to arrive as a pointer-down event,
    // just as a finger's would.
    turtle.AddComponent<PointerEvents>().onDown = [&](const PointerEvent&) { ++taps; };
    MakeButton(canvas, "Home", {1700, 900});
    app->RunFrame();
    // The first press only shows the focus and the second one taps, which is why `taps` is 1 after
    // two keys.
    Key(Key::Return);
    Key(Key::Return);
    EXPECT_EQ(FocusedName(), "Turtle");
    EXPECT_EQ(taps, 1);

    // The component on an active object is enough to keep the arrows from the focus, while Tab
    // goes on working.
    KeysTaken& taken = world.CreateObject("Play").AddComponent<KeysTaken>();
    Key(Key::Right);
    EXPECT_EQ(FocusedName(), "Turtle") << "the arrows are the play's";
    Key(Key::Tab);
    EXPECT_EQ(FocusedName(), "Home") << "Tab still moves";
    taken.press = true;
    // With two controls, Tab brings the focus from "Home" back to "Turtle". The press that follows
    // would raise `taps` to 2 if the play had not taken it.
    Key(Key::Tab);
    Key(Key::Return);
    EXPECT_EQ(taps, 1) << "the switch is the play's";
}

TEST_F(FocusTest, AShortcutPressesItsObjectAndKeepsItsKeyFromTheFocus) {
    int left = 0, right = 0;
    MakeButton(canvas, "Left", {300, 540}, &left).Owner().AddComponent<KeyShortcut>().key = Key::Left;
    MakeButton(canvas, "Right", {1600, 540}, &right);
    // Shares the counter of "Right", so the final 0 shows that neither of the two was pressed.
    SceneObject& off = MakeButton(canvas, "Off", {960, 900}, &right).Owner();
    off.AddComponent<KeyShortcut>().key = Key::Digit1;
    off.SetActive(false);
    app->RunFrame();
    // Only shows the focus. "Right" is 640 from the middle and "Left" 660, so it starts on
    // "Right", and the shortcut key then has somewhere to move it from if it were not kept back.
    Key(Key::Right);
    ASSERT_EQ(FocusedName(), "Right");
    Key(Key::Left);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(FocusedName(), "Right") << "Left was the shortcut's";
    Key(Key::Digit1);
    EXPECT_EQ(right, 0) << "an inactive shortcut presses nothing";
}

TEST_F(FocusTest, ScanningStepsByItselfAtItsPaceWithinItsRange) {
    MakeButton(canvas, "A", {300, 540});
    MakeButton(canvas, "B", {960, 540});
    MakeButton(canvas, "C", {1600, 540});
    app->RunFrame();
    // 0.1 s lies below the allowed range and is raised to the shortest pace.
    focus.SetScanning(true, 0.1f);
    EXPECT_FLOAT_EQ(focus.ScanSeconds(), FocusNavigator::MIN_SCAN_SECONDS);
    focus.SetScanning(true, 2);
    std::vector<std::string> seen;
    // Each turn lasts one scanning step. The first shows the starting control in the middle, B,
    // the second goes on to C, and the third wraps round to A.
    for (int i = 0; i < 3; ++i) {
        testing_support::RunFrames(*app, 128);  // 2 s at 1/64 s
        seen.push_back(FocusedName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_TRUE(RingObject().ActiveSelf()) << "a scanning ring shows without a key";
}

}  // namespace
