#pragma once
// Drawing the frame: the render device (window or off-screen), the sprite library, fonts, the
// letterboxed viewport, the cameras, world drawables (sprite views, particles) and screen layers
// (UI canvases). World drawables are drawn by sorting order, then creation order; screen layers
// after the world, by their own order.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/backend/renderer_memory.h"
#include "platform/render/drawable.h"
#include "platform/render/pictures/font_choice.h"
#include "platform/render/viewport.h"

namespace engine {

class Camera;
class FontLibrary;
class JobSystem;
class Log;
class RenderDevice;
class SpriteLibrary;
class TextRasterizer;
struct RenderDeviceOptions;

class Graphics {
public:
    /// background: shown before any camera and behind a camera without its own colour;
    /// font: for the font library made on first text.
    Graphics(Log& log, JobSystem& jobs, std::filesystem::path spritesFolder, std::filesystem::path cacheFolder,
             Color background, FontChoice font);
    ~Graphics();

    /// Opens the window (or the off-screen target headless). False when nothing could be opened.
    bool Open(const RenderDeviceOptions& options);
    /// The device, or nullptr before Open.
    RenderDevice* Device() const { return device.get(); }
    /// Closes the device (textures dropped).
    void Close();

    SpriteLibrary& Sprites() { return *sprites; }
    TextRasterizer& Text();
    FontLibrary& Fonts();

    /// The viewport of the present output size (the --size, headless).
    const Viewport& GetViewport() const { return viewport; }
    /// Re-fits the viewport to an output of that size.
    void SetOutputSize(float width, float height);
    /// Picks up a window resize; true when the viewport changed.
    bool RefreshOutputSize();

    /// The main camera: the first enabled camera tagged "MainCamera", else the first enabled one;
    /// nullptr when the scene has none.
    Camera* MainCamera() const;
    /// World to screen pixels through the main camera (or a default camera at the origin).
    Affine2 WorldToScreen() const;
    Vec2 ScreenToWorld(Vec2 screen) const;

    void Add(Camera* camera);
    void Remove(Camera* camera);
    void Add(WorldDrawable* drawable);
    void Remove(WorldDrawable* drawable);
    void Add(ScreenLayer* layer);
    /// Every registered screen layer (UI canvases), in registration order.
    const std::vector<ScreenLayer*>& Layers() const { return layers; }
    void Remove(ScreenLayer* layer);

    /// Creation order for drawables that sort equal.
    uint64_t NextDrawSerial() { return ++drawSerial; }

    /// Shows the background colour at once, before anything is loaded, so a new window is never
    /// blank while the first scene builds.
    void PresentBackground();
    /// Draws the frame and shows it (windowed); a frame equal to the one on screen is not drawn,
    /// nor one held back for its pictures (HoldUntilPicturesAreIn).
    void DrawFrame();
    /// From now until a frame draws every picture it shows, frames are composed but not shown: the
    /// screen keeps what it shows (a new window's background, the last scene), so a new screen
    /// appears whole, never text first or half drawn. At most HOLD_LIMIT_FRAMES are held, so a
    /// picture that is slow to come cannot freeze the screen. Scene builds call it.
    void HoldUntilPicturesAreIn();
    /// True while frames are held back.
    bool IsHoldingForPictures() const { return holding; }
    /// Logged at the first frame shown after HoldUntilPicturesAreIn with every picture drawn: the
    /// moment a screen is whole (the whole-process benchmark times a start by it).
    static constexpr const char* SETTLED_LOG_LINE = "every picture of the screen is drawn";
    static constexpr int HOLD_LIMIT_FRAMES = 120;
    /// The window needs drawing again although the frame did not change (exposed, reset).
    void Invalidate();
    /// Draws the frame with every picture loaded and writes it as a PNG.
    bool Screenshot(const std::filesystem::path& file, std::string& error);

private:
    void Compose();
    /// Starts finding out how the system's GL draws (gl_probe.h), or warns that it cannot.
    void StartProbe();
    /// Before the first texture: keeps the software renderer or switches to the hardware one, as
    /// the probe says, and notes the verdict for later starts.
    void AdoptProbeVerdict();
    /// Long enough for a slow GL start on a busy machine; a hung driver costs this once.
    static constexpr std::chrono::milliseconds PROBE_DEADLINE{8000};

    Log& log;
    RendererMemory rendererMemory;
    std::unique_ptr<GlProbe> probe;  // running from Open until the first texture
    Color background;
    FontChoice fontChoice;
    std::unique_ptr<SpriteLibrary> sprites;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<TextRasterizer> text;
    std::unique_ptr<RenderDevice> device;
    Viewport viewport;
    std::vector<Camera*> cameras;
    std::vector<WorldDrawable*> drawables;
    std::vector<ScreenLayer*> layers;
    std::vector<WorldDrawable*> sortScratch;  // reused: drawing allocates nothing per frame
    std::vector<ScreenLayer*> layerScratch;
    uint64_t drawSerial = 0;
    bool holding = false;
    bool settling = false;  // held since the last HoldUntilPicturesAreIn, not yet logged whole
    int heldFrames = 0;
};

}  // namespace engine
