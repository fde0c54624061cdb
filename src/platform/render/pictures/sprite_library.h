#pragma once
// Loads sprites by name and keeps their rasters. Metadata (the native size) is read at once, the
// pixels only when a sprite is drawn or preloaded: SVGs are rasterised at the pixel size they are
// shown on worker threads (without threads, one at a time in bands of a few milliseconds:
// svg_bands.h), through
// the raster cache, and uploaded on the main thread when done; a sprite shows its previous raster
// (or nothing) until its new one is ready. Headless runs never rasterise unless a picture is
// asked for.
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/pictures/sprite.h"

namespace engine {

class JobSystem;
struct BandedRasterQueue;
struct LoadedImage;
class Log;
class RasterCache;
class RenderDevice;

class SpriteLibrary {
public:
    SpriteLibrary(Log& log, JobSystem& jobs, std::filesystem::path spritesFolder, std::filesystem::path cacheFolder);
    ~SpriteLibrary();

    /// The sprite called `name`; a missing file logs one error and gives a placeholder sprite.
    Sprite Get(const std::string& name);
    /// The frames "<base>_0", "<base>_1", ... that exist, in order (an animation sequence).
    std::vector<Sprite> Sequence(const std::string& base);

    /// Device that receives textures (nullptr: none, drawing off).
    void SetDevice(RenderDevice* device);

    /// The texture to draw `sprite` with when it covers `pixelHeight` screen pixels; asks for a
    /// sharper raster when the present one is too small. May return no texture while loading.
    TextureHandle TextureFor(SpriteAsset& sprite, float pixelHeight);
    /// Starts rasterising at that screen height without drawing (scene loading).
    void Preload(SpriteAsset& sprite, float pixelHeight);
    /// Rasters in flight.
    int Pending() const { return pending; }
    /// Starts counting the sprites a frame draws without a raster yet (WaitedForThisFrame).
    void BeginFrame();
    /// Sprites asked for since BeginFrame that had no raster yet, theirs still on its way.
    int WaitedForThisFrame() const { return waitedFor; }
    /// Waits for every raster in flight and uploads them (screenshots).
    void FinishLoads();
    /// Drops every texture (the device is going away or the window scale changed a lot).
    void DropTextures();
    /// Ends a drawn frame: rasters not drawn for a while are dropped (made again if shown again),
    /// so memory holds what is on screen, not every picture the run has shown.
    void EndFrame();

    /// The screen changed size: each SVG raster far larger than it is now shown is made again at
    /// its new size the next time it is drawn (the old one shows until then, then goes), so a
    /// window made smaller, or a phone turned upright, does not keep the large rasters.
    void OutputResized() { ++outputSize; }
    /// The screen's height in pixels. Without worker threads (the page) a raster's headroom for
    /// growing stops at it: a full-screen background is made at the screen's size, not 15 % over,
    /// which saves a third of its pixels, its longest raster and its upload.
    void SetScreenHeight(int pixels) { screenHeight = pixels; }

    /// Without worker threads: how long one band of a picture may take on the main thread. Longer
    /// while the screen waits for pictures (fewer bands cost less in all: each band goes over
    /// every shape that reaches it), short while anything moves.
    void SetBandSeconds(double seconds);

    /// A new scene is up: rasters neither drawn nor loaded since are dropped once it has settled,
    /// rather than after the usual while, as the last scene's backgrounds are large.
    void SceneChanged();

    /// How long a band takes until SetBandSeconds says otherwise: a frame with a band in it stays
    /// well under 50 ms on a slow phone.
    static constexpr double BAND_SECONDS = 0.005;
    /// Frames a raster may go undrawn before it is dropped (about 10 s at 60 frames a second).
    static constexpr uint64_t KEEP_UNDRAWN_FRAMES = 600;
    /// Frames a new scene has to draw what it shows before the last scene's rasters go (about 2 s).
    static constexpr uint64_t SCENE_SETTLE_FRAMES = 120;

    const std::filesystem::path& Folder() const { return folder; }

private:
    void Request(SpriteAsset& sprite, int height);
    /// Main thread: a load for sprite at height finished; its picture becomes the texture.
    void Loaded(SpriteAsset& sprite, LoadedImage& result, int height);
    /// Without worker threads: queues an SVG to be rasterised in bands after those asked before.
    void RasterizeInBands(const SpriteAsset& sprite, std::filesystem::path file, int width, int height,
                          std::shared_ptr<LoadedImage> result, std::function<void()> done);
    /// Starts the job that works through the band queue, unless it runs or has nothing to do.
    void StartBands();
    /// A sprite drawn while its SVG waits in the band queue goes before those only preloaded.
    void HurryBanded(const SpriteAsset& sprite);
    int WantedHeight(float pixelHeight) const;
    /// True (once per resize) when the sprite's raster is far larger than `wanted`.
    bool TooLargeSinceResize(SpriteAsset& sprite, int wanted);

    Log& log;
    JobSystem& jobs;
    std::filesystem::path folder;
    std::unique_ptr<RasterCache> cache;
    RenderDevice* device = nullptr;
    std::deque<SpriteAsset> assets;  // stable addresses for Sprite values
    std::unordered_map<std::string, SpriteAsset*> byName;
    std::shared_ptr<BandedRasterQueue> bandQueue;  // shared with the job rasterising its front drawing
    void DropUnusedSince(uint64_t since);

    int pending = 0;
    int waitedFor = 0;
    uint64_t frame = 0;
    uint64_t sceneStart = 0;
    uint32_t outputSize = 0;
    int screenHeight = 0;
    bool sceneSettling = false;
};

}  // namespace engine
