#pragma once
// A picture in memory: straight (not premultiplied) alpha, 8 bits per channel, bytes R, G, B, A
// per pixel, rows top to bottom with no padding. Every loader in the engine produces this one
// format, so textures, caches and screenshots need no format cases. A plain value type: copy it,
// move it, hand it between threads with its owner.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

class PixelImage {
public:
    /// An empty picture (0 x 0).
    PixelImage() = default;
    /// A width x height picture filled with one colour (transparent black by default).
    PixelImage(int width, int height, Rgba8 fill = {});

    /// The picture shown in place of one that could not be loaded: a loud magenta and ink
    /// checkerboard, so the gap is obvious on screen without crashing.
    static PixelImage Placeholder(int width, int height);

    /// Width in pixels.
    int Width() const { return width; }
    /// Height in pixels.
    int Height() const { return height; }
    /// True for a 0 x 0 picture.
    bool Empty() const { return width == 0 || height == 0; }
    /// Bytes from one row to the next (width * 4).
    int Pitch() const { return width * 4; }
    /// The pixel bytes, Pitch() * Height() of them; the pointer is invalidated by assignment.
    std::uint8_t* Data() { return pixels.data(); }
    /// The pixel bytes, read only.
    const std::uint8_t* Data() const { return pixels.data(); }
    /// Number of pixel bytes (Pitch() * Height()).
    std::size_t SizeBytes() const { return pixels.size(); }

    /// The pixel at (x, y); both must be inside the picture.
    Rgba8 At(int x, int y) const;
    /// Sets the pixel at (x, y); both must be inside the picture.
    void Set(int x, int y, Rgba8 colour);

    /// True when every pixel is fully opaque (what is drawn under it cannot show through).
    bool IsOpaque() const;

    /// Gives fully transparent pixels next to visible ones the colour of their visible neighbours.
    /// Invisible by itself, it stops linear filtering from pulling dark fringes into edges.
    void BleedEdgeColours();

    /// Same size and same bytes.
    bool operator==(const PixelImage&) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace engine
