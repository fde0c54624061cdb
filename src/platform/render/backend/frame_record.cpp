/*
 * Stores a frame as a list of quads over a clear colour and works out where two such frames can
 * differ. Add prunes the list as it grows. Damage skips what both lists share at either end and
 * hands boxes around the rest to DamageList, which returns a few rectangles that do not overlap.
 * Bounds are rounded inward when deciding what is hidden and outward when deciding what changed,
 * so rounding costs extra drawing, not wrong pixels.
 */
#include "platform/render/backend/frame_record.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Box {
    float x0, y0, x1, y1;
    bool Inside(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
    bool Empty() const { return !(x1 > x0 && y1 > y0); }
};

Box Bounds(const RecordedQuad& quad) {
    Box b{quad.corners[0].position.x, quad.corners[0].position.y, quad.corners[0].position.x,
          quad.corners[0].position.y};
    for (const RecordedVertex& v : quad.corners) {
        b.x0 = std::min(b.x0, v.position.x);
        b.y0 = std::min(b.y0, v.position.y);
        b.x1 = std::max(b.x1, v.position.x);
        b.y1 = std::max(b.y1, v.position.y);
    }
    return b;
}

/// Where on the output a quad can draw: its bounds within its clip.
Box Reach(const RecordedQuad& quad) {
    Box b = Bounds(quad);
    if (quad.clip.on) {
        const ClipRect& c = quad.clip;
        // A quad wholly outside its clip gets crossed edges, such as x0 20 and x1 10, which Empty
        // reports.
        b = {std::max(b.x0, float(c.x)), std::max(b.y0, float(c.y)), std::min(b.x1, float(c.x + c.w)),
             std::min(b.y1, float(c.y + c.h))};
    }
    return b;
}

bool IsAxisAligned(const RecordedQuad& quad) {
    const auto& c = quad.corners;
    const bool upright = c[0].position.y == c[1].position.y && c[1].position.x == c[2].position.x &&
                         c[2].position.y == c[3].position.y && c[3].position.x == c[0].position.x;
    // A quarter turn makes the first edge vertical. The comparisons are exact, so a slightly
    // rotated quad merely hides nothing.
    const bool turned = c[0].position.x == c[1].position.x && c[1].position.y == c[2].position.y &&
                        c[2].position.x == c[3].position.x && c[3].position.y == c[0].position.y;
    return upright || turned;
}

/// Pixels surely painted by an opaque rectangle: its reach less a pixel all round, as the edge
/// pixels whose centres fall outside it are not painted.
Box SurelyPainted(const RecordedQuad& quad) {
    const Box r = Reach(quad);
    // A reach of 10.2 to 20.7 gives 12 to 19; one of 0 to 2 gives 1 to 1, which is empty.
    return {std::ceil(r.x0) + 1, std::ceil(r.y0) + 1, std::floor(r.x1) - 1, std::floor(r.y1) - 1};
}

}  // namespace

void FrameRecord::Begin(std::array<std::uint8_t, 4> clearColour) {
    clear = clearColour;
    quads.clear();
}

void FrameRecord::Add(const RecordedQuad& quad, bool opaque, std::size_t keepFrom) {
    const bool fullTint =
        std::all_of(quad.corners.begin(), quad.corners.end(), [](const RecordedVertex& v) { return v.rgba[3] == 255; });
    // Quads before keepFrom must stay, as the caller has sent them and counts by index. A tint
    // alpha below 255 lets what is beneath show, so it rules out hiding.
    if (opaque && fullTint && IsAxisAligned(quad) && keepFrom < quads.size()) {
        const Box painted = SurelyPainted(quad);
        if (!painted.Empty()) {
            const auto hidden = [&](const RecordedQuad& earlier) { return Reach(earlier).Inside(painted); };
            quads.erase(std::remove_if(quads.begin() + static_cast<std::ptrdiff_t>(keepFrom), quads.end(), hidden),
                        quads.end());
        }
    }
    quads.push_back(quad);
}

namespace {

/// The whole pixels a quad can touch, with a pixel to spare for rounding.
Box PixelReach(const RecordedQuad& quad, int width, int height) {
    const Box r = Reach(quad);
    // A reach of 10.2 to 20.7 gives 9 to 22. A quad off the left edge, -30 to -10, gives 0 to -9,
    // which DamageList drops as empty.
    return {std::max(0.0f, std::floor(r.x0) - 1), std::max(0.0f, std::floor(r.y0) - 1),
            std::min(float(width), std::ceil(r.x1) + 1), std::min(float(height), std::ceil(r.y1) + 1)};
}

Box Union(const Box& a, const Box& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
float Area(const Box& b) { return b.Empty() ? 0 : (b.x1 - b.x0) * (b.y1 - b.y0); }
bool Overlap(const Box& a, const Box& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }

/// Damaged rectangles kept few: a box joins one it overlaps; past the limit, the pair whose union
/// adds the least area is joined.
class DamageList {
public:
    void Add(Box box) {
        if (box.Empty()) return;
        // A joined box may reach others, so the search starts again: 8 to 22 joins 0 to 10, and
        // the resulting 0 to 22 then meets 20 to 30.
        for (;;) {
            auto touching = std::find_if(boxes.begin(), boxes.end(), [&](const Box& b) { return Overlap(b, box); });
            if (touching == boxes.end()) break;
            box = Union(box, *touching);
            boxes.erase(touching);
        }
        boxes.push_back(box);
        while (boxes.size() > FrameRecord::MAX_DAMAGE) JoinCheapestPair();
    }
    std::vector<ClipRect> Rects() const {
        std::vector<ClipRect> rects;
        for (const Box& b : boxes) rects.push_back({int(b.x0), int(b.y0), int(b.x1 - b.x0), int(b.y1 - b.y0), true});
        return rects;
    }

private:
    void JoinCheapestPair() {
        std::size_t bestA = 0, bestB = 1;
        // Boxes in the list do not overlap, so real costs are not negative and -1 can mean none
        // found yet.
        float bestCost = -1;
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                const float cost = Area(Union(boxes[a], boxes[b])) - Area(boxes[a]) - Area(boxes[b]);
                if (bestCost < 0 || cost < bestCost) bestA = a, bestB = b, bestCost = cost;
            }
        const Box joined = Union(boxes[bestA], boxes[bestB]);
        // bestB is the larger index; erasing it first leaves bestA valid.
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestB));
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestA));
        // The union may cover a third box, so it goes through Add again.
        Add(joined);
    }
    std::vector<Box> boxes;
};

}  // namespace

std::vector<ClipRect> FrameRecord::Damage(const FrameRecord& before, const FrameRecord& after,
                                          const std::vector<void*>& changedTextures, int width, int height) {
    if (before.clear != after.clear) return {{0, 0, width, height, true}};
    const auto& a = before.quads;
    const auto& b = after.quads;
    // Outside every changed quad the same quads are drawn in the same order: the same pixels.
    const std::size_t shorter = std::min(a.size(), b.size());
    // From A B C to A X B C, head becomes 1 and tail 2, leaving only X. The tail stops short of
    // the head so no quad is matched twice.
    std::size_t head = 0, tail = 0;
    while (head < shorter && a[head] == b[head]) ++head;
    while (tail < shorter - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
    DamageList damage;
    const bool paired = a.size() == b.size();  // the middles line up quad for quad
    // The old place needs drawing too, to uncover what lay beneath a quad that moved or went.
    for (std::size_t i = head; i < a.size() - tail; ++i)
        if (!paired || a[i] != b[i]) damage.Add(PixelReach(a[i], width, height));
    for (std::size_t i = head; i < b.size() - tail; ++i)
        if (!paired || a[i] != b[i]) damage.Add(PixelReach(b[i], width, height));
    if (!changedTextures.empty()) {
        const auto changed = [&](const RecordedQuad& q) {
            return std::find(changedTextures.begin(), changedTextures.end(), q.texture) != changedTextures.end();
        };
        // Quads equal in both frames were skipped above, so the lists are searched again. Texture
        // pointers are only compared here, never followed.
        for (const auto* quads : {&a, &b})
            for (const RecordedQuad& q : *quads)
                if (changed(q)) damage.Add(PixelReach(q, width, height));
    }
    return damage.Rects();
}

bool FrameRecord::Touches(const RecordedQuad& quad, const ClipRect& area) {
    // The tests are strict, so a quad ending at x 10 does not touch an area starting there.
    const Box r = Reach(quad);
    return !r.Empty() && r.x0 < float(area.x + area.w) && r.x1 > float(area.x) && r.y0 < float(area.y + area.h) &&
           r.y1 > float(area.y);
}

}  // namespace engine
