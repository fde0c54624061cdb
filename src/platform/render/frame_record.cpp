/*
 * Keeps one frame as a clear colour and a list of quads in drawing order. Begin starts a frame and
 * Add appends to it, first dropping earlier quads that the new one surely paints over.
 * CommonPrefix and Prefix then work on the leading quads that two frames share or that a caller
 * wants. Culling and area sums both measure a quad by its bounds cut to its clip.
 */
#include "platform/render/frame_record.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Box {
    float x0, y0, x1, y1;
    bool Inside(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
    // Written as a negation so that inverted boxes and NaN edges count as empty too.
    bool Empty() const { return !(x1 > x0 && y1 > y0); }
};

Box Bounds(const RecordedQuad& quad) {
    // Starting from a corner rather than from zero keeps the origin out of the bounds of a quad
    // that lies elsewhere.
    Box b{quad.corners[0].position.x, quad.corners[0].position.y, quad.corners[0].position.x, quad.corners[0].position.y};
    for (const RecordedVertex& v : quad.corners) {
        b.x0 = std::min(b.x0, v.position.x);
        b.y0 = std::min(b.y0, v.position.y);
        b.x1 = std::max(b.x1, v.position.x);
        b.y1 = std::max(b.y1, v.position.y);
    }
    return b;
}

/// The part of the output a quad can touch: its bounds within its clip.
Box Reach(const RecordedQuad& quad) {
    Box b = Bounds(quad);
    if (quad.clip.on) {
        const ClipRect& c = quad.clip;
        // A clip that misses the quad leaves x1 below x0 or y1 below y0, so callers test Empty()
        // before they use the size.
        b = {std::max(b.x0, float(c.x)), std::max(b.y0, float(c.y)), std::min(b.x1, float(c.x + c.w)),
             std::min(b.y1, float(c.y + c.h))};
    }
    return b;
}

bool IsAxisAligned(const RecordedQuad& quad) {
    const auto& c = quad.corners;
    // Corners run round the quad, so neighbours must share a coordinate; `turned` is the same
    // rectangle after a quarter turn. The comparison is exact: a slightly rotated quad fails and
    // merely hides nothing.
    const bool upright = c[0].position.y == c[1].position.y && c[1].position.x == c[2].position.x &&
                         c[2].position.y == c[3].position.y && c[3].position.x == c[0].position.x;
    const bool turned = c[0].position.x == c[1].position.x && c[1].position.y == c[2].position.y &&
                        c[2].position.x == c[3].position.x && c[3].position.y == c[0].position.y;
    return upright || turned;
}

/// Pixels surely painted by an opaque rectangle: its reach less a pixel all round, as the edge
/// pixels whose centres fall outside it are not painted.
Box SurelyPainted(const RecordedQuad& quad) {
    const Box r = Reach(quad);
    // A reach from 0.5 to 10.5 gives 2 to 9. One from 0 to 2 gives 1 to 1, which is empty, so
    // small quads hide nothing.
    return {std::ceil(r.x0) + 1, std::ceil(r.y0) + 1, std::floor(r.x1) - 1, std::floor(r.y1) - 1};
}

}  // namespace

void FrameRecord::Begin(std::array<std::uint8_t, 4> clearColour) {
    clear = clearColour;
    quads.clear();
}

// Quads before index `keepFrom` stay whatever covers them. The caller vouches with `opaque` for
// the quad's picture, while the corner alphas are checked here, since one translucent corner would
// let earlier quads show through.
void FrameRecord::Add(const RecordedQuad& quad, bool opaque, std::size_t keepFrom) {
    const bool fullTint = std::all_of(quad.corners.begin(), quad.corners.end(), [](const RecordedVertex& v) { return v.rgba[3] == 255; });
    if (opaque && fullTint && IsAxisAligned(quad) && keepFrom < quads.size()) {
        const Box painted = SurelyPainted(quad);
        if (!painted.Empty()) {
            // The whole reach of the earlier quad must lie in the painted box; a partly covered
            // one stays. remove_if keeps the order of the survivors, which later quads rely on for
            // blending.
            const auto hidden = [&](const RecordedQuad& earlier) { return Reach(earlier).Inside(painted); };
            quads.erase(std::remove_if(quads.begin() + static_cast<std::ptrdiff_t>(keepFrom), quads.end(), hidden), quads.end());
        }
    }
    quads.push_back(quad);
}

FrameRecord FrameRecord::Prefix(std::size_t count) const {
    FrameRecord prefix;
    prefix.clear = clear;
    // A count beyond the end takes the whole list.
    prefix.quads.assign(quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(std::min(count, quads.size())));
    return prefix;
}

std::size_t FrameRecord::CommonPrefix(const FrameRecord& other) const {
    // Another clear colour can change pixels under the very first quad, so nothing is shared.
    if (clear != other.clear) return 0;
    // Stops at the first difference or at the end of the shorter list: A B C against A B D E gives
    // 2.
    const auto [mine, theirs] = std::mismatch(quads.begin(), quads.end(), other.quads.begin(), other.quads.end());
    return static_cast<std::size_t>(mine - quads.begin());
}

double FrameRecord::CoveredArea(std::size_t count) const {
    double area = 0;
    // Overlaps count each time: two 10 by 10 quads on the same spot add up to 200.
    for (std::size_t i = 0; i < std::min(count, quads.size()); ++i) {
        const Box b = Reach(quads[i]);
        if (!b.Empty()) area += double(b.x1 - b.x0) * double(b.y1 - b.y0);
    }
    return area;
}

}  // namespace engine
