#pragma once
// The drawing backend: one SDL window and renderer (or, headless, an off-screen software target),
// the textures made from PixelImages, and quads drawn through SDL_RenderGeometry. Its parts, each
// with one job: the window and its modes (render_window.h), the texture table (texture_table.h),
// and the frame presenter (frame_presenter.h), which keeps a picture of the screen and redraws
// only what changed, batching quads (quad_batcher.h).
//
// Coordinates are output pixels, origin at the top-left, y down. A quad is given by its four screen
// corners in the order top-left, top-right, bottom-right, bottom-left of the picture, so any affine
// transform (rotation, non-uniform scale, mirror flips) is just a different set of corners.
// Blending is straight alpha (what PixelImage holds): result = src * a + dst * (1 - a).
//
// Main thread only. Texture handles stay valid until DestroyTexture or the device's destruction; a
// destroyed handle reads as no texture (drawing with it draws nothing), never as another texture.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/backend/device_values.h"
#include "platform/render/backend/frame_presenter.h"
#include "platform/render/backend/render_window.h"

struct SDL_Window;

namespace engine {

class Log;
class PixelImage;
class TextureTable;

class RenderDevice {
public:
    /// Opens the window and renderer (hardware with vsync, else software) or the headless target,
    /// and logs which renderer is used; nullptr, with an error logged, when nothing can be opened.
    static std::unique_ptr<RenderDevice> Create(const RenderDeviceOptions& options, Log& log);
    /// Destroys every texture, the renderer and the window.
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    /// True for the off-screen device.
    bool IsHeadless() const;
    /// True when drawing runs on the CPU (headless, or the fallback when no hardware renderer opened).
    bool IsSoftware() const;
    /// True when the renderer says Present() waits for the display (the application paces frames
    /// by the clock either way: some drivers say so and do not wait).
    bool HasVsync() const;
    /// SDL's name of the renderer in use ("opengl", "software", ...).
    const std::string& RendererName() const;
    /// The window, for input and window events; nullptr headless. Owned by the device.
    SDL_Window* Window() const;

    /// When the hardware renderer turns out to be a GL that rasterises on the CPU, switches to SDL's
    /// software renderer (cheaper there, and it keeps the window's pixels). Only before the first
    /// texture is made; true when it switched.
    bool PreferSoftwareOverCpuGl();
    /// The reverse, where the software renderer was opened only until the system's GL was known
    /// (gl_probe.h) and turned out a real one: switches to the hardware renderer (back to software
    /// if that fails). Only before the first texture is made; true when it switched.
    bool SwitchToHardware();
    /// Runs `hook` once, just before the next texture is made; set before the first, it runs at the
    /// last moment the renderer can still be changed. Main thread; replaces any hook not run yet.
    void BeforeFirstTexture(std::function<void()> hook) { beforeFirstTexture = std::move(hook); }
    /// True when the user named a renderer (SDL_RENDER_DRIVER): then no renderer is chosen for them.
    static bool RendererAskedByName();

    /// Makes a texture from a picture (linear filtering, alpha blending). An empty picture gives no
    /// texture; one the renderer cannot take (too large) is logged and replaced by a placeholder.
    TextureHandle CreateTexture(const PixelImage& image);
    /// Replaces a texture's pixels, remaking it when the size changed; the handle stays the same.
    /// False when the handle is not a texture.
    bool UpdateTexture(TextureHandle texture, const PixelImage& image);
    /// Frees a texture; the handle (and every copy of it) then reads as no texture.
    void DestroyTexture(TextureHandle texture);
    /// True while the handle names a live texture.
    bool IsTexture(TextureHandle texture) const;
    /// Size of a texture in pixels; 0 x 0 for no texture.
    PixelSize TextureSize(TextureHandle texture) const;

    /// Starts a frame: clears to the colour, removes the clip rectangle, resets the stats.
    void BeginFrame(Color clear);
    /// Draws part of a texture (uv in 0..1 texture space, y down) onto the corners, multiplied by
    /// tint (alpha included). Draws nothing for a handle that is not a texture.
    void DrawQuad(TextureHandle texture, const QuadCorners& corners, Rect uv = {0, 0, 1, 1}, Color tint = {});
    /// Draws a quad of one colour (alpha blended), e.g. letterbox bars.
    void DrawSolidQuad(const QuadCorners& corners, Color color);
    /// Limits drawing to a screen rectangle until ClearClipRect() or the next frame.
    void SetClipRect(Rect screenRect);
    /// Draws everywhere again.
    void ClearClipRect();
    /// The frame drawn so far, opaque, as it will appear; call before Present(). Empty on failure.
    PixelImage ReadFrame();
    /// Writes ReadFrame() as a PNG; false, with an error logged, on failure.
    bool SaveScreenshot(const std::filesystem::path& file);
    /// Ends the frame and shows it (waiting for vsync when on), unless it equals the frame on
    /// screen and nothing was invalidated since: then nothing is drawn (Stats().skipped).
    void Present();
    /// The window's pixels were lost or changed behind our back (exposed, shown, resized, render
    /// targets reset): the next Present draws whatever it holds.
    void Invalidate();
    /// Counts for the frame since BeginFrame().
    const RenderStats& Stats() const;
    /// Frames actually drawn and shown since the device opened.
    std::uint64_t FramesShown() const;

    /// Size of the drawing area in pixels (differs from the window size on high-DPI screens).
    PixelSize OutputSize() const;
    /// True once after the output size changed (window resized, fullscreen toggled, SetResolution).
    bool ConsumeResize();
    /// Browser build: gives the canvas the pixels the page lays it out at (browser_canvas.h), so
    /// it follows every resize, turn of the device and full-screen change. Nothing elsewhere.
    void FollowPageCanvas();

    /// Full-screen display modes of the window's display, each once, smallest first (by width,
    /// height, then refresh rate).
    std::vector<DisplayMode> FullscreenModes() const;
    /// The window's size (the display mode's size in full screen); the target's size headless.
    PixelSize CurrentResolution() const;
    /// True in full screen (in the browser: the page is).
    bool IsFullscreen() const;
    /// Sets the size and full-screen state; width or height 0 keeps the current size and applies
    /// only the full-screen state. Full screen uses the display mode closest to the size. False,
    /// with a warning logged, when the system refused; the device stays usable either way.
    bool SetResolution(int width, int height, bool fullscreen);

private:
    RenderDevice(std::unique_ptr<RenderWindow> window, Log& log);

    Log& log;
    // Destroyed in reverse: the picture and the textures before the renderer that made them.
    std::unique_ptr<RenderWindow> window;
    std::unique_ptr<TextureTable> textures;
    std::unique_ptr<FramePresenter> presenter;
    PixelSize reportedSize;
    std::function<void()> beforeFirstTexture;
};

}  // namespace engine
