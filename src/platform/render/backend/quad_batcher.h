#pragma once
// Sends recorded quads to the renderer in as few SDL_RenderGeometry calls as it can: quads that
// follow each other with the same texture (or all solid quads) and the same clip go as one call.
//
// Main thread only. It remembers the clip rectangle it last gave the renderer; whoever changes that
// clip behind its back calls ClearClip instead.
#include <cstddef>
#include <vector>

#include "platform/render/backend/frame_record.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class QuadBatcher {
public:
    QuadBatcher();
    ~QuadBatcher();
    QuadBatcher(const QuadBatcher&) = delete;
    QuadBatcher& operator=(const QuadBatcher&) = delete;

    /// Sends quads [begin, end) of `quads` clipped to `area`; returns the geometry calls made.
    int Send(SDL_Renderer* renderer, const std::vector<RecordedQuad>& quads, std::size_t begin, std::size_t end,
             const ClipRect& area);
    /// Lets the renderer draw everywhere again.
    void ClearClip(SDL_Renderer* renderer);

private:
    /// Sends the run gathered so far; returns the geometry calls made (0 or 1).
    int SendRun(SDL_Renderer* renderer, SDL_Texture* texture);

    ClipRect sentClip;  // what the renderer has
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
