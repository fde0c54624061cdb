/*
 * The headless screen is driven through a real test app: a size change must reach the viewport at
 * once and survive a restart with the same profile. The list of resolutions is separate from the
 * current size, and replacing the list leaves the size alone.
 */
#include <gtest/gtest.h>

#include "scenario.h"
#include "test_app.h"

using namespace engine;

namespace {

TEST(Screen, HeadlessResolutionChangesTheViewportAndIsRemembered) {
    testing_support::TempDir dir("screen");
    {
        // The inner block destroys this app before the second one opens the same profile
        // directory.
        auto app = testing_support::MakeTestApp(testing_support::Profile(dir.path.string()));
        Screen& screen = app->GetScreen();
        ASSERT_EQ(screen.Resolutions().size(), 1u);
        EXPECT_EQ(screen.CurrentResolution(), (PixelSize{1280, 720}));
        screen.SetResolution(1920, 1080, true);
        EXPECT_EQ(screen.CurrentResolution(), (PixelSize{1920, 1080}));
        EXPECT_TRUE(screen.IsFullscreen());
        EXPECT_FLOAT_EQ(app->GetGraphics().GetViewport().scale, 1.0f);
        screen.SetResolution(0, 0, false);  // keeps the size, leaves full screen
        EXPECT_EQ(screen.CurrentResolution(), (PixelSize{1920, 1080}));
        EXPECT_FALSE(screen.IsFullscreen());
    }
    auto again = testing_support::MakeTestApp(testing_support::Profile(dir.path.string()));
    int w = 0, h = 0;
    // Starts as the opposite of the expected value, so a Remembered that leaves it unwritten fails
    // the test.
    bool fullscreen = true;
    ASSERT_TRUE(again->GetScreen().Remembered(w, h, fullscreen));
    EXPECT_EQ(w, 1920);
    EXPECT_EQ(h, 1080);
    EXPECT_FALSE(fullscreen);
}

TEST(Screen, HeadlessListsThePictureSizeUnlessADisplaysListIsGiven) {
    auto app = testing_support::MakeTestApp();
    Screen& screen = app->GetScreen();
    EXPECT_EQ(screen.Resolutions(), (std::vector<DisplayMode>{{1280, 720, 60}}));
    // An empty list is kept as it is; it does not bring the default entry back.
    for (const std::vector<DisplayMode>& given :
         {std::vector<DisplayMode>{}, std::vector<DisplayMode>{{800, 600, 60}, {1920, 1080, 50}, {1920, 1080, 60}}}) {
        screen.SetHeadlessResolutions(given);
        EXPECT_EQ(screen.Resolutions(), given);
        EXPECT_EQ(screen.CurrentResolution(), (PixelSize{1280, 720})) << "the list does not change the picture";
    }
}

}  // namespace
