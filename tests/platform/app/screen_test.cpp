/*
 * Checks how the screen size is changed, listed and remembered between runs. The first two tests
 * use headless apps, where the resolution is a plain value that can be set without a window. The
 * last starts the real game on SDL's dummy video driver with an odd window.json, then reads that
 * file to see which size was kept.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/app/screen.h"
#include "platform/render/backend/render_device.h"
#include "platform/render/graphics.h"
#include "scenario.h"
#include "test_app.h"

using namespace engine;

namespace {

TEST(Screen, HeadlessResolutionChangesTheViewportAndIsRemembered) {
    testing_support::TempDir dir("screen");
    {
        // This app is gone before the second one opens the profile, so the remembered size has to
        // come from the file.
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
    // These start out different from the expected results, so the checks below fail if Remembered
    // leaves one of them untouched.
    int w = 0, h = 0;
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
    // The empty list is a case of its own: it must be returned as empty and not be replaced by the
    // default entry.
    for (const std::vector<DisplayMode>& given :
         {std::vector<DisplayMode>{}, std::vector<DisplayMode>{{800, 600, 60}, {1920, 1080, 50}, {1920, 1080, 60}}}) {
        screen.SetHeadlessResolutions(given);
        EXPECT_EQ(screen.Resolutions(), given);
        EXPECT_EQ(screen.CurrentResolution(), (PixelSize{1280, 720})) << "the list does not change the picture";
    }
}

TEST(ScreenScenario, ARememberedWindowOfAnOddShapeOpensPlayableAndTheFittedSizeIsRemembered) {
    // A record of 320 x 100000 once opened a window a few pixels wide on every start.
    testing_support::TempDir dir("screen-odd");
    // Written before the game starts, as a record left by an earlier run would be.
    std::ofstream(dir.path / "window.json")
        << R"({"Window.Width": 320, "Window.Height": 100000, "Window.Fullscreen": 0})";
    const std::string script = testing_support::WriteScript(dir.path, "frames 3\nquit\n");
    const auto run =
        testing_support::RunCommand("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(ZR_GAME_BINARY) +
                                    " --log --profile " + dir.path.string() + " --script " + script + " 2>/dev/null");
    ASSERT_EQ(run.status, 0) << run.out;
    // Printed because of --log. The width is acceptable and stays 320; the height is left open
    // here because it depends on the fitting.
    EXPECT_NE(run.out.find("opening 320x"), std::string::npos) << run.out;
    Log log;
    log.SetEchoToStderr(false);
    SettingsStore window(log);
    // The game has exited by now, so this separate store reads what it left on disk.
    window.Open(dir.path / "window.json");
    EXPECT_EQ(window.GetInt("Window.Width"), 320);
    // The exact height is not fixed by the test: it must be at least the smallest allowed side and
    // below the recorded 100000.
    EXPECT_GE(window.GetInt("Window.Height"), MIN_WINDOW_SIDE);
    EXPECT_LT(window.GetInt("Window.Height"), 100000) << "the fitted size replaced the record";
}

}  // namespace
