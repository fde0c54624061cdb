/*
 * Gathers quads into one vertex and index list and hands it to SDL_RenderGeometry when the texture
 * or clip changes. Send walks the quads in order, skips those that cannot show inside the area,
 * and calls SendRun at each change and once at the end. The order is kept, so overlaps blend as
 * recorded. The last clip set is remembered between calls.
 */
#include "platform/render/backend/quad_batcher.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
    // Rectangles that do not meet get size 0, not a negative one: x 0 to 10 against 20 to 30 gives
    // x0 = 20, x1 = 10, w = 0, which Send skips.
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0), true};
}

}  // namespace

QuadBatcher::QuadBatcher() = default;

QuadBatcher::~QuadBatcher() = default;

int QuadBatcher::Send(SDL_Renderer* renderer, const std::vector<RecordedQuad>& quads, std::size_t begin,
                      std::size_t end, const ClipRect& area) {
    int calls = 0;
    SDL_Texture* runTexture = nullptr;
    ClipRect runClip = sentClip;
    for (std::size_t i = begin; i < end; ++i) {
        const RecordedQuad& q = quads[i];
        if (!FrameRecord::Touches(q, area)) continue;
        const ClipRect quadClip = q.clip.on ? Intersect(q.clip, area) : area;
        if (quadClip.w == 0 || quadClip.h == 0) continue;
        auto* texture = static_cast<SDL_Texture*>(q.texture);
        if (quadClip != runClip || texture != runTexture) {
            // The gathered run goes out before the clip changes, because the clip applies to the
            // whole draw call. An empty run counts as 0 calls.
            calls += SendRun(renderer, runTexture);
            if (quadClip != sentClip) {
                const SDL_Rect r{quadClip.x, quadClip.y, quadClip.w, quadClip.h};
                SDL_RenderSetClipRect(renderer, &r);
                sentClip = quadClip;
            }
            runClip = quadClip;
        }
        runTexture = texture;
        const int base = static_cast<int>(vertices.size());
        for (const RecordedVertex& v : q.corners)
            vertices.push_back(
                {{v.position.x, v.position.y}, {v.rgba[0], v.rgba[1], v.rgba[2], v.rgba[3]}, {v.uv.x, v.uv.y}});
        // Two triangles share the diagonal from top-left to bottom-right; the second quad of a run
        // has base 4 and gets 4, 5, 6, 4, 6, 7.
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    return calls + SendRun(renderer, runTexture);
}

void QuadBatcher::ClearClip(SDL_Renderer* renderer) {
    SDL_RenderSetClipRect(renderer, nullptr);
    sentClip = {};
}

int QuadBatcher::SendRun(SDL_Renderer* renderer, SDL_Texture* texture) {
    const bool any = !indices.empty();
    if (any)
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
    return any ? 1 : 0;
}

}  // namespace engine
