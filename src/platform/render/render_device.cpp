/*
 * Draws frames made of textured and solid quads through SDL, in a window or off screen, repainting
 * where it can just the areas that differ from the last frame. Create opens the renderer, and
 * textures then live in slots that a handle reaches by index and generation. A frame runs from
 * BeginFrame through the Draw calls, which append to a record, to Present or ReadFrame, where
 * DrawRecorded picks the damage and sends the quads in batches. Recorded quads hold raw
 * SDL_Texture pointers, so a texture change between BeginFrame and Present first sends the quads
 * still waiting on that texture. pictureValid says the kept pixels can be patched, screenValid
 * that the screen may be left as it is.
 */
#include "platform/render/render_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/browser_canvas.h"
#include "platform/render/image_loader.h"

namespace engine {

namespace {

// Off-screen pixels are kept in the software renderer's own format, so blending needs no conversion.
constexpr std::uint32_t HEADLESS_FORMAT = SDL_PIXELFORMAT_ARGB8888;
#ifdef __EMSCRIPTEN__
// The page lays the canvas out and the game picks its pixel size (FollowPageCanvas), so SDL must
// neither resize it to the browser window nor scale it again.
constexpr std::uint32_t WINDOW_FLAGS = 0;
// A constant rather than a macro test lets OpenWindowed use a plain if, so the display-fitting
// code is compiled in both builds.
constexpr bool IN_BROWSER = true;
#else
constexpr bool IN_BROWSER = false;
constexpr std::uint32_t WINDOW_FLAGS = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif

// The clamp comes before the scaling because a channel outside 0..1 would not fit a byte. Rounding
// is to the nearest: 0.5 gives 127.5 and so 128, and 1.7 is held at 255.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// std::unique drops only neighbours that are equal, so the order has to compare all three fields:
// that brings equal modes together.
void SortUnique(std::vector<DisplayMode>& modes) {
    std::sort(modes.begin(), modes.end(), [](DisplayMode a, DisplayMode b) {
        if (a.width != b.width) return a.width < b.width;
        return a.height != b.height ? a.height < b.height : a.refreshRate < b.refreshRate;
    });
    modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
}

/// True when the current GL context is a software rasteriser (Mesa's llvmpipe, softpipe, swrast).
bool DrawsOnTheCpu(const std::string& rendererName) {
    // rfind with position 0 tests the prefix alone, so "opengl" and "opengles2" both pass. Under
    // other renderers there is no GL context to ask.
    if (rendererName.rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    // The function is looked up at run time, so nothing here links against GL. A failed lookup or
    // a null name counts as "not on the CPU", which leaves the renderer as it is.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    if (!name) return false;
    const std::string text(reinterpret_cast<const char*>(name));
    return text.find("llvmpipe") != std::string::npos || text.find("softpipe") != std::string::npos ||
           text.find("Software Rasterizer") != std::string::npos || text.find("swrast") != std::string::npos;
}

}  // namespace

// The corners run clockwise on screen from the top-left, the same order in which Record pairs them
// with texture coordinates. Moving {0, 0, 4, 2} by (10, 0) gives (10,0), (14,0), (14,2), (10,2).
QuadCorners TransformRect(const Affine2& transform, Rect rect) {
    return {transform.Apply({rect.x, rect.y}), transform.Apply({rect.x + rect.w, rect.y}),
            transform.Apply({rect.x + rect.w, rect.y + rect.h}), transform.Apply({rect.x, rect.y + rect.h})};
}

RenderDevice::RenderDevice(const RenderDeviceOptions& options, Log& log_)
    : log(log_), headless(options.headless), headlessModes(options.headlessModes) {
    // Sorted once here, so that FullscreenModes can hand the headless list back as it is and still
    // keep its promise of order without repeats.
    SortUnique(headlessModes);
}

std::unique_ptr<RenderDevice> RenderDevice::Create(const RenderDeviceOptions& options, Log& log) {
    // The constructor is private, so std::make_unique cannot reach it. Opening is a separate step
    // because it can fail: on failure the unique_ptr runs the destructor, which frees whatever
    // part had been opened.
    std::unique_ptr<RenderDevice> device(new RenderDevice(options, log));
    const bool opened = options.headless ? device->OpenHeadless(options) : device->OpenWindowed(options);
    if (!opened) return nullptr;
    // Starting from the real size keeps the first ConsumeResize from reporting a change that never
    // happened.
    device->reportedSize = device->OutputSize();
    const PixelSize size = device->reportedSize;
    // The suffix is left out when the name already says "software"; a renderer flagged as software
    // under another name gets it spelled out.
    const std::string kind = !device->software ? " (hardware)" : device->rendererName != "software" ? " (software)" : "";
    log.Info("renderer: " + device->rendererName + kind +
             (device->headless ? ", off screen" : device->vsync ? ", vsync" : ", no vsync") + ", " + std::to_string(size.width) +
             "x" + std::to_string(size.height));
    return device;
}

bool RenderDevice::OpenHeadless(const RenderDeviceOptions& options) {
    // Unlike OpenWindowed, which puts defaults in place of such sizes, the off-screen path refuses
    // them.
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
    // Set after ReadRendererInfo, which overwrites this field from the renderer's flags.
    software = true;
    // When true, StartPicture never makes a picture and frames are patched in the target itself.
    // The test option turns this off, so drawing goes through a picture and a copy as with a
    // hardware renderer.
    keepsPixels = !options.headlessThroughPicture;  // the target texture holds the last frame
    if (!MakeHeadlessTarget(options.width, options.height)) return false;
    headlessFullscreen = options.fullscreen;
    return true;
}

// Makes and selects the new target before letting go of the old one. If either step fails, the old
// target is selected again and headlessSize is untouched, so the device goes on at its former
// size; on the first call there is no old target to go back to.
bool RenderDevice::MakeHeadlessTarget(int width, int height) {
    SDL_Texture* target = SDL_CreateTexture(renderer, HEADLESS_FORMAT, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target || SDL_SetRenderTarget(renderer, target) != 0) {
        log.Error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " off-screen target: " + SDL_GetError());
        if (target) SDL_DestroyTexture(target);
        if (headlessTarget) SDL_SetRenderTarget(renderer, headlessTarget);
        return false;
    }
    if (headlessTarget) SDL_DestroyTexture(headlessTarget);
    headlessTarget = target;
    // The new texture holds none of the last frame, so there is nothing to patch and the next
    // frame has to be drawn whole.
    pictureValid = false;
    headlessSize = {width, height};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return true;
}

// Uses the smaller of the two ratios, so both sides fit. 2000x1000 in 1000x800 has ratios 0.5 and
// 0.8 and becomes 1000x500. 4000x400 in 1000x800 scales by 0.25 to 1000x100, and the height is
// then raised to 320.
PixelSize FitWindowToDisplay(PixelSize asked, PixelSize usable) {
    if (usable.width <= 0 || usable.height <= 0 || (asked.width <= usable.width && asked.height <= usable.height))
        return asked;
    const double scale = std::min(static_cast<double>(usable.width) / asked.width, static_cast<double>(usable.height) / asked.height);
    // The lower limit is itself capped by the room there is: with 200 pixels available it is 200,
    // not 320, so the result never outgrows the display.
    const auto side = [scale](int length, int room) {
        return std::max(std::min(MIN_WINDOW_SIDE, room), static_cast<int>(length * scale));
    };
    return {side(asked.width, usable.width), side(asked.height, usable.height)};
}

bool RenderDevice::OpenWindowed(const RenderDeviceOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log.Error(std::string("cannot start SDL video: ") + SDL_GetError());
        return false;
    }
    // Set only once SDL video has started, so the destructor's SDL_QuitSubSystem matches a
    // successful start. The other resources are members for the same reason: returning false at
    // any later step leaves the clean-up to the destructor.
    videoStarted = true;
    // Each side falls back on its own: a width of 0 with a height of 900 gives 1280x900.
    PixelSize size{options.width > 0 ? options.width : 1280, options.height > 0 ? options.height : 720};
    // A size remembered from a larger display (or asked for) would stop the start: fit it instead.
    // (A page's canvas is not a window on the display: its pixels may outnumber the CSS pixels.)
    SDL_Rect usable{};
    // The bounds are those of display 0, which is also the display SDL_WINDOWPOS_CENTERED refers
    // to. If they cannot be read, the size stays as asked.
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
    const Uint32 vsyncFlag = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // A software renderer shows the window's pixels straight (X shared memory), not through a GL
    // texture that would start the GL driver after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::string hardwareFailure = "skipped";
    if (!options.preferSoftware) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
        // Copied at once, because SDL keeps just the latest error and the software attempt below
        // may replace it.
        if (!renderer) hardwareFailure = SDL_GetError();
    }
    if (!renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsyncFlag);
        // A software renderer may be refused because of vsync alone, so it gets a second try
        // without. ReadRendererInfo then records what was really granted, not what was asked for.
        if (!renderer && vsyncFlag) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) {
            log.Error(std::string("cannot open any renderer: ") + SDL_GetError());
            return false;
        }
        if (!options.preferSoftware) log.Warning("no hardware renderer (" + hardwareFailure + "); drawing with the software renderer");
    }
    ReadRendererInfo();
    // Depends on `software`, so it must follow ReadRendererInfo. A hardware back buffer has no
    // defined contents after a present, so there the last frame is kept in a separate picture
    // texture.
    keepsPixels = software;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // The window exists already at this point, so a refused full-screen switch does not fail the
    // start: the warning is logged and the device opens windowed.
    if (options.fullscreen) SetResolution(width, height, true);
    return true;
}

// `info` starts zeroed, so if the query fails the fields still get usable values: the name
// "unknown", no software or vsync flag, and the default size limit.
void RenderDevice::ReadRendererInfo() {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    rendererName = info.name ? info.name : "unknown";
    software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // A limit reported as 0 means unknown and is taken as 1 << 14, that is 16384. The smaller of
    // the two sides then serves for both: 8192 by unknown gives 8192.
    maxTextureSide = std::min(info.max_texture_width > 0 ? info.max_texture_width : 1 << 14,
                              info.max_texture_height > 0 ? info.max_texture_height : 1 << 14);
    // The renderer's own preferred format with alpha saves a conversion inside SDL on every upload.
    textureFormat = SDL_PIXELFORMAT_RGBA32;
    // Takes the first listed format that is not a FourCC (video) one, has alpha and uses 32 bits.
    // The 32 bits matter to UploadPixels, which converts into a buffer with the source image's own
    // size and pitch. With no match, RGBA32 stays.
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        const Uint32 format = info.texture_formats[i];
        if (!SDL_ISPIXELFORMAT_FOURCC(format) && SDL_ISPIXELFORMAT_ALPHA(format) && SDL_BITSPERPIXEL(format) == 32) {
            textureFormat = format;
            break;
        }
    }
}

// The order matters: SDL_DestroyRenderer frees the renderer's textures, so they have to be
// destroyed before it, not after. The surface and the window outlive the renderer that draws on
// them, and SDL video stops last. Null checks let this run on a device that opened only in part.
RenderDevice::~RenderDevice() {
    for (TextureSlot& slot : slots)
        if (slot.texture) SDL_DestroyTexture(slot.texture);
    if (headlessTarget) SDL_DestroyTexture(headlessTarget);
    if (picture) SDL_DestroyTexture(picture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (headlessSurface) SDL_FreeSurface(headlessSurface);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool RenderDevice::PreferSoftwareOverCpuGl() {
    // A renderer asked for by name (SDL_RENDER_DRIVER) is kept.
    if (headless || software || !slots.empty() || RendererAskedByName() || !DrawsOnTheCpu(rendererName)) return false;
    // A GL that rasterises on the CPU costs more than SDL's own software renderer, which keeps the
    // window's pixels between frames, so that only what changed is drawn: take that instead.
    SDL_Renderer* replacement = nullptr;
    SDL_DestroyRenderer(renderer);
    replacement = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!replacement) replacement = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    renderer = replacement;
    if (!renderer) {
        log.Error(std::string("cannot reopen a renderer: ") + SDL_GetError());
        return false;
    }
    // The second attempt above may have brought back an accelerated renderer, so the name, the
    // flags and keepsPixels are read from the one that opened rather than assumed.
    ReadRendererInfo();
    keepsPixels = software;
    screenValid = pictureValid = false;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    log.Info("the system's GL draws on the CPU: drawing with the " + rendererName + " renderer instead");
    return true;
}

bool RenderDevice::RendererAskedByName() {
    // SDL_GetHint also sees the environment variable of that name, so a choice made outside the
    // program counts as well.
    const char* name = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return name && *name;
}

// --- textures ---

const void* RenderDevice::UploadPixels(const PixelImage& image) {
    // When the formats agree, the image's own memory is returned; otherwise the shared buffer is,
    // and the next call overwrites it. The pointer has to be used at once, as the callers do by
    // passing it straight to SDL_UpdateTexture.
    if (textureFormat == SDL_PIXELFORMAT_RGBA32) return image.Data();
    convertScratch.resize(image.SizeBytes());
    SDL_ConvertPixels(image.Width(), image.Height(), SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch(), textureFormat,
                      convertScratch.data(), image.Pitch());
    return convertScratch.data();
}

SDL_Texture* RenderDevice::MakeSdlTexture(const PixelImage& image) {
    if (image.Width() > maxTextureSide || image.Height() > maxTextureSide) {
        // Stored as SDL's own error, so callers can report this refusal and a real SDL failure
        // alike through SDL_GetError.
        SDL_SetError("larger than the renderer's limit of %d pixels a side", maxTextureSide);
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, textureFormat, SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
    if (!texture) return nullptr;
    if (SDL_UpdateTexture(texture, nullptr, UploadPixels(image), image.Pitch()) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void RenderDevice::ReleaseLargeScratch() {
    // Backgrounds are uploaded once; keeping their conversion buffer would hold megabytes for
    // nothing, while text lines, re-uploaded often, are small.
    constexpr std::size_t KEEP_BYTES = 256 * 1024;
    if (convertScratch.capacity() > KEEP_BYTES) convertScratch = {};
}

TextureHandle RenderDevice::CreateTexture(const PixelImage& image) {
    if (image.Empty()) return {};
    SDL_Texture* texture = MakeSdlTexture(image);
    ReleaseLargeScratch();
    int width = image.Width(), height = image.Height();
    if (!texture) {
        log.Error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " texture (" + SDL_GetError() +
                  "); showing a placeholder");
        width = height = PLACEHOLDER_SIZE;
        texture = MakeSdlTexture(PixelImage::Placeholder(width, height));
        if (!texture) return {};
    }
    std::uint32_t index;
    // A reused slot had its generation raised when its texture was destroyed, so handles to the
    // former texture do not match the new one.
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    TextureSlot& slot = slots[index];
    slot.texture = texture;
    slot.width = width;
    slot.height = height;
    // IsOpaque speaks of the image, not of a placeholder put in its place, so a width changed
    // above clears the flag.
    slot.opaque = image.IsOpaque() && width == image.Width();
    NoteTextureChange(texture);  // a new texture may sit where a freed one was
    return {index, slot.generation};
}

// The one gate from handle to slot. After {3, 1} is destroyed, slot 3 is at generation 2, so each
// copy of the old handle gives nullptr, even once the slot is in use again. The pointer aims into
// the vector, so it must not be kept across CreateTexture, which can grow it.
const RenderDevice::TextureSlot* RenderDevice::Slot(TextureHandle texture) const {
    if (!texture.IsSet() || texture.index >= slots.size()) return nullptr;
    const TextureSlot& slot = slots[texture.index];
    return slot.generation == texture.generation && slot.texture ? &slot : nullptr;
}

bool RenderDevice::IsTexture(TextureHandle texture) const { return Slot(texture) != nullptr; }

PixelSize RenderDevice::TextureSize(TextureHandle texture) const {
    const TextureSlot* slot = Slot(texture);
    return slot ? PixelSize{slot->width, slot->height} : PixelSize{};
}

bool RenderDevice::UpdateTexture(TextureHandle texture, const PixelImage& image) {
    if (!Slot(texture)) return false;
    TextureSlot& slot = slots[texture.index];
    if (image.Empty()) return false;
    // Has to come before any pixels change: quads already recorded with this texture are still to
    // show the old ones.
    BeforeTextureChange(slot.texture);
    slot.opaque = image.IsOpaque();
    if (slot.width == image.Width() && slot.height == image.Height()) {
        const bool updated = SDL_UpdateTexture(slot.texture, nullptr, UploadPixels(image), image.Pitch()) == 0;
        ReleaseLargeScratch();
        return updated;
    }
    // Made before the old texture is destroyed, so a failure still leaves the handle with
    // something to draw.
    SDL_Texture* replacement = MakeSdlTexture(image);
    ReleaseLargeScratch();
    if (!replacement) {
        log.Error("cannot remake a texture at " + std::to_string(image.Width()) + "x" + std::to_string(image.Height()) + " (" +
                  SDL_GetError() + "); keeping the old pixels");
        return false;
    }
    SDL_DestroyTexture(slot.texture);
    slot.texture = replacement;
    slot.width = image.Width();
    slot.height = image.Height();
    return true;
}

void RenderDevice::DestroyTexture(TextureHandle texture) {
    if (!Slot(texture)) return;
    TextureSlot& slot = slots[texture.index];
    // Waiting quads hold this raw pointer, so they are sent while the texture is still alive.
    BeforeTextureChange(slot.texture);
    SDL_DestroyTexture(slot.texture);
    slot.texture = nullptr;
    if (++slot.generation == 0) slot.generation = 1;  // 0 is reserved for "no texture"
    freeSlots.push_back(texture.index);
}

// --- drawing ---

namespace {

ClipRect ClipOf(Rect r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0), true};
}

// Rectangles that do not meet give a width or height of 0: 0..10 and 20..30 yield x0 = 20, x1 = 10
// and so width 0. The `on` flags of the arguments are not looked at, so the caller has to check
// them first.
ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0), true};
}

}  // namespace

void RenderDevice::BeginFrame(Color clear) {
    if (sending && sent < frame.Quads().size()) pictureValid = screenValid = false;  // left half drawn
    const SDL_Color c = ToSdl(clear);
    frame.Begin({c.r, c.g, c.b, 255});
    clip = {};
    sent = 0;
    // Makes the next send call StartPicture again, which chooses and clears the damage for this
    // frame.
    sending = false;
    recording = true;
    stats = {};
}

void RenderDevice::Record(SDL_Texture* texture, bool opaque, const QuadCorners& corners, Rect uv, Color tint) {
    const SDL_Color c = ToSdl(tint);
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.w, v1 = uv.y + uv.h;
    const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    RecordedQuad quad;
    quad.texture = texture;
    // Each quad takes a copy of the clip in force now, so later SetClipRect calls do not affect
    // quads already recorded.
    quad.clip = clip;
    for (int i = 0; i < 4; ++i) quad.corners[i] = {corners[i], {c.r, c.g, c.b, c.a}, uvs[i]};
    frame.Add(quad, opaque, sent);
    ++stats.quads;
}

// The handle is resolved here, not when the frame is drawn: the record stores the SDL_Texture
// itself. A tint with no alpha would leave the pixels beneath unchanged, so such a quad is not
// recorded.
void RenderDevice::DrawQuad(TextureHandle texture, const QuadCorners& corners, Rect uv, Color tint) {
    const TextureSlot* slot = Slot(texture);
    if (!slot || tint.a <= 0) return;
    Record(slot->texture, slot->opaque, corners, uv, tint);
}

void RenderDevice::DrawSolidQuad(const QuadCorners& corners, Color color) {
    if (color.a <= 0) return;
    // A null texture stands for a solid quad; SDL_RenderGeometry then paints with the vertex
    // colours alone, so the empty uv has no effect.
    Record(nullptr, color.a >= 1, corners, {}, color);
}

void RenderDevice::SetClipRect(Rect screenRect) { clip = ClipOf(screenRect); }

void RenderDevice::ClearClipRect() { clip = {}; }

void RenderDevice::NoteTextureChange(SDL_Texture* texture) {
    // Headless runs draw only for screenshots: past a few changes a whole redraw is cheaper to note.
    constexpr std::size_t MANY_CHANGES = 64;
    // The list can be dropped because the flags go with it: with pictureValid false, StartPicture
    // takes the whole output as damage and needs no list of textures.
    if (changedTextures.size() >= MANY_CHANGES) {
        changedTextures.clear();
        pictureValid = false;
        screenValid = false;
    }
    changedTextures.push_back(texture);
}

void RenderDevice::BeforeTextureChange(SDL_Texture* texture) {
    const auto& quads = frame.Quads();
    // Only quads from `sent` on matter, as earlier ones are already drawn. A skipped Present
    // leaves its quads unsent, and the `recording` test keeps a texture change between frames from
    // sending those.
    const bool waiting = recording && std::any_of(quads.begin() + static_cast<std::ptrdiff_t>(sent), quads.end(),
                                                  [&](const RecordedQuad& q) { return q.texture == texture; });
    if (waiting) SendRecorded();  // they must show the old pixels (and never a freed texture)
    // SendRecorded may call StartPicture, which empties changedTextures; an entry added before it
    // would be lost, and the next frame would take the old pixels for current.
    NoteTextureChange(texture);   // after: what was just sent shows pixels about to go
}

void RenderDevice::Invalidate() {
    screenValid = false;
    pictureValid = false;  // a reset of the render targets loses the picture too
}

void RenderDevice::SendRecorded() {
    // Mid-frame the damage cannot be known yet: the whole picture is drawn.
    if (!sending) StartPicture(false);
    SendPending();
}

void RenderDevice::DrawRecorded() {
    // This can run twice in a frame, for ReadFrame and then Present. The second time the damage is
    // already cleared, so just the quads added since are sent.
    if (!sending) StartPicture(true);
    SendPending();
    pictured = frame;
    // False where there is neither a kept picture nor a target that holds its pixels: the next
    // frame then has nothing to patch and is drawn whole.
    pictureValid = keepsPixels || picture;
    screenValid = false;  // until it is presented
    if (!picture) return;
    // The copy must cover the entire screen target, so no clip may be left on it. SendPending has
    // already switched back from the picture to that target.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
}

void RenderDevice::StartPicture(bool frameComplete) {
    const PixelSize size = OutputSize();
    // Must come before the damage is chosen: a picture remade for a new size clears pictureValid,
    // which forces the whole output to be drawn.
    if (!keepsPixels) EnsurePicture(size);
    const ClipRect whole{0, 0, size.width, size.height, true};
    damage = frameComplete && pictureValid
                 ? FrameRecord::Damage(pictured, frame, changedTextures, size.width, size.height)
                 : std::vector<ClipRect>{whole};
    // Damage has taken these changes into account; whatever is noted from here on concerns the
    // next frame.
    changedTextures.clear();
    sending = true;
    if (picture) SDL_SetRenderTarget(renderer, picture);
    SDL_RenderSetClipRect(renderer, nullptr);
    const auto clear = frame.Clear();
    SDL_SetRenderDrawColor(renderer, clear[0], clear[1], clear[2], 255);
    // Without blending the fill replaces the old pixels outright. Quads are blended onto the
    // result, so leftovers of the last frame would show through.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    for (const ClipRect& r : damage) {
        const SDL_Rect area{r.x, r.y, r.w, r.h};
        SDL_RenderFillRect(renderer, &area);
        stats.redrawnPixels += r.w * r.h;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);  // SendPending, always next, goes on here
}

void RenderDevice::EnsurePicture(PixelSize size) {
    // The first failure is remembered, so neither the attempt nor the warning is repeated on each
    // frame.
    if (picturesUnsupported || (picture && pictureSize == size)) return;
    if (picture) SDL_DestroyTexture(picture);
    pictureValid = false;
    pictureSize = size;
    picture = SDL_CreateTexture(renderer, textureFormat, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
    if (!picture) {
        // Without it every frame that changed is drawn whole: slower, the same pictures.
        log.Warning(std::string("cannot keep a picture of the screen (") + SDL_GetError() + "); drawing every changed frame whole");
        picturesUnsupported = true;
        return;
    }
    // The copy to the screen should replace what is there, not mix with it by whatever alpha the
    // picture holds. Nearest scaling suits it because picture and output have the same size, pixel
    // for pixel.
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
}

void RenderDevice::SendPending() {
    if (picture) SDL_SetRenderTarget(renderer, picture);
    // Each area gets the unsent quads in recorded order, so overlaps blend as intended. A quad
    // that spans two areas is sent once for each, cut to that area.
    for (const ClipRect& area : damage) SendQuads(sent, frame.Quads().size(), area);
    SDL_RenderSetClipRect(renderer, nullptr);
    // Put back together with the renderer's clip, so that the two agree when SendQuads next
    // compares against it.
    sentClip = {};
    if (picture) SDL_SetRenderTarget(renderer, ScreenTarget());
    // Moved on only after the loop, because every area has to start from the same first unsent
    // quad.
    sent = frame.Quads().size();
}

// Collects neighbouring quads that share texture and clip into one run. Under one clip, two quads
// of texture A, a solid one and another of A make three geometry calls; they are not regrouped,
// since that would change what covers what.
void RenderDevice::SendQuads(std::size_t begin, std::size_t end, const ClipRect& area) {
    const auto& quads = frame.Quads();
    SDL_Texture* runTexture = nullptr;
    ClipRect runClip = sentClip;
    for (std::size_t i = begin; i < end; ++i) {
        const RecordedQuad& q = quads[i];
        if (!FrameRecord::Touches(q, area)) continue;
        const ClipRect quadClip = q.clip.on ? Intersect(q.clip, area) : area;
        if (quadClip.w == 0 || quadClip.h == 0) continue;
        auto* texture = static_cast<SDL_Texture*>(q.texture);
        if (quadClip != runClip || texture != runTexture) {
            // The collected quads belong to the old clip and texture, so they go out before the
            // renderer's clip changes. For the first quad there is nothing collected and the call
            // does nothing.
            SendRun(runTexture);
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
            vertices.push_back({{v.position.x, v.position.y}, {v.rgba[0], v.rgba[1], v.rgba[2], v.rgba[3]}, {v.uv.x, v.uv.y}});
        // Two triangles share the diagonal from top-left to bottom-right: with base 4 the indices
        // are 4, 5, 6 and 4, 6, 7. The base counts from the start of the run, since SendRun
        // empties the vertices.
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    // Sends the last run, which no later change of texture or clip would push out; the next area
    // must begin with empty buffers.
    SendRun(runTexture);
}

void RenderDevice::SendRun(SDL_Texture* texture) {
    if (!indices.empty()) {
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        ++stats.geometryCalls;
    }
    vertices.clear();
    indices.clear();
}

PixelImage RenderDevice::ReadFrame() {
    // Nothing has reached the renderer before this, apart from quads sent early for a texture
    // change, so the frame is drawn first and then read from the screen target.
    DrawRecorded();
    const PixelSize size = OutputSize();
    if (size.width <= 0 || size.height <= 0) return {};
    PixelImage image(size.width, size.height);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch()) != 0) {
        log.Error(std::string("cannot read the frame back: ") + SDL_GetError());
        return {};
    }
    // What is on screen is opaque whatever alpha the blending left in the target.
    std::uint8_t* p = image.Data();
    // Alpha is the fourth byte of each RGBA pixel: offsets 3, 7, 11 and so on.
    for (std::size_t i = 3; i < image.SizeBytes(); i += 4) p[i] = 255;
    return image;
}

bool RenderDevice::SaveScreenshot(const std::filesystem::path& file) {
    const PixelImage image = ReadFrame();
    // This text is for the case where the image is empty and SavePng is never reached.
    std::string error = "the frame could not be read";
    if (!image.Empty() && SavePng(image, file, &error)) return true;
    log.Error("cannot save screenshot '" + file.string() + "': " + error);
    return false;
}

void RenderDevice::Present() {
    recording = false;
    // Equal records are not enough to skip. A texture may hold new pixels under the same pointer,
    // which changedTextures shows, and a frame already begun by a mid-frame send has to be
    // finished.
    if (!sending && screenValid && changedTextures.empty() && frame == pictured) {
        stats.skipped = true;  // the screen already shows this frame
        return;
    }
    DrawRecorded();
    // Set after DrawRecorded, which clears it.
    screenValid = true;
    ++framesShown;
    if (headless)
        SDL_RenderFlush(renderer);  // nothing to show; just finish the drawing SDL has queued
    else
        SDL_RenderPresent(renderer);
}

// --- output size and display modes ---

PixelSize RenderDevice::OutputSize() const {
    if (headless) return headlessSize;
    PixelSize size;
    SDL_GetRendererOutputSize(renderer, &size.width, &size.height);
    return size;
}

bool RenderDevice::ConsumeResize() {
    const PixelSize size = OutputSize();
    // Compares with the size last reported, so several resizes between two calls yield a single
    // true.
    if (size == reportedSize) return false;
    reportedSize = size;
    screenValid = false;
    return true;
}

void RenderDevice::FollowPageCanvas() {
    if (headless || !window) return;
    const PixelSize wanted = WantedCanvasSize();
    if (wanted.width <= 0 || wanted.height <= 0) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // Setting the size only when it differs lets this be called again and again without disturbing
    // the canvas.
    if (wanted == PixelSize{width, height}) return;
    SDL_SetWindowSize(window, wanted.width, wanted.height);
}

std::vector<DisplayMode> RenderDevice::FullscreenModes() const {
    if (headless) return headlessModes;
    std::vector<DisplayMode> modes;
    // SDL returns a negative index on error; the first display is used then. A negative mode count
    // likewise just skips the loop and gives an empty list.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, i, &mode) == 0 && mode.w > 0 && mode.h > 0)
            modes.push_back({mode.w, mode.h, std::max(0, mode.refresh_rate)});
    }
    // SDL can list the same size and rate once per pixel format. The format is not kept here, so
    // those entries are equal and collapse into one.
    SortUnique(modes);
    return modes;
}

PixelSize RenderDevice::CurrentResolution() const {
    if (headless) return headlessSize;
    PixelSize size;
    SDL_DisplayMode mode{};
    // The desktop flag contains the plain full-screen bit, so masking with it and comparing to
    // SDL_WINDOW_FULLSCREEN is true only for a real mode change. At desktop size the window's own
    // size is returned instead.
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN &&
        SDL_GetWindowDisplayMode(window, &mode) == 0)
        return {mode.w, mode.h};
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

bool RenderDevice::IsFullscreen() const {
    if (headless) return headlessFullscreen;
#ifdef __EMSCRIPTEN__
    return PageIsFullscreen();
#else
    // Both kinds of full screen carry this bit, so either one counts.
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
#endif
}

bool RenderDevice::SetResolution(int width, int height, bool fullscreen) {
    screenValid = false;
    // One missing side is enough to keep both: 1920x0 changes nothing but the full-screen state.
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
        // Read before the state changes below, so it is the size in use at the time of the call.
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
        // Size and position follow the return from full screen, so that they apply to the ordinary
        // window.
        SDL_SetWindowSize(window, width, height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        return true;
    }
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_DisplayMode want{};
    want.w = width;
    want.h = height;
    SDL_DisplayMode closest{};
    // The refresh rate and format left at 0 let SDL prefer the desktop's. The mode has to be set
    // before full screen is entered; if SDL finds none large enough, the window keeps the mode it
    // had.
    if (SDL_GetClosestDisplayMode(display, &want, &closest)) SDL_SetWindowDisplayMode(window, &closest);
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0) return true;
    // Some systems refuse mode changes; full screen at the desktop's size still fills the screen.
    log.Warning("cannot switch to full screen at " + wanted + " (" + SDL_GetError() + "); using the desktop size");
    // Success here also returns true although the size may not be the one asked for;
    // CurrentResolution tells what is in use.
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) return true;
    log.Warning("cannot switch to full screen: " + std::string(SDL_GetError()));
    return false;
}

}  // namespace engine
