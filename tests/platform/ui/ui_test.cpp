/*
 * Feeds pointer events into a test application, runs frames and checks which widget reacted and
 * where rectangles ended up. The fixture owns the application and a canvas of sorting order 0, on
 * which tests place controls in canvas units, y upwards. Feed turns such a point into the screen
 * position an input event carries, and the results of input are read after app->RunFrame(). Layout
 * and values set from code are also checked directly, with no frame in between.
 */
#include <gtest/gtest.h>

#include "platform/app/object_query.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/render/graphics.h"
#include "platform/render/viewport.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_group.h"
#include "test_app.h"

using namespace engine;

namespace {

// Members are initialised in the order declared: the application, the world reference taken from
// it, then the canvas, which MakeCanvas creates through world. Another order would use an unbound
// reference.
class UiTest : public ::testing::Test {
protected:
    std::unique_ptr<Application> app = testing_support::MakeTestApp();
    World& world = app->GetWorld();
    SceneObject& canvas = MakeCanvas("Canvas", 0);

    SceneObject& MakeCanvas(const std::string& name, int order) {
        SceneObject& c = world.CreateObject(name);
        c.AddComponent<RectTransform>();
        c.AddComponent<Canvas>().sortingOrder = order;
        return c;
    }
    /// A button of 200 x 200 reference pixels centred at a canvas point, counting its clicks.
    Button& MakeButton(SceneObject& parent, const std::string& name, Vec2 at, int& clicks) {
        SceneObject& o = parent.CreateChild(name);
        // Anchor {0, 0} is the parent's lower left corner, so under a canvas the offset is a plain
        // canvas point: at {500, 500} the button covers 400 to 600 on both axes.
        o.AddComponent<RectTransform>().Place({0, 0}, at, {200, 200});
        auto& image = o.AddComponent<Image>();
        auto& button = o.AddComponent<Button>();
        button.targetGraphic = Ref<Graphic>(&image);
        // The listener holds a reference to the caller's counter, so the counter must outlive each
        // frame that can deliver a click.
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
    Vec2 Screen(Vec2 canvasPoint) const { return app->GetGraphics().GetViewport().CanvasToScreen(canvasPoint); }
    void Feed(InputEvent::Type type, Vec2 canvasPoint) {
        InputEvent e;
        e.type = type;
        e.position = Screen(canvasPoint);
        app->Input().Feed(e);
    }
    // Move and press go into one frame and the release into the next, so a click costs two frames
    // and is held in between.
    void Click(Vec2 canvasPoint) {
        Feed(InputEvent::Type::PointerMove, canvasPoint);
        Feed(InputEvent::Type::PointerDown, canvasPoint);
        app->RunFrame();
        Feed(InputEvent::Type::PointerUp, canvasPoint);
        app->RunFrame();
    }
};

// Lower covers x 400 to 600 and Upper 450 to 650, so x = 540 lies in both. The counters run on
// through the three clicks, so an unchanged one shows that its button stayed silent.
TEST_F(UiTest, TopmostElementTakesTheClickAndBlockingGroupsDecide) {
    int lower = 0, upper = 0;
    MakeButton(canvas, "Lower", {500, 500}, lower);
    Button& top = MakeButton(canvas, "Upper", {550, 500}, upper);  // later sibling: drawn on top
    app->RunFrame();

    Click({540, 500});  // where both overlap
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 0);

    // A group that does not block lets the pointer through to what lies below.
    auto& group = top.Owner().AddComponent<UiGroup>();
    group.blocksPointer = false;
    Click({540, 500});
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 1);

    // A group that blocks but is not interactable swallows the click without acting.
    group.blocksPointer = true;
    // With blocking back on, Upper is hit again, yet neither counter moves: taking the pointer and
    // acting on it are separate decisions.
    group.interactable = false;
    Click({540, 500});
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 1);
}

// The base button is made last and covers the same square, so ranking the buttons by creation
// would give it the click; sorting order 10 against 0 decides instead.
TEST_F(UiTest, HigherCanvasIsOnTopWhateverTheCreationOrder) {
    int below = 0, above = 0;
    SceneObject& overlay = MakeCanvas("Overlay", 10);
    MakeButton(overlay, "OverlayButton", {500, 500}, above);
    MakeButton(canvas, "BaseButton", {500, 500}, below);
    app->RunFrame();
    Click({500, 500});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
}

TEST_F(UiTest, NestedCanvasShowsAboveLaterSiblingsOfItsParent) {
    int popupClicks = 0, siblingClicks = 0, ownerClicks = 0;
    Button& owner = MakeButton(canvas, "Launcher", {500, 500}, ownerClicks);
    SceneObject& popup = owner.Owner().CreateChild("Popup");
    auto& popupRect = popup.AddComponent<RectTransform>();
    // The launcher's top middle is (500, 600), so the offset of 100 puts the popup's centre at
    // (500, 700) and its rectangle at {400, 600, 200, 200}.
    popupRect.Place({0.5f, 1}, {0, 100}, {200, 200});  // stands above its launcher
    popup.AddComponent<Canvas>().sortingOrder = 10;
    // This offset counts from the popup's corner, (400, 600), so the bubble covers the very square
    // that NextLauncher takes below.
    MakeButton(popup, "Bubble", {100, 100}, popupClicks);
    MakeButton(canvas, "NextLauncher", {500, 700}, siblingClicks);  // drawn after the launcher
    app->RunFrame();
    EXPECT_EQ(popupRect.CanvasRect(), (Rect{400, 600, 200, 200}));
    Click({500, 700});
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(siblingClicks, 0);
    EXPECT_EQ(ownerClicks, 0);
}

TEST_F(UiTest, ClickNeedsTheReleaseOverThePressedElement) {
    int clicks = 0;
    MakeButton(canvas, "B", {500, 500}, clicks);
    app->RunFrame();
    Feed(InputEvent::Type::PointerDown, {500, 500});
    app->RunFrame();
    // Move and release reach the same frame, so the pointer is already over an empty spot when the
    // press ends.
    Feed(InputEvent::Type::PointerMove, {1500, 900});
    Feed(InputEvent::Type::PointerUp, {1500, 900});
    app->RunFrame();
    EXPECT_EQ(clicks, 0);
}

// A thumb holding a tablet rests on one button while a finger taps another: the tap counts, and
// the button under the thumb is let go (no longer pressed), never clicked.
TEST_F(UiTest, AFingerTakingOverAHeldPressClicksWhereItTaps) {
    // With multi-touch off, the second finger takes the pointer over from the first instead of
    // acting beside it.
    app->Input().SetMultiTouch(false);
    int thumbClicks = 0, tapClicks = 0;
    Button& thumb = MakeButton(canvas, "Thumb", {150, 540}, thumbClicks);
    MakeButton(canvas, "Tapped", {960, 540}, tapClicks);
    app->RunFrame();
    const auto touch = [&](InputEvent::Type type, int finger, Vec2 at) {
        InputEvent e;
        e.type = type;
        e.touchId = finger;
        e.position = Screen(at);
        app->Input().Feed(e);
    };
    touch(InputEvent::Type::PointerDown, 1, {150, 540});
    app->RunFrame();
    EXPECT_EQ(thumb.CurrentState(), Selectable::State::Pressed);
    touch(InputEvent::Type::PointerDown, 2, {960, 540});
    app->RunFrame();
    touch(InputEvent::Type::PointerUp, 2, {960, 540});
    app->RunFrame();
    // The thumb lifts right over the button it first pressed, which would pass for a complete
    // click had the takeover not ended that press.
    touch(InputEvent::Type::PointerUp, 1, {150, 540});
    app->RunFrame();
    EXPECT_EQ(tapClicks, 1);
    EXPECT_EQ(thumbClicks, 0);
    EXPECT_NE(thumb.CurrentState(), Selectable::State::Pressed);
}

TEST_F(UiTest, InactiveAndDisabledButtonsIgnoreThePointer) {
    int clicks = 0;
    Button& button = MakeButton(canvas, "B", {500, 500}, clicks);
    app->RunFrame();
    button.interactable = false;
    Click({500, 500});
    button.interactable = true;
    button.Owner().SetActive(false);
    Click({500, 500});
    EXPECT_EQ(clicks, 0);
    // The last click shows that both states can be undone, and that the zero above came from them
    // and not from a missed position.
    button.Owner().SetActive(true);
    Click({500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, PointerEventsBindingSeesEnterExitAndDrag) {
    SceneObject& pad = canvas.CreateChild("Pad");
    pad.AddComponent<RectTransform>().Place({0, 0}, {500, 500}, {300, 300});
    pad.AddComponent<Image>();
    auto& events = pad.AddComponent<PointerEvents>();
    std::vector<std::string> seen;
    events.onEnter = [&](const PointerEvent&) { seen.push_back("enter"); };
    events.onExit = [&](const PointerEvent&) { seen.push_back("exit"); };
    events.onDrag = [&](const PointerEvent&) { seen.push_back("drag"); };
    app->RunFrame();
    Feed(InputEvent::Type::PointerMove, {500, 500});
    app->RunFrame();
    Feed(InputEvent::Type::PointerDown, {500, 500});
    app->RunFrame();
    Feed(InputEvent::Type::PointerMove, {520, 500});
    app->RunFrame();
    Feed(InputEvent::Type::PointerMove, {1800, 100});  // dragging out still drags
    app->RunFrame();
    Feed(InputEvent::Type::PointerUp, {1800, 100});
    app->RunFrame();
    // Press and release add nothing to the list. In the frame that leaves the pad (350 to 650 on
    // both axes) the exit comes before the drag, which still goes to the pad because it holds the
    // press.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "drag", "exit", "drag"}));
}

TEST_F(UiTest, ControlsSetWithoutNotifyStayQuiet) {
    SceneObject& host = canvas.CreateChild("Controls");
    host.AddComponent<RectTransform>();
    auto& slider = host.AddComponent<Slider>();
    auto& toggle = host.CreateChild("T").AddComponent<Toggle>();
    auto& dropdown = host.CreateChild("D").AddComponent<Dropdown>();
    dropdown.options = {"a", "b", "c"};
    int notices = 0;
    slider.onValueChanged.AddListener([&](float) { ++notices; });
    toggle.onValueChanged.AddListener([&](bool) { ++notices; });
    dropdown.onValueChanged.AddListener([&](int) { ++notices; });

    slider.SetValueWithoutNotify(0.5f);
    toggle.SetIsOnWithoutNotify(true);
    dropdown.SetValueWithoutNotify(2);
    EXPECT_EQ(notices, 0);
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(dropdown.Value(), 2);

    // Each new value differs from the one stored quietly above (0.5, true, 2), so each control
    // gives one notice, three in all.
    slider.SetValue(2.0f);  // clamped to the maximum
    toggle.SetIsOn(false);
    dropdown.SetValue(0);
    EXPECT_EQ(notices, 3);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    // The comparison is with the clamped value: 2.0 was stored as 1.0, so 1.0 changes nothing.
    slider.SetValue(1.0f);  // unchanged: no notice
    EXPECT_EQ(notices, 3);
}

TEST_F(UiTest, ToggleGroupKeepsOneOn) {
    SceneObject& host = canvas.CreateChild("Group");
    auto& group = host.AddComponent<ToggleGroup>();
    Toggle* toggles[3];
    for (int i = 0; i < 3; ++i) {
        toggles[i] = &host.CreateChild("T" + std::to_string(i)).AddComponent<Toggle>();
        toggles[i]->SetGroup(&group);
    }
    toggles[0]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    EXPECT_FALSE(toggles[0]->IsOn());
    ASSERT_EQ(group.ActiveToggles().size(), 1u);
    EXPECT_EQ(group.ActiveToggles()[0], toggles[2]);
}

TEST_F(UiTest, SliderFollowsTheDrag) {
    SceneObject& o = canvas.CreateChild("Volume");
    // Centred at x = 1000 and 800 wide, the slider runs from 600 to 1400, so its value is (x -
    // 600) / 800: 0.125 at 700 and 0.875 at 1300.
    o.AddComponent<RectTransform>().Place({0, 0}, {1000, 500}, {800, 60});
    o.AddComponent<Image>();
    auto& slider = o.AddComponent<Slider>();
    app->RunFrame();
    Feed(InputEvent::Type::PointerMove, {700, 500});  // left end is x = 600
    Feed(InputEvent::Type::PointerDown, {700, 500});
    app->RunFrame();
    EXPECT_NEAR(slider.Value(), 0.125f, 1e-3);
    Feed(InputEvent::Type::PointerMove, {1300, 500});
    app->RunFrame();
    EXPECT_NEAR(slider.Value(), 0.875f, 1e-3);
}

TEST_F(UiTest, DropdownListOpensOverEverythingAndPicks) {
    SceneObject& o = canvas.CreateChild("Resolution");
    // The control spans y 560 to 640 and the list starts at its lower edge, so the third row,
    // index 2, has its centre at 560 - 144 - 36 = 380.
    o.AddComponent<RectTransform>().Place({0, 0}, {960, 600}, {400, 80});
    o.AddComponent<Image>();
    auto& dropdown = o.AddComponent<Dropdown>();
    dropdown.options = {"800 x 600", "1280 x 720", "1920 x 1080"};
    int picked = -1;
    dropdown.onValueChanged.AddListener([&](int v) { picked = v; });
    app->RunFrame();
    Click({960, 600});
    ASSERT_TRUE(dropdown.IsOpen());
    // Rows hang below the control, 72 units each: the third row's centre.
    Click({960, 560 - 72 * 2 - 36});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(picked, 2);
    Click({960, 600});
    Click({100, 1000});  // outside the list: closes without a change
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 2);
}

TEST_F(UiTest, ADropdownShowingAnUnlistedValueTakesAnyPickAsAChange) {
    SceneObject& o = canvas.CreateChild("Resolution");
    o.AddComponent<RectTransform>().Place({0, 0}, {960, 600}, {400, 80});
    o.AddComponent<Image>();
    SceneObject& caption = o.CreateChild("Caption");
    caption.AddComponent<RectTransform>().Stretch();
    auto& text = caption.AddComponent<Text>();
    auto& dropdown = o.AddComponent<Dropdown>();
    dropdown.captionText = Ref<Text>(&text);
    dropdown.options = {"800 x 600", "1280 x 720"};
    int picked = -1;
    dropdown.onValueChanged.AddListener([&](int v) { picked = v; });

    // Text outside the options has no index, so the value becomes -1. That equals no option, so
    // picking index 0 afterwards counts as a change and gives a notice.
    dropdown.ShowUnlisted("1000 x 700");
    EXPECT_EQ(dropdown.Value(), -1);
    EXPECT_EQ(text.text, "1000 x 700");
    EXPECT_EQ(picked, -1) << "showing is not picking";
    dropdown.SetValue(0);  // the option that was shown before
    EXPECT_EQ(picked, 0);
    EXPECT_EQ(text.text, "800 x 600");
}

TEST_F(UiTest, ALongDropdownListFoldsIntoColumnsThatStayOnTheCanvas) {
    // Near the bottom right, as a settings panel puts its screen modes.
    struct Case {
        size_t options;
        float itemHeight;
    } cases[] = {{40, 72}, {200, 100}};
    // 40 rows of 72 need 2880 units and 200 rows of 100 need 20000, against a canvas height of
    // 1080, so one column holds neither. In the second case ten rows fit in a column, which makes
    // 20 columns of at most 96 units, far below the control's width of 640.
    for (const Case& c : cases) {
        SceneObject& o = canvas.CreateChild("Modes");
        o.AddComponent<RectTransform>().Place({0, 0}, {1500, 200}, {640, 110});
        o.AddComponent<Image>();
        auto& dropdown = o.AddComponent<Dropdown>();
        dropdown.itemHeight = c.itemHeight;
        for (size_t i = 0; i < c.options; ++i) dropdown.options.push_back("Mode " + std::to_string(i));
        app->RunFrame();
        Click({1500, 200});
        ASSERT_TRUE(dropdown.IsOpen());

        const Rect all{0, 0, Viewport::REFERENCE_WIDTH, Viewport::REFERENCE_HEIGHT};
        SceneObject* last = nullptr;
        for (size_t i = 0; i < c.options; ++i) {
            last = FindObjectByPath(*app, "DropdownList/Options/Item" + std::to_string(i));
            ASSERT_NE(last, nullptr);
            const Rect r = last->GetComponent<RectTransform>()->CanvasRect();
            ASSERT_TRUE(r.x >= all.x - 0.5f && r.y >= all.y - 0.5f && r.x + r.w <= all.w + 0.5f &&
                        r.y + r.h <= all.h + 0.5f)
                << c.options << " options: item " << i << " leaves the canvas";
        }
        Click(last->GetComponent<RectTransform>()->CanvasRect().Center());
        EXPECT_EQ(dropdown.Value(), static_cast<int>(c.options) - 1) << c.options << " options";
        // The next case puts its control at the same place under the same name, so this one has to
        // be gone first.
        world.Destroy(o);
        app->RunFrame();
    }
}

TEST_F(UiTest, RectLayoutAnchorsAndPivot) {
    SceneObject& panel = canvas.CreateChild("Panel");
    auto& rect = panel.AddComponent<RectTransform>();
    rect.Stretch(100, 50, 100, 50);
    EXPECT_EQ(rect.CanvasRect(), (Rect{100, 50, 1720, 980}));
    SceneObject& corner = panel.CreateChild("Corner");
    auto& c = corner.AddComponent<RectTransform>();
    c.anchorMin = c.anchorMax = {1, 1};
    c.pivot = {1, 1};
    c.sizeDelta = {200, 100};
    // The panel's upper right corner is (1820, 1030). With anchor and pivot both {1, 1}, the
    // child's own upper right corner lands at (1810, 1020), so its rectangle begins at (1610,
    // 920).
    c.SetAnchoredPosition({-10, -10});
    EXPECT_EQ(c.CanvasRect(), (Rect{1610, 920, 200, 100}));
    // At 1280 x 720 a reference pixel is 2/3 of a screen pixel, y flipped.
    const Rect screen = *c.ScreenRect();
    EXPECT_NEAR(screen.x, 1610 * 2.0f / 3, 1e-3);
    // Screen y runs downwards, so the rectangle's y is its top edge: 60 units below the canvas
    // top, or 40 pixels.
    EXPECT_NEAR(screen.y, (1080 - 1020) * 2.0f / 3, 1e-3);
}

}  // namespace
