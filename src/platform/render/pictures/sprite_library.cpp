#include "platform/render/pictures/sprite_library.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <regex>

#include "platform/core/job_system.h"
#include "platform/core/log.h"
#include "platform/render/backend/render_device.h"
#include "platform/render/pictures/image_loader.h"
#include "platform/render/pictures/page_raster_store.h"
#include "platform/render/pictures/raster_cache.h"
#include "platform/render/pictures/svg_bands.h"
#include "platform/render/viewport.h"

namespace engine {

namespace {

/// A drawing waiting for, or being rasterised in, bands; done runs on the main thread after it.
struct BandedRaster {
    const SpriteAsset* sprite = nullptr;
    std::filesystem::path file;
    int width = 0, height = 0;
    std::shared_ptr<LoadedImage> result;
    std::function<void()> done;
    std::unique_ptr<SvgBands> bands;
    std::uint64_t key = 0;  // RasterKey of the drawing at its size, once read
    bool started = false;
    bool onScreen = false;  // drawn while still waiting: goes before the pictures only preloaded
};

}  // namespace

/// The drawings to rasterise in bands, one at a time in the order asked: a scene's pictures
/// appear one by one (the background first) instead of all at the end together, and only one
/// drawing's pixels are held half made, which keeps the page's memory down.
struct BandedRasterQueue {
    std::deque<BandedRaster> drawings;
    BandPacer pacer{SpriteLibrary::BAND_SECONDS};
    bool running = false;  // a job for the front drawing is queued
};

namespace {

/// Runs one step of the front drawing (reading and parsing it, or one band); true when it is done.
bool StepDrawing(BandedRaster& drawing, BandPacer& pacer) {
    if (!drawing.started) {
        drawing.started = true;
        pacer.NewDrawing();
        const std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(drawing.file);
        if (bytes && !SvgDamage({reinterpret_cast<const char*>(bytes->data()), bytes->size()})) {
            drawing.key = RasterKey(*bytes, drawing.width, drawing.height);
            if (std::optional<PixelImage> kept = PageRasterStore::Find(drawing.key, drawing.width, drawing.height)) {
                drawing.result->image = std::move(*kept);
                drawing.result->ok = drawing.result->fromCache = true;
                return true;
            }
            drawing.bands = SvgBands::Start(*bytes, drawing.width, drawing.height);
        }
        if (drawing.bands) return false;
        // A drawing the bands decline is rasterised whole, which also says what is wrong with it.
        *drawing.result = RasterizeSvgFile(drawing.file, drawing.width, drawing.height);
        return true;
    }
    using Clock = std::chrono::steady_clock;
    const int pixels = pacer.NextPixels();
    const Clock::time_point start = Clock::now();
    const bool finished = drawing.bands->Next(pixels);
    pacer.Took(pixels, std::chrono::duration<double>(Clock::now() - start).count());
    if (!finished) return false;
    *drawing.result = drawing.bands->Finish();
    drawing.bands.reset();
    if (drawing.result->ok) PageRasterStore::Keep(drawing.key, drawing.result->image);
    return true;
}

void RasterizeNextBand(JobSystem& jobs, const std::shared_ptr<BandedRasterQueue>& queue) {
    BandedRaster& drawing = queue->drawings.front();
    // While the page still reads the pictures its last visit kept, the queue waits for them
    // (SpriteLibrary::BeginFrame starts it again): reading one takes far less than making it, and
    // the game's start-up runs meanwhile.
    if (!drawing.started && !PageRasterStore::Ready()) {
        queue->running = false;
        return;
    }
    if (StepDrawing(drawing, queue->pacer)) {
        jobs.Submit({}, std::move(drawing.done));
        queue->drawings.pop_front();
    }
    queue->running = !queue->drawings.empty();
    if (queue->running) jobs.Submit([&jobs, queue] { RasterizeNextBand(jobs, queue); });
}

}  // namespace

namespace {

constexpr int RASTER_STEP = 32;  // rasters are made in steps, so small scale changes reuse them
constexpr float RASTER_HEADROOM = 1.15f;
constexpr float GOOD_ENOUGH = 0.85f;  // a raster this close to the wanted size is kept
constexpr int MAX_RASTER = 2048;

constexpr size_t SVG_HEAD_BYTES = 4096;

/// The first few kilobytes of a file, with whether that is all of it; nullopt when unreadable.
std::optional<std::string> ReadHead(const std::filesystem::path& file, bool& whole) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string head(SVG_HEAD_BYTES, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    whole = in.eof();
    return head;
}

/// What keeps an SVG file from being drawn, judged from its start; nullopt when it may be drawn.
std::optional<std::string> SvgFileDamage(const std::filesystem::path& file, std::string& head) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return "it is not a regular file";
    bool whole = false;
    std::optional<std::string> read = ReadHead(file, whole);
    if (!read) return "it cannot be read";
    head = std::move(*read);
    return SvgDamage(head, whole);
}

/// The SVG's size from its viewBox (or width/height) in the start of its text.
bool ReadSvgSize(const std::string& text, Vec2& size) {
    std::smatch m;
    static const std::regex viewBox(R"re(viewBox\s*=\s*["']\s*[-\d.]+[\s,]+[-\d.]+[\s,]+([\d.]+)[\s,]+([\d.]+))re");
    static const std::regex width(R"re(<svg[^>]*\swidth\s*=\s*["']([\d.]+))re");
    static const std::regex height(R"re(<svg[^>]*\sheight\s*=\s*["']([\d.]+))re");
    if (std::regex_search(text, m, viewBox)) {
        size = {std::stof(m[1]), std::stof(m[2])};
        return size.x > 0 && size.y > 0;
    }
    std::smatch mw, mh;
    if (std::regex_search(text, mw, width) && std::regex_search(text, mh, height)) {
        size = {std::stof(mw[1]), std::stof(mh[1])};
        return size.x > 0 && size.y > 0;
    }
    return false;
}

/// A PNG's size from its header.
bool ReadPngSize(const std::filesystem::path& file, Vec2& size) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    if (std::memcmp(h + 1, "PNG", 3) != 0) return false;
    auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    size = {static_cast<float>(be(16)), static_cast<float>(be(20))};
    return size.x > 0 && size.y > 0;
}

}  // namespace

const std::string& Sprite::Name() const {
    static const std::string none;
    return asset ? asset->name : none;
}

Vec2 Sprite::WorldSize() const { return NativeSize() / Viewport::PIXELS_PER_UNIT; }

SpriteLibrary::SpriteLibrary(Log& l, JobSystem& j, std::filesystem::path spritesFolder,
                             std::filesystem::path cacheFolder)
    : log(l),
      jobs(j),
      folder(std::move(spritesFolder)),
      cache(std::make_unique<RasterCache>(std::move(cacheFolder))),
      bandQueue(std::make_shared<BandedRasterQueue>()) {}

SpriteLibrary::~SpriteLibrary() {
    device = nullptr;
    jobs.WaitIdle();  // workers use the cache; completions see no device and upload nothing
}

Sprite SpriteLibrary::Get(const std::string& name) {
    if (auto it = byName.find(name); it != byName.end()) return Sprite(it->second);
    SpriteAsset& a = assets.emplace_back();
    a.name = name;
    byName[name] = &a;
    const std::filesystem::path svg = folder / (name + ".svg");
    const std::filesystem::path png = folder / (name + ".png");
    std::error_code ec;
    if (std::filesystem::exists(svg, ec)) {
        a.file = svg;
        a.isSvg = true;
        std::string head;
        if (const std::optional<std::string> damage = SvgFileDamage(svg, head)) {
            a.unusable = true;
            log.Error("Sprite " + svg.string() + " cannot be drawn: " + *damage + "; a placeholder shows instead");
        } else if (!ReadSvgSize(head, a.nativeSize)) {
            log.Warning("Sprite " + svg.string() + " has no viewBox or size; drawing it at 256 x 256");
            a.nativeSize = {256, 256};
        }
    } else if (std::filesystem::exists(png, ec) && ReadPngSize(png, a.nativeSize)) {
        a.file = png;
    } else {
        a.unusable = true;
        log.Error("Sprite '" + name + "' not found: looked for " + svg.string() + " and " + png.string());
    }
    return Sprite(&a);
}

std::vector<Sprite> SpriteLibrary::Sequence(const std::string& base) {
    std::vector<Sprite> frames;
    for (int i = 0;; ++i) {
        const std::string name = base + "_" + std::to_string(i);
        std::error_code ec;
        if (!std::filesystem::exists(folder / (name + ".svg"), ec) &&
            !std::filesystem::exists(folder / (name + ".png"), ec))
            break;
        frames.push_back(Get(name));
    }
    if (frames.empty()) log.Error("Sprite sequence '" + base + "' has no frames (" + base + "_0 not found)");
    return frames;
}

void SpriteLibrary::SetDevice(RenderDevice* d) {
    if (d == device) return;
    DropTextures();
    device = d;
}

int SpriteLibrary::WantedHeight(float pixelHeight) const {
    const auto inSteps = [](float height) { return static_cast<int>(std::ceil(height / RASTER_STEP)) * RASTER_STEP; };
    int h = inSteps(pixelHeight * RASTER_HEADROOM);
    if (!jobs.HasWorkers() && screenHeight > 0)
        h = std::min(h, std::max(inSteps(pixelHeight), inSteps(static_cast<float>(screenHeight))));
    return std::clamp(h, RASTER_STEP, MAX_RASTER);
}

TextureHandle SpriteLibrary::TextureFor(SpriteAsset& sprite, float pixelHeight) {
    if (!device) return {};
    sprite.lastDrawn = frame;
    const int wanted = WantedHeight(pixelHeight);
    const bool sharpEnough = sprite.texture.IsSet() && (!sprite.isSvg || sprite.textureHeight >= wanted * GOOD_ENOUGH);
    if ((!sharpEnough && sprite.loadingHeight < wanted) || TooLargeSinceResize(sprite, wanted)) Request(sprite, wanted);
    if (!sprite.texture.IsSet() && sprite.loadingHeight > 0) {
        ++waitedFor;
        HurryBanded(sprite);
    }
    return sprite.texture;
}

bool SpriteLibrary::TooLargeSinceResize(SpriteAsset& sprite, int wanted) {
    // Judged once per resize, at the first draw after it: a sprite shown small for a moment (a
    // pop-in) keeps its raster while the screen keeps its size.
    if (sprite.outputSize == outputSize || !sprite.isSvg || !sprite.texture.IsSet() || sprite.loadingHeight > 0)
        return false;
    sprite.outputSize = outputSize;
    return sprite.textureHeight * GOOD_ENOUGH > wanted;
}

void SpriteLibrary::Preload(SpriteAsset& sprite, float pixelHeight) {
    if (!device) return;
    const int wanted = WantedHeight(pixelHeight);
    if ((sprite.texture.IsSet() && sprite.textureHeight >= wanted * GOOD_ENOUGH) || sprite.loadingHeight >= wanted)
        return;
    Request(sprite, wanted);
}

void SpriteLibrary::Request(SpriteAsset& sprite, int height) {
    if (!sprite.isSvg && (sprite.texture.IsSet() || sprite.loadingHeight > 0)) return;  // PNGs load once
    sprite.loadingHeight = height;
    ++pending;
    const int width = std::max(1, static_cast<int>(std::lround(height * sprite.nativeSize.x / sprite.nativeSize.y)));
    auto result = std::make_shared<LoadedImage>();
    const std::filesystem::path file = sprite.file;
    const bool isSvg = sprite.isSvg, unusable = sprite.unusable;
    const RasterCache* rasterCache = cache.get();
    SpriteAsset* target = &sprite;
    if (isSvg && !unusable && !jobs.HasWorkers()) {
        RasterizeInBands(sprite, file, width, height, result,
                         [this, target, result, height] { Loaded(*target, *result, height); });
        return;
    }
    jobs.Submit(
        [=] {
            if (unusable)
                result->image = PixelImage::Placeholder(width, height);
            else if (isSvg)
                *result = rasterCache->Rasterize(file, width, height);
            else
                *result = LoadImageFile(file);
        },
        [this, target, result, height] { Loaded(*target, *result, height); });
}

void SpriteLibrary::RasterizeInBands(const SpriteAsset& sprite, std::filesystem::path file, int width, int height,
                                     std::shared_ptr<LoadedImage> result, std::function<void()> done) {
    bandQueue->drawings.push_back(
        {&sprite, std::move(file), width, height, std::move(result), std::move(done), nullptr, 0, false, false});
    StartBands();
}

void SpriteLibrary::StartBands() {
    if (bandQueue->running || bandQueue->drawings.empty()) return;
    bandQueue->running = true;
    jobs.Submit([&jobs = jobs, queue = bandQueue] { RasterizeNextBand(jobs, queue); });
}

void SpriteLibrary::BeginFrame() {
    waitedFor = 0;
    StartBands();  // the queue may have waited for the page's kept pictures
}

void SpriteLibrary::SetBandSeconds(double seconds) { bandQueue->pacer.SetTarget(seconds); }

void SpriteLibrary::HurryBanded(const SpriteAsset& sprite) {
    std::deque<BandedRaster>& drawings = bandQueue->drawings;
    // The front one may be under way; the others keep their order behind those already hurried.
    auto waiting =
        std::find_if(drawings.begin(), drawings.end(), [](const BandedRaster& d) { return !d.started && !d.onScreen; });
    auto it = std::find_if(waiting, drawings.end(), [&](const BandedRaster& d) { return d.sprite == &sprite; });
    if (it == drawings.end()) return;
    it->onScreen = true;
    std::rotate(waiting, it, std::next(it));
}

void SpriteLibrary::Loaded(SpriteAsset& target, LoadedImage& result, int height) {
    --pending;
    result.log.FlushTo(log);
    if (target.loadingHeight == height) target.loadingHeight = 0;
    // Damage found only when the whole file was read is reported once, not at every size.
    if (!result.ok) target.unusable = true;
    if (!device || result.image.Empty()) return;
    if (target.texture.IsSet()) device->DestroyTexture(target.texture);
    target.texture = device->CreateTexture(result.image);
    target.textureHeight = result.image.Height();
    target.outputSize = outputSize;
    target.lastDrawn = frame;  // fresh (a preload for the next scene): not to be swept at once
}

void SpriteLibrary::FinishLoads() { jobs.WaitIdle(); }

void SpriteLibrary::SceneChanged() {
    sceneStart = frame;
    sceneSettling = true;
}

void SpriteLibrary::EndFrame() {
    ++frame;
    constexpr uint64_t SWEEP_EVERY = 60;
    if (sceneSettling && frame - sceneStart >= SCENE_SETTLE_FRAMES) {
        sceneSettling = false;
        DropUnusedSince(sceneStart);
    }
    if (frame % SWEEP_EVERY == 0 && frame > KEEP_UNDRAWN_FRAMES) DropUnusedSince(frame - KEEP_UNDRAWN_FRAMES);
}

void SpriteLibrary::DropUnusedSince(uint64_t since) {
    if (!device) return;
    for (SpriteAsset& a : assets) {
        if (!a.texture.IsSet() || a.loadingHeight > 0 || a.lastDrawn >= since) continue;
        device->DestroyTexture(a.texture);
        a.texture = {};
        a.textureHeight = 0;
    }
}

void SpriteLibrary::DropTextures() {
    for (SpriteAsset& a : assets) {
        if (device && a.texture.IsSet()) device->DestroyTexture(a.texture);
        a.texture = {};
        a.textureHeight = 0;
    }
}

}  // namespace engine
