/*
 * Holds a picture as packed rows of four bytes per pixel, red, green, blue, alpha, and builds,
 * reads and edits it in place. Pixel x, y starts at byte (y * width + x) * 4, a layout the methods
 * here share. Either both sides are positive or both are zero.
 */
#include "platform/render/pictures/pixel_image.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
constexpr int PLACEHOLDER_CELL = 16;
constexpr Rgba8 PLACEHOLDER_A{255, 0, 255, 255};
constexpr Rgba8 PLACEHOLDER_B{43, 45, 66, 255};
}  // namespace

// Negative sides count as zero, and one zero side clears the other, so 5 x 0 becomes 0 x 0.
PixelImage::PixelImage(int width_, int height_, Rgba8 fill) : width(std::max(width_, 0)), height(std::max(height_, 0)) {
    if (width == 0 || height == 0) width = height = 0;
    pixels.resize(static_cast<std::size_t>(width) * height * 4);
    // resize has already zeroed the bytes, so the default fill skips the second pass.
    if (fill == Rgba8{}) return;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = fill.a;
    }
}

PixelImage PixelImage::Placeholder(int width, int height) {
    PixelImage image(width, height);
    // Small pictures still get at least a 2 x 2 checker, so they never read as a flat colour.
    const int cell = std::max(1, std::min(PLACEHOLDER_CELL, std::min(image.width, image.height) / 2));
    // A 64 x 64 picture gets cells of 16, a 10 x 6 one cells of 3. For 1 x 1 the half is 0, and
    // the lower bound of 1 prevents a division by zero.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.Set(x, y, ((x / cell) + (y / cell)) % 2 == 0 ? PLACEHOLDER_A : PLACEHOLDER_B);
    return image;
}

Rgba8 PixelImage::At(int x, int y) const {
    // assert vanishes in builds with NDEBUG, so callers must keep x and y in range themselves.
    assert(x >= 0 && y >= 0 && x < width && y < height && "PixelImage::At outside the picture");
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void PixelImage::Set(int x, int y, Rgba8 colour) {
    assert(x >= 0 && y >= 0 && x < width && y < height && "PixelImage::Set outside the picture");
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

// Gives fully transparent pixels the average colour of their visible neighbours and leaves alpha
// at 0. The picture looks the same, but filtering across an edge no longer mixes in an unrelated
// hidden colour.
void PixelImage::BleedEdgeColours() {
    if (Empty()) return;
    // Reads come from a copy, so a pixel filled in this pass never feeds its neighbours.
    const std::vector<std::uint8_t> source = pixels;
    const auto alphaAt = [&](int x, int y) { return source[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (alphaAt(x, y) != 0) continue;
            int r = 0, g = 0, b = 0, count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                const int ny = y + dy;
                if (ny < 0 || ny >= height) continue;
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    // The alpha test also skips the centre pixel, which is transparent itself.
                    if (nx < 0 || nx >= width || alphaAt(nx, ny) == 0) continue;
                    const std::uint8_t* n = &source[(static_cast<std::size_t>(ny) * width + nx) * 4];
                    r += n[0];
                    g += n[1];
                    b += n[2];
                    ++count;
                }
            }
            // With no visible pixel among the eight around it, a pixel keeps its stored colour, so
            // the bleed reaches one pixel out.
            if (count == 0) continue;
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            // Integer division rounds down: reds of 200 and 101 give 150.
            p[0] = static_cast<std::uint8_t>(r / count);
            p[1] = static_cast<std::uint8_t>(g / count);
            p[2] = static_cast<std::uint8_t>(b / count);
        }
    }
}

bool PixelImage::IsOpaque() const {
    if (Empty()) return false;
    // Starts at the first alpha byte and steps by whole pixels, stopping at the first that is not
    // 255.
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        if (pixels[i] != 255) return false;
    return true;
}

}  // namespace engine
