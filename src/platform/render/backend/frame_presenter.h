#pragma once
// Brings recorded frames to the screen, drawing as little as it can. A frame is recorded first
// (FrameRecord) and reaches the renderer at Present or ReadFrame. The presenter keeps a picture of
// the last frame drawn (an output-sized target texture) and redraws only the rectangles where the
// new frame differs from it, then copies the picture to the screen; a frame equal to the one on
// screen, with no texture changed and nothing invalidated since, is not drawn at all; quads hidden
// under a later opaque rectangle are dropped. Where the screen target keeps its pixels (software
// renderers, the page's canvas) it is the picture; where the renderer has no target textures every changed frame is
// drawn whole, to the same pixels.
//
// Main thread only. It borrows the window, which must outlive it; the kept picture is its own.
// Textures it is given must stay alive while recorded: their owner calls BeforeTextureChange first.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/backend/device_values.h"
#include "platform/render/backend/frame_record.h"
#include "platform/render/backend/quad_batcher.h"

struct SDL_Texture;

namespace engine {

class Log;
class PixelImage;
class RenderWindow;

/// Work done since the frame began, to check batching and to watch costs.
struct RenderStats {
    int quads = 0;          // asked for
    int geometryCalls = 0;  // sent to the renderer
    int redrawnPixels = 0;  // pixels of the kept picture drawn again (the damage)
    bool skipped = false;   // the frame equalled the one on screen and was not drawn
};

class FramePresenter {
public:
    FramePresenter(RenderWindow& window, Log& log);
    /// Frees the kept picture.
    ~FramePresenter();
    FramePresenter(const FramePresenter&) = delete;
    FramePresenter& operator=(const FramePresenter&) = delete;

    /// Starts a frame: clears to the colour, removes the clip rectangle, resets the stats.
    void BeginFrame(Color clear);
    /// Records a quad of `texture` (nullptr: of the tint's colour); `opaque`: every pixel it draws
    /// is fully opaque.
    void Add(SDL_Texture* texture, bool opaque, const QuadCorners& corners, Rect uv, Color tint);
    /// Limits the quads recorded from now on to a screen rectangle.
    void SetClipRect(Rect screenRect);
    void ClearClipRect();

    /// A texture's pixels are about to change or go: quads recorded with it are sent first, and
    /// nothing drawn from the old pixels is taken as current.
    void BeforeTextureChange(SDL_Texture* texture);
    /// A texture was made, possibly where a freed one was.
    void NoteTextureChange(SDL_Texture* texture);

    /// The frame drawn so far, opaque, as it will appear. Empty on failure.
    PixelImage ReadFrame();
    /// Ends the frame and shows it, unless it equals the frame on screen and nothing was
    /// invalidated since (Stats().skipped).
    void Present();

    /// The screen lost or changed its pixels (exposed, resized): the next Present draws.
    void ScreenChanged() { screenValid = false; }
    /// The screen and the kept picture lost their pixels (render targets reset, a new renderer or
    /// off-screen target).
    void Invalidate();
    /// Frees the kept picture (made again when next needed) and invalidates: the renderer that
    /// made it is about to be replaced.
    void DropPicture();

    const RenderStats& Stats() const { return stats; }
    std::uint64_t FramesShown() const { return framesShown; }

private:
    /// Finishes the recorded frame in the picture (redrawing only its damage) and copies the
    /// picture to the screen target.
    void DrawRecorded();
    /// Sends the quads recorded so far (mid-frame: the whole picture is redrawn).
    void SendRecorded();
    /// Chooses the damage (the whole picture unless the frame is complete and the picture valid)
    /// and clears it.
    void StartPicture(bool frameComplete);
    void EnsurePicture(PixelSize size);
    /// Sends the quads recorded since the last send into every damaged rectangle.
    void SendPending();

    RenderWindow& window;
    Log& log;
    QuadBatcher batcher;
    FrameRecord frame;                   // being recorded
    FrameRecord pictured;                // last drawn whole (in the picture, or the screen that keeps its pixels)
    ClipRect clip;                       // applies to quads recorded from now on
    std::size_t sent = 0;                // quads of `frame` already sent
    bool recording = false;              // between BeginFrame and Present
    bool sending = false;                // this frame's damage is chosen and cleared
    bool screenValid = false;            // the screen shows `pictured`
    bool pictureValid = false;           // the picture shows `pictured`, with the textures' present pixels
    std::vector<void*> changedTextures;  // since the picture was last started
    std::vector<ClipRect> damage;        // this frame's
    SDL_Texture* picture = nullptr;
    PixelSize pictureSize;
    bool picturesUnsupported = false;
    std::uint64_t framesShown = 0;
    RenderStats stats;
};

}  // namespace engine
