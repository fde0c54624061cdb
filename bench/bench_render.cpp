// Drawing and picture-loading costs: a busy 1080p frame through the software renderer (and the
// hardware one when a display offers it), re-rendering a changing text line, and an SVG sprite
// rasterised versus decoded from the raster cache.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/job_system.h"
#include "platform/core/log.h"
#include "platform/render/backend/render_device.h"
#include "platform/render/pictures/font_library.h"
#include "platform/render/pictures/image_loader.h"
#include "platform/render/pictures/raster_cache.h"
#include "platform/render/pictures/text_rasterizer.h"

namespace {

using namespace engine;

// These two are also the moduli that wrap sprite centres in BusyFrame::Draw, so changing them
// moves the sprites as well as resizing the target.
constexpr int FRAME_WIDTH = 1920;
constexpr int FRAME_HEIGHT = 1080;
constexpr int SPRITE_QUADS = 300;
constexpr int TEXT_QUADS = 20;
constexpr int SPRITE_KINDS = 8;
constexpr int QUADS_PER_RUN = 10;  // sprites of one kind tend to be drawn next to each other
constexpr int SPRITE_SIDE = 512;

// The static is built once, on the first call, and the same log is handed out by reference from
// then on, so devices and font libraries may keep using it. Echo is off so that log lines do not
// mix with the benchmark's own output.
Log& QuietLog() {
    static Log log = [] {
        Log quiet;
        quiet.SetEchoToStderr(false);
        return quiet;
    }();
    return log;
}

/// A drawing in the game's style (outlined round shapes, a gradient, highlights), about as busy
/// as an animal character.
std::string CharacterSvg(int variant) {
    std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">)"
        R"(<defs><linearGradient id="body" x1="0%" y1="0%" x2="0%" y2="100%">)"
        R"(<stop offset="0%" stop-color="#FFD23F"/><stop offset="100%" stop-color="#B5793E"/></linearGradient></defs>)";
    // The svg delimiter is needed here: the text contains a closing bracket followed by a quote,
    // after #body, which would end a plain raw string early.
    svg += R"svg(<ellipse cx="128" cy="160" rx="90" ry="80" fill="url(#body)" stroke="#2B2D42" stroke-width="6"/>)svg";
    svg += R"(<circle cx="128" cy="90" r="62" fill="#F6D186" stroke="#2B2D42" stroke-width="6"/>)";
    // One pass per side mirrors the eye and ear about x = 128: the eyes land at 104 and 152, the
    // ear paths start at 88 and 168. The pupil and highlight offsets are not multiplied by side,
    // so both eyes look the same way.
    for (int side : {-1, 1}) {
        const int x = 128 + side * 24;
        svg += "<circle cx=\"" + std::to_string(x) +
               "\" cy=\"82\" r=\"14\" fill=\"#FFFFFF\" stroke=\"#2B2D42\" stroke-width=\"4\"/>";
        svg += "<circle cx=\"" + std::to_string(x + 3) + "\" cy=\"85\" r=\"7\" fill=\"#2B2D42\"/>";
        svg += "<circle cx=\"" + std::to_string(x + 6) + "\" cy=\"80\" r=\"2.5\" fill=\"#FFFFFF\"/>";
        svg += "<path d=\"M" + std::to_string(128 + side * 40) + " 40 q" + std::to_string(side * 30) + " -30 " +
               std::to_string(side * 20) +
               " 30 z\" fill=\"#B5793E\" stroke=\"#2B2D42\" stroke-width=\"6\" stroke-linejoin=\"round\"/>";
    }
    svg += R"(<path d="M108 112 q20 22 40 0" fill="none" stroke="#2B2D42" stroke-width="6" stroke-linecap="round"/>)";
    for (int i = 0; i < 24; ++i) {
        // The variant shifts the starting angle, so each kind gets different SVG text. Steps of
        // 0.7 radians spread 24 dots over more than two turns of the ellipse; with variant 0 the
        // first dot sits at (188, 170).
        const double angle = (i + variant) * 0.7;
        svg += "<circle cx=\"" + std::to_string(128 + static_cast<int>(60 * std::cos(angle))) + "\" cy=\"" +
               std::to_string(170 + static_cast<int>(40 * std::sin(angle))) +
               "\" r=\"6\" fill=\"#3FA34D\" fill-opacity=\"0.7\"/>";
    }
    svg += R"(<ellipse cx="100" cy="140" rx="24" ry="10" fill="#FFFFFF" fill-opacity="0.35"/></svg>)";
    return svg;
}

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

/// The scene of one busy frame: textures made once, quads placed once, drawn every iteration.
struct BusyFrame {
    // Both lists are filled by Build and indexed by position in Draw, which must get the same
    // device, since the handles come from it.
    std::vector<TextureHandle> sprites;
    std::vector<TextureHandle> texts;

    // Returns false after marking the run as skipped when there is no font. The texts list is then
    // empty, so the caller must not go on to Draw.
    bool Build(RenderDevice& device, benchmark::State& state) {
        for (int kind = 0; kind < SPRITE_KINDS; ++kind) {
            // 160 pixels is just above the largest side Draw uses, 159, so sprites are shrunk a
            // little and never enlarged.
            LoadedImage image = RasterizeSvg(Bytes(CharacterSvg(kind)), 160, 160, "character");
            sprites.push_back(device.CreateTexture(image.image));
        }
        FontLibrary fonts(QuietLog());
        if (!fonts.Available()) {
            state.SkipWithError("no font installed");
            return false;
        }
        TextRasterizer text(fonts);
        for (int i = 0; i < TEXT_QUADS; ++i)
            texts.push_back(device.CreateTexture(
                text.Render("Level " + std::to_string(i + 1) + ": help the panda!", {.pixelSize = 40})));
        return true;
    }

    // Everything is computed from the quad index, so each iteration draws the same layout; only
    // the rotation depends on the frame, by 3 degrees each time.
    void Draw(RenderDevice& device, int frame) const {
        device.BeginFrame(Color::FromHex(0x8ED1FC));
        for (int i = 0; i < SPRITE_QUADS; ++i) {
            // Ten neighbouring quads share a texture, then the next kind follows, wrapping after
            // eight: quad 95 is in run 9 and uses kind 1.
            const TextureHandle texture = sprites[(i / QUADS_PER_RUN) % SPRITE_KINDS];
            const float side = 96.0f + static_cast<float>((i * 37) % 64);
            // Multiplying and wrapping scatters the centres without a random generator, so runs
            // are comparable. Quad 13 lands at (17, 1079) with a side of 129, so some sprites hang
            // over the edge of the frame.
            const Vec2 centre{static_cast<float>((i * 149) % FRAME_WIDTH), static_cast<float>((i * 83) % FRAME_HEIGHT)};
            const float degrees = static_cast<float>((i * 29 + frame * 3) % 360);
            // The rectangle is centred on the origin so that the rotation turns the sprite about
            // its own middle before it is moved to the centre point.
            const QuadCorners corners =
                TransformRect(Affine2::TRS(centre, degrees, {1, 1}), {-side / 2, -side / 2, side, side});
            device.DrawQuad(texture, corners, {0, 0, 1, 1}, Color{1, 1, 1, 0.85f});
        }
        for (int i = 0; i < TEXT_QUADS; ++i) {
            // The size comes from the texture so that the text is drawn at its own pixel size,
            // without scaling.
            const PixelSize size = device.TextureSize(texts[i]);
            // Four columns and five rows; the integer division picks the row. Text 19 is in column
            // 3, row 4, at (1420, 860).
            const Rect rect{40.0f + (i % 4) * 460.0f, 60.0f + (i / 4) * 200.0f, static_cast<float>(size.width),
                            static_cast<float>(size.height)};
            device.DrawQuad(texts[i], TransformRect({}, rect), {0, 0, 1, 1}, Color::FromHex(0x2B2D42));
        }
        device.Present();
    }
};

// Shared by both frame benchmarks. Each early return happens before the timing loop and after a
// skip message, so a machine without the needed renderer or font reports a skipped run instead of
// a time.
void RunBusyFrames(benchmark::State& state, const RenderDeviceOptions& options) {
    std::unique_ptr<RenderDevice> device = RenderDevice::Create(options, QuietLog());
    if (!device) {
        state.SkipWithError("no renderer could be opened here");
        return;
    }
    // A windowed request can still end up with a software renderer. Timing it here would publish a
    // software result under the hardware name.
    if (!options.headless && device->IsSoftware()) {
        state.SkipWithError("no hardware renderer here");
        return;
    }
    BusyFrame scene;
    if (!scene.Build(*device, state)) return;
    int frame = 0;
    for (auto _ : state) {
        // A real window needs its events pumped to stay responsive to the system; this small cost
        // is part of the measured time.
        if (!options.headless) SDL_PumpEvents();
        scene.Draw(*device, frame++);
    }
    state.counters["geometry_calls"] = device->Stats().geometryCalls;
    state.SetLabel(device->RendererName() + (device->IsSoftware() ? " (software)" : " (hardware)"));
}

void BM_BusyFrameSoftware(benchmark::State& state) {
    RunBusyFrames(state, {.headless = true, .width = FRAME_WIDTH, .height = FRAME_HEIGHT});
}
BENCHMARK(BM_BusyFrameSoftware)->Unit(benchmark::kMillisecond);

void BM_BusyFrameHardware(benchmark::State& state) {
    // Windowed, no vsync, so the time is the drawing and not the display's refresh.
    RunBusyFrames(state, {.width = FRAME_WIDTH, .height = FRAME_HEIGHT, .vsync = false});
}
BENCHMARK(BM_BusyFrameHardware)->Unit(benchmark::kMillisecond);

void BM_TextLineChangingEveryFrame(benchmark::State& state) {
    std::unique_ptr<RenderDevice> device =
        RenderDevice::Create({.headless = true, .width = 640, .height = 360}, QuietLog());
    FontLibrary fonts(QuietLog());
    // Checked before the first use of the device, because creating the texture below dereferences
    // it.
    if (!device || !fonts.Available()) {
        state.SkipWithError("no renderer or no font");
        return;
    }
    TextRasterizer text(fonts);
    // Kept outside the loop so that every iteration renders into the same image object.
    PixelImage line;
    TextureHandle texture = device->CreateTexture(text.Render("Time left: 10.00", {.pixelSize = 48}));
    int tick = 0;
    for (auto _ : state) {
        char label[32];
        // Counts from 10.00 down to 0.01 and starts again after 1000 ticks. The width of 5 pads
        // 9.99 with a space, so the label keeps its length of 16 characters, well within the
        // buffer.
        std::snprintf(label, sizeof label, "Time left: %5.2f", 10.0 - (tick++ % 1000) * 0.01);
        text.RenderInto(label, {.pixelSize = 48}, line);
        device->UpdateTexture(texture, line);
    }
}
BENCHMARK(BM_TextLineChangingEveryFrame)->Unit(benchmark::kMicrosecond);

// The baseline without any cache. The SVG text is built before the loop, so only rasterising is
// timed.
void BM_SvgRasterize512(benchmark::State& state) {
    const std::vector<std::uint8_t> svg = Bytes(CharacterSvg(0));
    for (auto _ : state) benchmark::DoNotOptimize(RasterizeSvg(svg, SPRITE_SIDE, SPRITE_SIDE, "character"));
}
BENCHMARK(BM_SvgRasterize512)->Unit(benchmark::kMillisecond);

// A cache in its own temporary folder, so entries from earlier runs cannot turn a miss into a hit.
// The folder must stay declared before the cache, which is initialised from it.
struct ScratchCache {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zr-bench-raster-" + std::to_string(SDL_GetPerformanceCounter()));
    RasterCache cache{folder};
    ~ScratchCache() {
        // The error code overload keeps a failed clean-up from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

void BM_SvgCacheMiss512(benchmark::State& state) {
    // The first start: rasterise, then encode and write the PNG.
    ScratchCache scratch;
    const std::vector<std::uint8_t> svg = Bytes(CharacterSvg(0));
    // Uses the same bytes and size as the Rasterize call below, so this is the entry that call
    // looks for.
    const std::filesystem::path entry = scratch.cache.EntryPath(svg, SPRITE_SIDE, SPRITE_SIDE);
    for (auto _ : state) {
        // Removing the entry is left out of the time. On the first iteration there is nothing to
        // remove, which is not an error.
        state.PauseTiming();
        std::filesystem::remove(entry);
        state.ResumeTiming();
        benchmark::DoNotOptimize(scratch.cache.Rasterize(svg, SPRITE_SIDE, SPRITE_SIDE, "character"));
    }
}
BENCHMARK(BM_SvgCacheMiss512)->Unit(benchmark::kMillisecond);

void BM_SvgCacheHit512(benchmark::State& state) {
    // Every later start: hash the SVG, read and decode the PNG.
    ScratchCache scratch;
    const std::vector<std::uint8_t> svg = Bytes(CharacterSvg(0));
    // This untimed call fills the new cache, so the loop finds the entry from its first iteration.
    if (!scratch.cache.Rasterize(svg, SPRITE_SIDE, SPRITE_SIDE, "character").ok)
        state.SkipWithError("cannot rasterise");
    for (auto _ : state) {
        LoadedImage image = scratch.cache.Rasterize(svg, SPRITE_SIDE, SPRITE_SIDE, "character");
        // A miss would time rasterising instead of decoding, so the run is marked as failed.
        if (!image.fromCache) state.SkipWithError("the cache missed");
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_SvgCacheHit512)->Unit(benchmark::kMillisecond);

// The same comparison for the heaviest drawing the game ships, when the assets sit beside the
// benchmark (as in the build tree).
const bool LARGEST_ASSET_REGISTERED = [] {
    // Runs during static initialisation, before main, so both benchmarks are registered by the
    // time main runs them.
    char* base = SDL_GetBasePath();
    if (!base) return false;
    const std::filesystem::path sprites = std::filesystem::path(base) / "assets" / "sprites";
    SDL_free(base);
    std::error_code ec;
    std::filesystem::path largest;
    std::uintmax_t largestSize = 0;
    // A missing folder sets ec and ends the loop at once. A failed file_size skips only that file,
    // because increment resets ec before the condition is tested again.
    for (auto it = std::filesystem::recursive_directory_iterator(sprites, ec); !ec && it != std::filesystem::end(it);
         it.increment(ec)) {
        if (it->path().extension() != ".svg") continue;
        const std::uintmax_t size = it->file_size(ec);
        // On failure file_size returns the largest possible value, so ec has to be tested before
        // the comparison.
        if (!ec && size > largestSize) {
            largestSize = size;
            largest = it->path();
        }
    }
    if (largest.empty()) return false;
    const std::string name = largest.filename().string();
    // The path is captured by value because the lambda runs long after this initialiser has
    // returned.
    benchmark::RegisterBenchmark(("BM_SvgRasterize512/" + name).c_str(), [largest](benchmark::State& state) {
        const std::vector<std::uint8_t> svg = ReadFileBytes(largest).value_or(std::vector<std::uint8_t>{});
        for (auto _ : state) benchmark::DoNotOptimize(RasterizeSvg(svg, SPRITE_SIDE, SPRITE_SIDE, "asset"));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_SvgCacheHit512/" + name).c_str(), [largest](benchmark::State& state) {
        ScratchCache scratch;
        if (!scratch.cache.Rasterize(largest, SPRITE_SIDE, SPRITE_SIDE).ok) state.SkipWithError("cannot rasterise");
        for (auto _ : state) benchmark::DoNotOptimize(scratch.cache.Rasterize(largest, SPRITE_SIDE, SPRITE_SIDE));
    })->Unit(benchmark::kMillisecond);
    return true;
}();

void BM_RasterizeSixteenSprites(benchmark::State& state) {
    // Loading a scene's pictures through the job system: argument = worker threads (0 = main thread).
    Log& log = QuietLog();
    JobSystem jobs(static_cast<int>(state.range(0)), log);
    std::vector<std::vector<std::uint8_t>> svgs;
    for (int i = 0; i < 16; ++i) svgs.push_back(Bytes(CharacterSvg(i)));
    for (auto _ : state) {
        // The jobs hold references into svgs. That works because the list is complete before the
        // first Submit, so its elements no longer move, and WaitIdle ends each iteration with no
        // job left running.
        for (const auto& svg : svgs)
            jobs.Submit([&svg] { benchmark::DoNotOptimize(RasterizeSvg(svg, 256, 256, "character")); });
        jobs.WaitIdle();
    }
}
// Wall-clock time is used because work done on the worker threads does not show in the main
// thread's CPU time.
BENCHMARK(BM_RasterizeSixteenSprites)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
