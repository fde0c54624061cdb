/*
 * Runs a table of --fps values with light graphics on and off and checks the resulting cap: light
 * graphics lower both 0 and 60 to 30, while 20 stays 20 because it is already below the limit.
 */
#include <gtest/gtest.h>

#include "test_app.h"

namespace {

TEST(FrameRateCap, LightGraphicsDrawAtMostThirtyFramesASecondAndAnFpsOptionBelowThatHolds) {
    const struct {
        int fpsOption;  // 0: none given
        bool light;
        int cap;  // 0: the display's rate
    } cases[] = {{0, false, 0}, {144, false, 144}, {0, true, 30}, {60, true, 30}, {20, true, 20}};
    for (const auto& c : cases) {
        engine::AppOptions options;
        options.headless = true;
        options.inMemorySettings = true;
        options.maxFps = c.fpsOption;
        engine::Application app(options, game::ZooRescueInfo());
        app.SetLightGraphics(c.light);
        EXPECT_EQ(app.FrameRateCap(), c.cap) << "--fps " << c.fpsOption << ", light " << c.light;
    }
}

}  // namespace
