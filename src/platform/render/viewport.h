#pragma once
// Where the game appears in the window. The game is composed on a 1920x1080 reference canvas and
// shown scaled to fit the window, letterboxed to 16:9. Canvas space has its origin at the bottom
// left with y up, in reference pixels; screen space is window pixels with the origin at the top
// left, y down. The world camera shows 10 units of height, so 1 world unit = 108 reference pixels.
#include <algorithm>

#include "platform/core/math.h"

namespace engine {

struct Viewport {
    static constexpr float REFERENCE_WIDTH = 1920;
    static constexpr float REFERENCE_HEIGHT = 1080;
    static constexpr float PIXELS_PER_UNIT = 108;  ///< reference pixels per world unit

    float scale = 1;  ///< screen pixels per reference pixel
    Vec2 offset;      ///< screen position of the canvas's top-left corner
    float outputWidth = REFERENCE_WIDTH, outputHeight = REFERENCE_HEIGHT;

    /// The letterboxed viewport for an output of that many pixels.
    static Viewport Fit(float width, float height) {
        Viewport v;
        v.outputWidth = width;
        v.outputHeight = height;
        v.scale = std::min(width / REFERENCE_WIDTH, height / REFERENCE_HEIGHT);
        v.offset = {(width - REFERENCE_WIDTH * v.scale) * 0.5f, (height - REFERENCE_HEIGHT * v.scale) * 0.5f};
        return v;
    }

    Vec2 CanvasToScreen(Vec2 c) const { return {offset.x + c.x * scale, offset.y + (REFERENCE_HEIGHT - c.y) * scale}; }
    Vec2 ScreenToCanvas(Vec2 s) const {
        return {(s.x - offset.x) / scale, REFERENCE_HEIGHT - (s.y - offset.y) / scale};
    }
    /// Canvas space to screen space as an affine map.
    Affine2 CanvasToScreenMatrix() const {
        return {scale, 0, 0, -scale, offset.x, offset.y + REFERENCE_HEIGHT * scale};
    }
    /// The screen rectangle the canvas covers.
    Rect ScreenArea() const { return {offset.x, offset.y, REFERENCE_WIDTH * scale, REFERENCE_HEIGHT * scale}; }
};

}  // namespace engine
