// The first frames of a scene, as a window shows them: a scene built at the end of a frame is drawn
// as its start steps leave it, and it appears only once its pictures are in: until then the window
// keeps what it showed, the background of a new window or the scene before.
#include <gtest/gtest.h>

#include <string>

#include "platform/app/object_query.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/backend/render_device.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/pixel_image.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "test_app.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 64;
constexpr Color POPUP_RED{1, 0, 0, 1};

/// Put away by its own start step, as a menu's popups are: built open, hidden at Start.
class HiddenAtStart : public Component {
protected:
    void Start() override { Owner().SetActive(false); }
};

/// A canvas with `sprite` (empty: none) over its middle third and a red popup over the whole
/// canvas that its start step hides.
void BuildScene(World& world, const std::string& sprite) {
    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    if (!sprite.empty()) {
        SceneObject& picture = canvas.CreateChild("Picture");
        picture.AddComponent<RectTransform>().Place({0, 0}, {960, 540}, {640, 640});
        picture.AddComponent<Image>().sprite = world.App().GetGraphics().Sprites().Get(sprite);
    }
    SceneObject& popup = canvas.CreateChild("Popup");
    popup.AddComponent<RectTransform>().Place({0, 0}, {960, 540}, {1920, 1080});
    popup.AddComponent<Image>().color = POPUP_RED;
    popup.AddComponent<HiddenAtStart>();
}

class FirstFrames : public ::testing::Test {
protected:
    void SetUp() override {
        app->Scenes().Register("Bare", [](World& w) { BuildScene(w, ""); });
        app->Scenes().Register("Help", [](World& w) { BuildScene(w, "minigame/button_help"); });
        app->Scenes().Register("Home", [](World& w) { BuildScene(w, "minigame/button_home"); });
        ASSERT_TRUE(app->GetGraphics().Open({.headless = true, .width = 320, .height = 180}));
    }

    RenderDevice& Device() { return *app->GetGraphics().Device(); }
    /// One frame, drawn as a window draws it; true when a new picture reached the screen.
    bool Shown() {
        const auto before = Device().FramesShown();
        app->RunFrame(FRAME);
        app->GetGraphics().DrawFrame();
        return Device().FramesShown() > before;
    }
    Rgba8 Middle() { return Device().ReadFrame().At(160, 90); }
    Rgba8 Corner() { return Device().ReadFrame().At(4, 4); }
    static bool IsPopupRed(Rgba8 p) { return p.r > 200 && p.g < 60 && p.b < 60; }

    /// Loads scene `name` and runs frames until one is shown (at most `limit`); the frames it took.
    int LoadUntilShown(const std::string& name, int limit = 400) {
        app->Scenes().LoadScene(name);
        for (int frames = 1; frames <= limit; ++frames) {
            if (Shown()) return frames;
            app->GetGraphics().Sprites().FinishLoads();  // let the rasters in flight come home
        }
        return -1;
    }

    std::unique_ptr<Application> app = testing_support::MakeTestApp();
};

TEST_F(FirstFrames, ASceneIsFirstDrawnAsItsStartStepsLeaveIt) {
    ASSERT_EQ(LoadUntilShown("Bare"), 1) << "nothing to wait for: shown at once";
    EXPECT_FALSE(IsPopupRed(Middle())) << "the popup its Start hides showed on the first frame";
}

TEST_F(FirstFrames, ANewSceneAppearsOnlyWithItsPicturesAndTheOldOneStaysUntilThen) {
    ASSERT_GT(LoadUntilShown("Help"), 1) << "the first frame, with its picture still on its way, was shown";
    EXPECT_NE(Middle(), Corner()) << "shown without its picture";
    const PixelImage help = Device().ReadFrame();

    // The next scene's picture is new too: the screen keeps the old scene, never a blank frame.
    ASSERT_GT(LoadUntilShown("Home"), 1);
    EXPECT_NE(Middle(), Corner());
    EXPECT_FALSE(Device().ReadFrame() == help) << "still the old picture";
    EXPECT_FALSE(IsPopupRed(Middle()));
}

TEST_F(FirstFrames, APictureThatNeverComesHoldsTheScreenOnlySoLong) {
    app->Scenes().LoadScene("Help");
    int shownAfter = 0;
    // No FinishLoads: the raster may take its time, but the screen does not wait for ever.
    while (!Shown() && shownAfter <= Graphics::HOLD_LIMIT_FRAMES + 1) ++shownAfter;
    EXPECT_LE(shownAfter, Graphics::HOLD_LIMIT_FRAMES + 1);
}

TEST_F(FirstFrames, OnceASceneIsUpAPictureLoadingLaterDoesNotHoldTheScreen) {
    ASSERT_GT(LoadUntilShown("Bare"), 0);
    SceneObject* canvas = FindObjectByPath(*app, "Canvas");
    ASSERT_NE(canvas, nullptr);
    SceneObject& late = canvas->CreateChild("Late");
    late.AddComponent<RectTransform>().Place({0, 0}, {960, 540}, {640, 640});
    late.AddComponent<Image>().sprite = app->GetGraphics().Sprites().Get("minigame/heart_full");
    SceneObject& panel = canvas->CreateChild("Panel");  // and something that draws at once
    panel.AddComponent<RectTransform>().Place({0, 0}, {200, 200}, {300, 300});
    panel.AddComponent<Image>().color = {0, 0.6f, 0, 1};
    EXPECT_TRUE(Shown()) << "a frame of a scene on screen waited for a picture";
}

}  // namespace
