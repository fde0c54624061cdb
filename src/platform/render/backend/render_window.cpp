#include "platform/render/backend/render_window.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/backend/browser_canvas.h"
#include "platform/render/backend/gl_probe.h"

namespace engine {

namespace {

// Off-screen pixels are kept in the software renderer's own format, so blending needs no conversion.
constexpr std::uint32_t HEADLESS_FORMAT = SDL_PIXELFORMAT_ARGB8888;
#ifdef __EMSCRIPTEN__
// The page lays the canvas out and the game picks its pixel size (FollowPageCanvas), so SDL must
// neither resize it to the browser window nor scale it again.
constexpr std::uint32_t WINDOW_FLAGS = 0;
constexpr bool IN_BROWSER = true;
#else
constexpr bool IN_BROWSER = false;
constexpr std::uint32_t WINDOW_FLAGS = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif

void SortUnique(std::vector<DisplayMode>& modes) {
    std::sort(modes.begin(), modes.end(), [](DisplayMode a, DisplayMode b) {
        if (a.width != b.width) return a.width < b.width;
        return a.height != b.height ? a.height < b.height : a.refreshRate < b.refreshRate;
    });
    modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
}

/// True when the renderer names `format` among those its textures take.
bool Lists(const SDL_RendererInfo& info, Uint32 format) {
    return std::find(info.texture_formats, info.texture_formats + info.num_texture_formats, format) !=
           info.texture_formats + info.num_texture_formats;
}

}  // namespace

RenderWindow::RenderWindow(const RenderDeviceOptions& options, Log& log_)
    : log(log_), headless(options.headless), headlessModes(options.headlessModes) {
    SortUnique(headlessModes);
}

std::unique_ptr<RenderWindow> RenderWindow::Open(const RenderDeviceOptions& options, Log& log) {
    std::unique_ptr<RenderWindow> window(new RenderWindow(options, log));
    const bool opened = options.headless ? window->OpenHeadless(options) : window->OpenWindowed(options);
    if (!opened) return nullptr;
    window->LogRenderer();
    return window;
}

void RenderWindow::LogRenderer() const {
    const PixelSize size = OutputSize();
    const std::string kind = !software ? " (hardware)" : rendererName != "software" ? " (software)" : "";
    log.Info("renderer: " + rendererName + kind +
             (headless ? ", off screen"
              : vsync  ? ", vsync"
                       : ", no vsync") +
             ", " + std::to_string(size.width) + "x" + std::to_string(size.height));
}

RenderWindow::~RenderWindow() {
    if (headlessTarget) SDL_DestroyTexture(headlessTarget);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (headlessSurface) SDL_FreeSurface(headlessSurface);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize FitWindowToDisplay(PixelSize asked, PixelSize usable) {
    if (usable.width <= 0 || usable.height <= 0 || (asked.width <= usable.width && asked.height <= usable.height))
        return asked;
    const double scale =
        std::min(static_cast<double>(usable.width) / asked.width, static_cast<double>(usable.height) / asked.height);
    const auto side = [scale](int length, int room) {
        return std::max(std::min(MIN_WINDOW_SIDE, room), static_cast<int>(length * scale));
    };
    return {side(asked.width, usable.width), side(asked.height, usable.height)};
}

bool RenderWindow::OpenHeadless(const RenderDeviceOptions& options) {
    if (options.width <= 0 || options.height <= 0) {
        log.Error("cannot open the off-screen renderer at " + std::to_string(options.width) + "x" +
                  std::to_string(options.height));
        return false;
    }
    // The renderer needs a surface to be created on; frames are drawn into a target texture instead,
    // so that the size can change later without losing the textures made so far.
    headlessSurface = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, HEADLESS_FORMAT);
    renderer = headlessSurface ? SDL_CreateSoftwareRenderer(headlessSurface) : nullptr;
    if (!renderer) {
        log.Error(std::string("cannot open the off-screen software renderer: ") + SDL_GetError());
        return false;
    }
    ReadRendererInfo();
    software = true;
    keepsPixels = !options.headlessThroughPicture;  // the target texture holds the last frame
    if (!MakeHeadlessTarget(options.width, options.height)) return false;
    headlessFullscreen = options.fullscreen;
    return true;
}

bool RenderWindow::MakeHeadlessTarget(int width, int height) {
    SDL_Texture* target = SDL_CreateTexture(renderer, HEADLESS_FORMAT, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target || SDL_SetRenderTarget(renderer, target) != 0) {
        log.Error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                  " off-screen target: " + SDL_GetError());
        if (target) SDL_DestroyTexture(target);
        if (headlessTarget) SDL_SetRenderTarget(renderer, headlessTarget);
        return false;
    }
    if (headlessTarget) SDL_DestroyTexture(headlessTarget);
    headlessTarget = target;
    headlessSize = {width, height};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return true;
}

bool RenderWindow::OpenWindowed(const RenderDeviceOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log.Error(std::string("cannot start SDL video: ") + SDL_GetError());
        return false;
    }
    videoStarted = true;
    PixelSize size{options.width > 0 ? options.width : 1280, options.height > 0 ? options.height : 720};
    // A size remembered from a larger display (or asked for) would stop the start: fit it instead.
    // (A page's canvas is not a window on the display: its pixels may outnumber the CSS pixels.)
    SDL_Rect usable{};
    if (!IN_BROWSER && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const PixelSize fitted = FitWindowToDisplay(size, {usable.w, usable.h});
        if (!(fitted == size))
            log.Warning("The window size " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                        " does not fit the display (" + std::to_string(usable.w) + "x" + std::to_string(usable.h) +
                        "); opening " + std::to_string(fitted.width) + "x" + std::to_string(fitted.height));
        size = fitted;
    }
    const int width = size.width, height = size.height;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              WINDOW_FLAGS);
    if (!window) {
        log.Error(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    vsyncAsked = options.vsync;
    const Uint32 vsyncFlag = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // A software renderer shows the window's pixels straight (X shared memory), not through a GL
    // texture that would start the GL driver after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::string hardwareFailure = "skipped";
    // On the page, switching to a kept picture and back costs WebGL a framebuffer check each frame
    // (SDL's GLES2 renderer asks for its status), which waits for the GPU process: a canvas that
    // keeps its pixels is drawn to straight, only where the frame changed, as a software window is.
    if (IN_BROWSER) AskCanvasToKeepPixels();
    if (!options.preferSoftware) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
        if (!renderer) hardwareFailure = SDL_GetError();
    }
    if (!renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsyncFlag);
        if (!renderer && vsyncFlag) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) {
            log.Error(std::string("cannot open any renderer: ") + SDL_GetError());
            return false;
        }
        if (!options.preferSoftware)
            log.Warning("no hardware renderer (" + hardwareFailure + "); drawing with the software renderer");
    }
    ReadRendererInfo();
    keepsPixels = software || CanvasKeepsPixels();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (options.fullscreen) SetResolution(width, height, true);
    return true;
}

void RenderWindow::ReadRendererInfo() {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    rendererName = info.name ? info.name : "unknown";
    software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    maxTextureSide = std::min(info.max_texture_width > 0 ? info.max_texture_width : 1 << 14,
                              info.max_texture_height > 0 ? info.max_texture_height : 1 << 14);
    // The renderer's own preferred format with alpha saves a conversion inside SDL on every upload.
    // SDL's GLES2 renderer (the page's WebGL) takes the pictures' own RGBA bytes as they are and
    // only swizzles its preferred one in a shader: there converting is pure cost (about 80 ms for
    // a full-screen background on a slow phone), so the pictures go up unconverted.
    textureFormat = SDL_PIXELFORMAT_RGBA32;
    if (rendererName == "opengles2" && Lists(info, SDL_PIXELFORMAT_RGBA32)) return;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        const Uint32 format = info.texture_formats[i];
        if (!SDL_ISPIXELFORMAT_FOURCC(format) && SDL_ISPIXELFORMAT_ALPHA(format) && SDL_BITSPERPIXEL(format) == 32) {
            textureFormat = format;
            break;
        }
    }
}

bool RenderWindow::PreferSoftwareOverCpuGl() {
    // A renderer asked for by name (SDL_RENDER_DRIVER) is kept.
    if (headless || software || RendererAskedByName() || !GlDrawsOnTheCpu(rendererName)) return false;
    // A GL that rasterises on the CPU costs more than SDL's own software renderer, which keeps the
    // window's pixels between frames, so that only what changed is drawn: take that instead.
    if (!ReopenRenderer(SDL_RENDERER_SOFTWARE, SDL_RENDERER_ACCELERATED)) return false;
    log.Info("the system's GL draws on the CPU: drawing with the " + rendererName + " renderer instead");
    return true;
}

bool RenderWindow::SwitchToHardware() {
    if (headless || !software || RendererAskedByName()) return false;
    const Uint32 vsyncFlag = vsyncAsked ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (!ReopenRenderer(SDL_RENDERER_ACCELERATED | vsyncFlag, SDL_RENDERER_SOFTWARE | vsyncFlag)) return false;
    log.Info("drawing with the " + rendererName + " renderer");
    return !software;
}

bool RenderWindow::ReopenRenderer(std::uint32_t flags, std::uint32_t fallbackFlags) {
    SDL_DestroyRenderer(renderer);
    renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, fallbackFlags);
    if (!renderer) {
        log.Error(std::string("cannot reopen a renderer: ") + SDL_GetError());
        return false;
    }
    ReadRendererInfo();
    keepsPixels = software || CanvasKeepsPixels();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return true;
}

bool RenderWindow::RendererAskedByName() {
    const char* name = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return name && *name;
}

PixelSize RenderWindow::OutputSize() const {
    if (headless) return headlessSize;
    PixelSize size;
    SDL_GetRendererOutputSize(renderer, &size.width, &size.height);
    return size;
}

void RenderWindow::FollowPageCanvas() {
    if (headless || !window) return;
    const PixelSize wanted = WantedCanvasSize();
    if (wanted.width <= 0 || wanted.height <= 0) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (wanted == PixelSize{width, height}) return;
    SDL_SetWindowSize(window, wanted.width, wanted.height);
}

std::vector<DisplayMode> RenderWindow::FullscreenModes() const {
    if (headless) return headlessModes;
    std::vector<DisplayMode> modes;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, i, &mode) == 0 && mode.w > 0 && mode.h > 0)
            modes.push_back({mode.w, mode.h, std::max(0, mode.refresh_rate)});
    }
    SortUnique(modes);
    return modes;
}

PixelSize RenderWindow::CurrentResolution() const {
    if (headless) return headlessSize;
    PixelSize size;
    SDL_DisplayMode mode{};
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN &&
        SDL_GetWindowDisplayMode(window, &mode) == 0)
        return {mode.w, mode.h};
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

bool RenderWindow::IsFullscreen() const {
    if (headless) return headlessFullscreen;
#ifdef __EMSCRIPTEN__
    return PageIsFullscreen();
#else
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
#endif
}

bool RenderWindow::SetResolution(int width, int height, bool fullscreen) {
    const bool keepSize = width <= 0 || height <= 0;
    if (headless) {
        headlessFullscreen = fullscreen;
        if (keepSize || PixelSize{width, height} == headlessSize) return true;
        return MakeHeadlessTarget(width, height);
    }
#ifdef __EMSCRIPTEN__
    // The page's size is the browser's; only full screen can be asked for.
    RequestPageFullscreen(fullscreen);
    return true;
#endif
    if (keepSize) {
        const PixelSize current = CurrentResolution();
        width = current.width;
        height = current.height;
    }
    const std::string wanted = std::to_string(width) + "x" + std::to_string(height);
    if (!fullscreen) {
        if (SDL_SetWindowFullscreen(window, 0) != 0) {
            log.Warning("cannot leave full screen: " + std::string(SDL_GetError()));
            return false;
        }
        SDL_SetWindowSize(window, width, height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        return true;
    }
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_DisplayMode want{};
    want.w = width;
    want.h = height;
    SDL_DisplayMode closest{};
    if (SDL_GetClosestDisplayMode(display, &want, &closest)) SDL_SetWindowDisplayMode(window, &closest);
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0) return true;
    // Some systems refuse mode changes; full screen at the desktop's size still fills the screen.
    log.Warning("cannot switch to full screen at " + wanted + " (" + SDL_GetError() + "); using the desktop size");
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) return true;
    log.Warning("cannot switch to full screen: " + std::string(SDL_GetError()));
    return false;
}

}  // namespace engine
