/*
 * Runs the showcase scene for two frames, saves it as a picture file, loads that file back and
 * probes single pixels, so drawing, saving and loading are checked in one pass. Colours are
 * compared by loose bounds on their channels, not by exact values.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/graphics.h"
#include "platform/render/pictures/image_loader.h"
#include "platform/scene/scene_manager.h"
#include "scenario.h"
#include "support/showcase_scene.h"
#include "test_app.h"

using namespace engine;

namespace {

TEST(ShowcaseScreenshot, HeadlessScreenshotShowsTheScene) {
    testing_support::TempDir dir("showcase");
    auto app = testing_support::MakeTestApp();
    app->Scenes().Register("Showcase", testing_support::BuildShowcaseScene);
    app->Start();
    testing_support::RunFrames(*app, 2);
    const auto file = dir.path / "showcase.png";
    std::string error;
    ASSERT_TRUE(app->SaveScreenshot(file.string(), error)) << error;

    const LoadedImage shot = LoadImageFile(file);
    ASSERT_TRUE(shot.ok);
    EXPECT_EQ(shot.image.Width(), 1280);
    EXPECT_EQ(shot.image.Height(), 720);
    // Positions are given in canvas units and converted to pixels of the shot; the casts drop the
    // fraction.
    auto at = [&](Vec2 canvas) {
        const Vec2 s = app->GetGraphics().GetViewport().CanvasToScreen(canvas);
        return shot.image.At(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    // The slider's fill is sun yellow left of 65 % and wood brown right of it.
    const Rgba8 filled = at({960 - 150 - 250 + 100, 250 + 60});
    // Both probes lie at canvas y 310: the filled one at x 660, this one at x 1050.
    const Rgba8 empty = at({960 - 150 + 240, 250 + 60});
    EXPECT_GT(filled.r, 200);
    EXPECT_GT(filled.g, 180);
    EXPECT_LT(empty.g, 150);
    // The toggle is on: its green check shows.
    const Rgba8 check = at({960 - 150, 250 - 80});
    EXPECT_GT(check.g, check.r);
    EXPECT_TRUE(testing_support::LogTexts(*app).size() < 10);
}

}  // namespace
