// A frame is drawn exactly when something visible changed: every kind of change is drawn (and
// drawn right: the redrawn damage gives the pixels a whole redraw would), a still scene is not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/render/backend/render_device.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "test_app.h"

using namespace engine;

namespace {

// A power of two, so sums of frame times stay exact: 0.25 s is 16 frames and one second is 64.
constexpr float FRAME = 1.0f / 64;

// Tells from the device's skipped flag whether a frame was drawn. Members are public because the
// functions and lambdas in VisibleChange reach into them from outside the class.
class RedrawTracking : public ::testing::Test {
public:
    void SetUp() override {
        // Has to succeed before Device() is called, since that dereferences the device.
        ASSERT_TRUE(app->GetGraphics().Open({.headless = true, .width = 320, .height = 180}));
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        panel.AddComponent<RectTransform>().Place({0, 0}, {400, 300}, {600, 400});
        panelImage.color = {0.2f, 0.6f, 0.3f, 1};
        label.AddComponent<RectTransform>().Place({0, 0}, {1200, 700}, {600, 200});
        labelText.text = "Zoo";
    }

    RenderDevice& Device() { return *app->GetGraphics().Device(); }
    /// Runs one frame and draws it; true when it was drawn rather than skipped as unchanged.
    bool Drew() {
        app->RunFrame(FRAME);
        app->GetGraphics().DrawFrame();
        return !Device().Stats().skipped;
    }
    /// Frames until nothing is left to draw (pictures loaded, tweens ended).
    void Settle() {
        // A drawn frame starts a new round, and only two skipped frames in a row count as still.
        // That allows 200 to 400 frames, over three seconds of scene time, against the 16 frames
        // of the tween below. Finishing loads first keeps a picture still on its way from passing
        // for stillness.
        for (int i = 0; i < 200; ++i) {
            app->GetGraphics().Sprites().FinishLoads();
            if (!Drew() && !Drew()) return;
        }
        FAIL() << "the scene never stood still";
    }
    /// The frame on screen equals the same frame drawn whole.
    void ExpectSameAsWholeRedraw(const std::string& what) {
        // Read before Invalidate makes the next draw a whole one. No RunFrame comes between the
        // two readings, so both show the same scene state and a difference points at the partial
        // drawing.
        const PixelImage incremental = Device().ReadFrame();
        Device().Invalidate();
        app->GetGraphics().DrawFrame();
        EXPECT_TRUE(incremental == Device().ReadFrame()) << what << ": the damage was drawn wrong";
    }

    // Declared first because the initialisers run in declaration order and each one below builds
    // on a member above it.
    std::unique_ptr<Application> app = testing_support::MakeTestApp();
    SceneObject& canvas = app->GetWorld().CreateObject("Canvas");
    SceneObject& panel = canvas.CreateChild("Panel");
    Image& panelImage = panel.AddComponent<Image>();
    SceneObject& label = canvas.CreateChild("Label");
    Text& labelText = label.AddComponent<Text>();
};

TEST_F(RedrawTracking, AStillSceneIsDrawnOnceAndThenNotAgain) {
    EXPECT_TRUE(Drew());
    Settle();
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(Drew()) << "frame " << i;
}

// The change is a plain function pointer, so its lambdas cannot capture; what they need comes
// through the fixture argument.
struct VisibleChange {
    const char* name;
    void (*change)(RedrawTracking&);
};

class EveryVisibleChange : public RedrawTracking, public ::testing::WithParamInterface<VisibleChange> {};

TEST_P(EveryVisibleChange, IsDrawnRightAndThenTheSceneIsStillAgain) {
    // Without this, the drawing of the scene's first frames would pass for the effect of the
    // change.
    Settle();
    GetParam().change(*this);
    EXPECT_TRUE(Drew()) << "not drawn";
    ExpectSameAsWholeRedraw(GetParam().name);
    Settle();
    EXPECT_FALSE(Drew());
}

void Hover(RedrawTracking& t) {
    auto& button = t.panel.AddComponent<Button>();
    button.targetGraphic = Ref<Graphic>(&t.panelImage);
    button.colors.highlighted = {0.5f, 0.5f, 0.5f, 1};
    // Adding the button may itself cause a draw, so that is used up before the pointer moves.
    t.Settle();
    InputEvent move;
    move.type = InputEvent::Type::PointerMove;
    move.position = t.app->GetGraphics().GetViewport().CanvasToScreen({700, 500});
    t.app->Input().Feed(move);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, EveryVisibleChange,
    ::testing::Values(VisibleChange{"TweenOnAColour",
                                    [](RedrawTracking& t) {
                                        t.app->Tweens().Value(&t.panel, t.panelImage.color, Color{0.9f, 0.2f, 0.2f, 1},
                                                              0.25f, [&t](Color c) { t.panelImage.color = c; });
                                    }},
                      VisibleChange{"TextChange", [](RedrawTracking& t) { t.labelText.text = "Zebra"; }},
                      VisibleChange{"ObjectMoved",
                                    [](RedrawTracking& t) {
                                        // Shifts the panel by (100, 50) at the same size, so old
                                        // and new areas overlap: both the strip it leaves and the
                                        // one it enters must be redrawn.
                                        t.panel.GetComponent<RectTransform>()->Place({0, 0}, {500, 350}, {600, 400});
                                    }},
                      VisibleChange{"ObjectAppeared",
                                    [](RedrawTracking& t) {
                                        SceneObject& dot = t.canvas.CreateChild("Dot");
                                        dot.AddComponent<RectTransform>().Place({0, 0}, {1500, 200}, {100, 100});
                                        dot.AddComponent<Image>().color = {1, 1, 0, 1};
                                    }},
                      VisibleChange{"ObjectHidden", [](RedrawTracking& t) { t.label.SetActive(false); }},
                      VisibleChange{"Hover", Hover},
                      VisibleChange{"Expose", [](RedrawTracking& t) { t.app->GetGraphics().Invalidate(); }},
                      VisibleChange{"Resize", [](RedrawTracking& t) { t.Device().SetResolution(400, 200, false); }}),
    [](const ::testing::TestParamInfo<VisibleChange>& info) { return std::string(info.param.name); });

TEST_F(RedrawTracking, AFrameAnimationIsDrawnOnlyWhenItsFrameChanges) {
    Sprite first = app->GetGraphics().Sprites().Get("ui/arrow_left");
    Sprite second = app->GetGraphics().Sprites().Get("ui/arrow_right");
    Image& badge = label.AddComponent<Image>();
    badge.sprite = first;
    Animator& animator = canvas.AddComponent<Animator>();
    // Each picture is held for 0.25 s, or 16 frames, so the 64 frames counted below hold four
    // switches. The path "Label" leads to the object that carries the badge.
    animator.AddState("Idle", AnimationClip::Looping(0.5f).ImageSprite("Label", {{0, first}, {0.25f, second}}));
    // The results of these three draws are dropped: the first showing and the arrival of the
    // pictures must not count as steps.
    Drew();
    app->GetGraphics().Sprites().FinishLoads();
    Drew();
    Drew();
    int drawn = 0;
    for (int i = 0; i < 64; ++i) drawn += Drew();  // one second: four frames of the animation
    // One draw per switch is the least; two more are tolerated, while drawing on every frame would
    // give 64.
    EXPECT_GE(drawn, 4);
    EXPECT_LE(drawn, 6) << "frames between the animation's steps must not be drawn";
}

}  // namespace
