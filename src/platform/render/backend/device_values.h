#pragma once
// The small values the render device takes and hands out: sizes in pixels, display modes, texture
// handles and the corners of a quad. Plain values, no renderer behind them, so that whatever only
// passes them on (sprites, UI quads, the screen settings) needs nothing more of the device.
#include <array>
#include <cstdint>

#include "platform/core/math.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

/// A full-screen display mode: its size and refresh rate (0 when the system does not say).
struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    constexpr bool operator==(const DisplayMode&) const = default;
};

/// A texture owned by a RenderDevice; the default value is no texture.
struct TextureHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    /// False for the default value; true does not mean the texture still exists (see IsTexture).
    constexpr bool IsSet() const { return generation != 0; }
    constexpr bool operator==(const TextureHandle&) const = default;
};

/// Screen corners of a quad: top-left, top-right, bottom-right, bottom-left of the picture.
using QuadCorners = std::array<Vec2, 4>;

/// The corners of rect (in its own space, y down) under transform, in DrawQuad order.
QuadCorners TransformRect(const Affine2& transform, Rect rect);

}  // namespace engine
