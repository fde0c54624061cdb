/*
 * Checks how CSS size and device pixel ratio become a canvas size in whole pixels, capped to fit
 * 1920x1080 without changing the shape, with nothing for an empty canvas.
 */
#include <gtest/gtest.h>

#include "platform/render/backend/browser_canvas.h"

using namespace engine;

namespace {

TEST(BrowserCanvas, TheCanvasTakesTheDevicesPixelsUpToA1080pPicture) {
    const struct {
        const char* what;
        double cssWidth, cssHeight, ratio;
        PixelSize pixels;
    } cases[] = {
        {"a phone held sideways, 3x", 693.33, 390, 3, {1920, 1080}},
        {"a phone upright, 3x", 390, 219.375, 3, {1170, 658}},
        {"a tablet, 2x", 1024, 576, 2, {1920, 1080}},
        {"a laptop, 1x", 1280, 720, 1, {1280, 720}},
        {"a 4k monitor at 1.5x", 2560, 1440, 1.5, {1920, 1080}},
        {"a tall canvas keeps its shape", 500, 1000, 3, {540, 1080}},
        {"an unknown ratio counts as 1", 800, 450, 0, {800, 450}},
        {"not laid out", 0, 0, 2, {0, 0}},
        {"hidden in one direction", 640, 0, 2, {0, 0}},
    };
    // The tall canvas, for example: 500x1000 at 3 is 1500x3000, and scaling by 1080 / 3000 = 0.36
    // gives 540x1080.
    for (const auto& c : cases) {
        const PixelSize got = CanvasPixelSize(c.cssWidth, c.cssHeight, c.ratio);
        EXPECT_EQ(got.width, c.pixels.width) << c.what;
        EXPECT_EQ(got.height, c.pixels.height) << c.what;
    }
}

}  // namespace
