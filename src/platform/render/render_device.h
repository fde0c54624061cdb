#pragma once
// The drawing backend: one SDL window and renderer (or, headless, an off-screen software target),
// the textures made from PixelImages, and quads drawn through SDL_RenderGeometry. Quads that follow
// each other with the same texture (or all solid quads) go to SDL as one geometry call.
//
// Coordinates are output pixels, origin at the top-left, y down. A quad is given by its four screen
// corners in the order top-left, top-right, bottom-right, bottom-left of the picture, so any affine
// transform (rotation, non-uniform scale, mirror flips) is just a different set of corners.
// Blending is straight alpha (what PixelImage holds): result = src * a + dst * (1 - a).
//
// A frame is recorded first (FrameRecord) and reaches the renderer at Present or ReadFrame. The
// device keeps a picture of the last frame drawn (an output-sized target texture) and redraws only
// the rectangles where the new frame differs from it, then copies the picture to the screen; a
// frame equal to the one on screen, with no texture changed and nothing invalidated since, is not
// drawn at all; quads hidden under a later opaque rectangle are dropped. Where the renderer has no
// target textures every changed frame is drawn whole, to the same pixels.
//
// Main thread only. Texture handles stay valid until DestroyTexture or the device's destruction; a
// destroyed handle reads as no texture (drawing with it draws nothing), never as another texture.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/render/frame_record.h"
#include "platform/render/pixel_image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

/// The smallest side a window is opened with after fitting it to a display: narrower than this,
/// nothing of the game can be read or tapped.
constexpr int MIN_WINDOW_SIDE = 320;

/// `asked` scaled down, keeping its shape, to fit inside `usable` (a remembered window from a larger
/// display), each side then kept at MIN_WINDOW_SIDE at least (or all of `usable`, if smaller), so
/// an odd shape never opens a sliver; unchanged when it fits or nothing usable is known.
PixelSize FitWindowToDisplay(PixelSize asked, PixelSize usable);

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

struct RenderDeviceOptions {
    bool headless = false;             // no window: a software renderer drawing off screen
    int width = 1280;                  // window or off-screen size
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool preferSoftware = false;       // skip the hardware renderer (benchmarks, broken drivers)
    std::string title = {};            // the window's title (the game's, from its GameInfo)
    std::vector<DisplayMode> headlessModes = {};  // what FullscreenModes() reports headless
    bool headlessThroughPicture = false;  // tests: draw off screen as hardware renderers do, through
                                          // a kept picture, as if the screen lost its pixels
};

/// Work done since the frame began, to check batching and to watch costs.
struct RenderStats {
    int quads = 0;          // asked for
    int geometryCalls = 0;  // sent to the renderer
    int redrawnPixels = 0;  // pixels of the kept picture drawn again (the damage)
    bool skipped = false;   // the frame equalled the one on screen and was not drawn
};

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
    bool IsHeadless() const { return headless; }
    /// True when drawing runs on the CPU (headless, or the fallback when no hardware renderer opened).
    bool IsSoftware() const { return software; }
    /// True when the renderer says Present() waits for the display (the application paces frames
    /// by the clock either way: some drivers say so and do not wait).
    bool HasVsync() const { return vsync; }
    /// SDL's name of the renderer in use ("opengl", "software", ...).
    const std::string& RendererName() const { return rendererName; }
    /// The window, for input and window events; nullptr headless. Owned by the device.
    SDL_Window* Window() const { return window; }

    /// When the hardware renderer turns out to be a GL that rasterises on the CPU, switches to SDL's
    /// software renderer (cheaper there, and it keeps the window's pixels). Only before the first
    /// texture is made; true when it switched.
    bool PreferSoftwareOverCpuGl();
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
    const RenderStats& Stats() const { return stats; }
    /// Frames actually drawn and shown since the device opened.
    std::uint64_t FramesShown() const { return framesShown; }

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
    struct TextureSlot {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false;  // every pixel fully opaque: hides what it is drawn over
        std::uint32_t generation = 1;
    };

    RenderDevice(const RenderDeviceOptions& options, Log& log);
    bool OpenWindowed(const RenderDeviceOptions& options);
    bool OpenHeadless(const RenderDeviceOptions& options);
    bool MakeHeadlessTarget(int width, int height);
    void ReadRendererInfo();
    SDL_Texture* MakeSdlTexture(const PixelImage& image);
    /// The image's pixels in the texture format (converted into a reused buffer when needed).
    const void* UploadPixels(const PixelImage& image);
    void ReleaseLargeScratch();
    const TextureSlot* Slot(TextureHandle texture) const;
    void Record(SDL_Texture* texture, bool opaque, const QuadCorners& corners, Rect uv, Color tint);
    /// A texture's pixels are about to change or go: quads recorded with it are sent first, and
    /// nothing drawn from the old pixels may be taken as current.
    void BeforeTextureChange(SDL_Texture* texture);
    void NoteTextureChange(SDL_Texture* texture);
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
    /// Sends quads [begin, end) of the record clipped to `area`, one geometry call per run of
    /// texture and clip.
    void SendQuads(std::size_t begin, std::size_t end, const ClipRect& area);
    void SendRun(SDL_Texture* texture);
    SDL_Texture* ScreenTarget() const { return headless ? headlessTarget : nullptr; }

    Log& log;
    bool headless = false;
    bool software = false;
    bool vsync = false;
    bool videoStarted = false;
    bool headlessFullscreen = false;
    std::string rendererName;
    std::uint32_t textureFormat = 0;
    int maxTextureSide = 0;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* headlessSurface = nullptr;
    SDL_Texture* headlessTarget = nullptr;
    PixelSize headlessSize;
    std::vector<DisplayMode> headlessModes;
    PixelSize reportedSize;

    std::vector<TextureSlot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::uint8_t> convertScratch;

    FrameRecord frame;     // being recorded
    FrameRecord pictured;  // last drawn whole (in the picture, or the screen that keeps its pixels)
    ClipRect clip;         // applies to quads recorded from now on
    ClipRect sentClip;     // what the renderer has
    std::size_t sent = 0;  // quads of `frame` already sent
    bool recording = false;  // between BeginFrame and Present
    bool sending = false;    // this frame's damage is chosen and cleared
    bool screenValid = false;   // the screen shows `pictured`
    bool pictureValid = false;  // the picture shows `pictured`, with the textures' present pixels
    std::vector<void*> changedTextures;  // since the picture was last started
    std::vector<ClipRect> damage;        // this frame's
    SDL_Texture* picture = nullptr;
    PixelSize pictureSize;
    bool picturesUnsupported = false;
    bool keepsPixels = false;  // the screen target holds the last frame (software, off screen): no picture needed
    std::uint64_t framesShown = 0;

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    RenderStats stats;
};

}  // namespace engine
