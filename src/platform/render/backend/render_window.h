#pragma once
// The window and the SDL renderer that draws into it, or headless an off-screen software target
// drawn the same way: which renderer is in use, the size of its output, the display modes and full
// screen. It draws nothing itself: the texture table (texture_table.h) and the frame presenter
// (frame_presenter.h) draw through Renderer().
//
// Main thread only. Window(), Renderer() and ScreenTarget() live as long as the RenderWindow, except
// that PreferSoftwareOverCpuGl and SwitchToHardware replace the renderer and SetResolution the headless target;
// whatever was made with the renderer must be destroyed before the RenderWindow.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/backend/device_values.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Log;

/// The smallest side a window is opened with after fitting it to a display: narrower than this,
/// nothing of the game can be read or tapped.
constexpr int MIN_WINDOW_SIDE = 320;

/// `asked` scaled down, keeping its shape, to fit inside `usable` (a remembered window from a larger
/// display), each side then kept at MIN_WINDOW_SIDE at least (or all of `usable`, if smaller), so
/// an odd shape never opens a sliver; unchanged when it fits or nothing usable is known.
PixelSize FitWindowToDisplay(PixelSize asked, PixelSize usable);

struct RenderDeviceOptions {
    bool headless = false;  // no window: a software renderer drawing off screen
    int width = 1280;       // window or off-screen size
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool preferSoftware = false;                  // skip the hardware renderer (benchmarks, broken drivers)
    std::string title = {};                       // the window's title (the game's, from its GameInfo)
    std::vector<DisplayMode> headlessModes = {};  // what FullscreenModes() reports headless
    bool headlessThroughPicture = false;          // tests: draw off screen as hardware renderers do, through
                                                  // a kept picture, as if the screen lost its pixels
};

class RenderWindow {
public:
    /// Opens the window and renderer (hardware with vsync, else software) or the headless target,
    /// and logs which renderer is used; nullptr, with an error logged, when nothing can be opened.
    static std::unique_ptr<RenderWindow> Open(const RenderDeviceOptions& options, Log& log);
    /// Destroys the renderer and the window.
    ~RenderWindow();
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;

    bool IsHeadless() const { return headless; }
    /// True when drawing runs on the CPU (headless, or the fallback when no hardware renderer opened).
    bool IsSoftware() const { return software; }
    /// True when the renderer says its present waits for the display.
    bool HasVsync() const { return vsync; }
    /// SDL's name of the renderer in use ("opengl", "software", ...).
    const std::string& RendererName() const { return rendererName; }
    /// The window; nullptr headless.
    SDL_Window* Window() const { return window; }
    SDL_Renderer* Renderer() const { return renderer; }
    /// Where a frame ends up: the off-screen target headless, the window (nullptr) otherwise.
    SDL_Texture* ScreenTarget() const { return headless ? headlessTarget : nullptr; }
    /// True when the screen target holds the last frame drawn (software renderers, off screen, a
    /// page's canvas that keeps its pixels), so no separate picture of it needs keeping.
    bool KeepsPixels() const { return keepsPixels; }
    /// The 32-bit format with alpha the renderer takes textures in best.
    std::uint32_t TextureFormat() const { return textureFormat; }
    /// The longest side of a texture the renderer takes.
    int MaxTextureSide() const { return maxTextureSide; }

    /// When the hardware renderer turns out to be a GL that rasterises on the CPU, switches to SDL's
    /// software renderer (cheaper there, and it keeps the window's pixels). Only before anything is
    /// made with the renderer; true when it switched.
    bool PreferSoftwareOverCpuGl();
    /// The reverse, where the software renderer was opened only until the system's GL was known
    /// (gl_probe.h) and turned out a real one: switches to the hardware renderer (back to software
    /// if that fails). Only before anything is made with the renderer; true when it switched.
    bool SwitchToHardware();
    /// True when the user named a renderer (SDL_RENDER_DRIVER): then no renderer is chosen for them.
    static bool RendererAskedByName();

    // The output's size, the page's canvas, display modes and full screen: as RenderDevice's
    // functions of the same names (render_device.h), which hand them on.
    PixelSize OutputSize() const;
    void FollowPageCanvas();
    std::vector<DisplayMode> FullscreenModes() const;
    PixelSize CurrentResolution() const;
    bool IsFullscreen() const;
    bool SetResolution(int width, int height, bool fullscreen);

private:
    RenderWindow(const RenderDeviceOptions& options, Log& log);
    bool OpenWindowed(const RenderDeviceOptions& options);
    bool OpenHeadless(const RenderDeviceOptions& options);
    bool MakeHeadlessTarget(int width, int height);
    void ReadRendererInfo();
    /// Replaces the renderer by one made with `flags` (else `fallbackFlags`); false, logged, when
    /// neither opens.
    bool ReopenRenderer(std::uint32_t flags, std::uint32_t fallbackFlags);
    void LogRenderer() const;

    Log& log;
    bool headless = false;
    bool software = false;
    bool vsync = false;
    bool vsyncAsked = false;
    bool keepsPixels = false;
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
};

}  // namespace engine
