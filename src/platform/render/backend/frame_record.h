#pragma once
// What one frame draws, kept as data before any of it reaches the renderer: the clear colour and
// every quad in order, each with its texture, clip rectangle, corners, texture coordinates and
// tint. The frame on screen is a function of this record and of the textures' pixels, so
//   - a record equal to the one last shown (with no texture changed since) need not be drawn;
//   - only the pixels where two records differ need drawing again (Damage);
//   - a quad hidden under a later opaque one can be dropped before it costs any pixels.
// Plain data, no renderer: the frame presenter replays it (frame_presenter.cpp).
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace engine {

/// A clip rectangle in whole output pixels; `on` false draws everywhere.
struct ClipRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool on = false;
    constexpr bool operator==(const ClipRect&) const = default;
};

struct RecordedVertex {
    Vec2 position;
    std::array<std::uint8_t, 4> rgba{};
    Vec2 uv;
    constexpr bool operator==(const RecordedVertex&) const = default;
};

struct RecordedQuad {
    void* texture = nullptr;  // the renderer's texture; nullptr for a solid colour
    ClipRect clip;
    std::array<RecordedVertex, 4> corners{};  // top-left, top-right, bottom-right, bottom-left
    constexpr bool operator==(const RecordedQuad&) const = default;
};

class FrameRecord {
public:
    /// Starts an empty frame cleared to `clear` (opaque).
    void Begin(std::array<std::uint8_t, 4> clear);
    /// Adds a quad. `opaque` says every pixel it draws is fully opaque (an opaque texture or colour
    /// at full tint): quads from index `keepFrom` on that it hides entirely are dropped.
    void Add(const RecordedQuad& quad, bool opaque, std::size_t keepFrom);

    const std::vector<RecordedQuad>& Quads() const { return quads; }
    std::array<std::uint8_t, 4> Clear() const { return clear; }

    /// The rectangles of a width x height output (at most MAX_DAMAGE, in whole pixels) outside
    /// which `after` draws the same pixels as `before`, counting quads drawn with any of
    /// `changedTextures` as changed. Empty when the two frames draw the same picture.
    static std::vector<ClipRect> Damage(const FrameRecord& before, const FrameRecord& after,
                                        const std::vector<void*>& changedTextures, int width, int height);
    static constexpr std::size_t MAX_DAMAGE = 4;
    /// True when the quad can touch pixels inside `area`.
    static bool Touches(const RecordedQuad& quad, const ClipRect& area);

    bool operator==(const FrameRecord&) const = default;

private:
    std::array<std::uint8_t, 4> clear{};
    std::vector<RecordedQuad> quads;
};

}  // namespace engine
