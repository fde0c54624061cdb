#include "platform/render/pictures/svg_bands.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#ifdef ZR_HAVE_NANOSVG
// The rasteriser SDL2_image carries, compiled privately here (static functions, no clash with
// SDL2_image's own copy) so that it can be driven a band at a time.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#define NSVG_EXPORT static
#define NANOSVG_IMPLEMENTATION
#define NANOSVGRAST_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include "nanosvg/nanosvg.h"
#include "nanosvg/nanosvgrast.h"
#pragma GCC diagnostic pop
#endif

namespace engine {

#ifdef ZR_HAVE_NANOSVG

struct SvgBands::Drawing {
    NSVGimage* image = nullptr;
    NSVGrasterizer* rasterizer = nullptr;
    float scale = 1;
    int width = 0, height = 0;            // asked for
    int drawnWidth = 0, drawnHeight = 0;  // the fitted drawing, as SDL2_image sizes it
    int nextRow = 0;
    PixelImage pixels;  // rasterised into directly: RGBA rows with no padding, as the rasteriser writes

    ~Drawing() {
        if (rasterizer) nsvgDeleteRasterizer(rasterizer);
        if (image) nsvgDelete(image);
    }
};

std::unique_ptr<SvgBands> SvgBands::Start(std::span<const std::uint8_t> svg, int width, int height) {
    constexpr int MAX_SIDE = 8192;
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE || svg.empty()) return nullptr;
    std::string text(reinterpret_cast<const char*>(svg.data()), svg.size());  // the parser writes into it
    if (text.find("<svg") == std::string::npos) return nullptr;
    auto drawing = std::make_unique<Drawing>();
    drawing->image = nsvgParse(text.data(), "px", 96.0f);  // SDL2_image's units
    if (!drawing->image || drawing->image->width <= 0 || drawing->image->height <= 0) return nullptr;
    drawing->rasterizer = nsvgCreateRasterizer();
    if (!drawing->rasterizer) return nullptr;
    drawing->width = width;
    drawing->height = height;
    drawing->scale = std::min(width / drawing->image->width, height / drawing->image->height);
    drawing->drawnWidth = static_cast<int>(std::ceil(drawing->image->width * drawing->scale));
    drawing->drawnHeight = static_cast<int>(std::ceil(drawing->image->height * drawing->scale));
    drawing->pixels = PixelImage(drawing->drawnWidth, drawing->drawnHeight);
    return std::unique_ptr<SvgBands>(new SvgBands(std::move(drawing)));
}

namespace {

/// Hides, for one band, the visible shapes that lie wholly above or below the drawing's rows
/// [top, bottom): the rasteriser flattens, strokes and sorts every visible shape at each call, so
/// without this a thin band costs nearly as much as the whole drawing. Shown again when it ends.
class ShapesOutsideBand {
public:
    ShapesOutsideBand(NSVGimage& image, float top, float bottom, float scale) {
        for (NSVGshape* shape = image.shapes; shape; shape = shape->next) {
            if (!(shape->flags & NSVG_FLAGS_VISIBLE)) continue;
            // A stroke reaches past the path by half its width, a mitred corner by up to the miter
            // limit times that; antialiasing adds a pixel or two.
            const float reach = shape->strokeWidth * 0.5f * std::max(1.0f, shape->miterLimit) + 2.0f / scale;
            if (shape->bounds[1] - reach < bottom && shape->bounds[3] + reach > top) continue;
            shape->flags &= static_cast<unsigned char>(~NSVG_FLAGS_VISIBLE);
            hidden.push_back(shape);
        }
    }
    ~ShapesOutsideBand() {
        for (NSVGshape* shape : hidden) shape->flags |= NSVG_FLAGS_VISIBLE;
    }
    ShapesOutsideBand(const ShapesOutsideBand&) = delete;
    ShapesOutsideBand& operator=(const ShapesOutsideBand&) = delete;

private:
    std::vector<NSVGshape*> hidden;
};

}  // namespace

bool SvgBands::Next(int maxPixels) {
    Drawing& d = *drawing;
    const int rows = std::clamp(maxPixels / std::max(d.drawnWidth, 1), 1, d.drawnHeight - d.nextRow);
    const int pitch = d.drawnWidth * 4;
    const ShapesOutsideBand outside(*d.image, static_cast<float>(d.nextRow) / d.scale,
                                    static_cast<float>(d.nextRow + rows) / d.scale, d.scale);
    // The band is the whole drawing moved up by the rows already done, cut to the band's height.
    nsvgRasterize(d.rasterizer, d.image, 0, static_cast<float>(-d.nextRow), d.scale,
                  d.pixels.Data() + static_cast<std::size_t>(d.nextRow) * pitch, d.drawnWidth, rows, pitch);
    d.nextRow += rows;
    return d.nextRow >= d.drawnHeight;
}

LoadedImage SvgBands::Finish() {
    Drawing& d = *drawing;
    return FitRasterized(std::move(d.pixels), d.width, d.height);
}

#else

struct SvgBands::Drawing {};

std::unique_ptr<SvgBands> SvgBands::Start(std::span<const std::uint8_t>, int, int) { return nullptr; }
bool SvgBands::Next(int) { return true; }
LoadedImage SvgBands::Finish() { return {}; }

#endif

SvgBands::SvgBands(std::unique_ptr<Drawing> d) : drawing(std::move(d)) {}

void BandPacer::Took(int bandPixels, double seconds) {
    if (bandPixels <= 0) return;
    // Halfway towards the size that would have met the target: steady against one slow band (a
    // garbage collection, another tab), quick to follow a machine that is busy for a while.
    const double fitting = bandPixels * target / std::max(seconds, 1e-5);
    const double next = std::min(0.5 * (pixels + fitting), 2.0 * bandPixels);
    pixels = static_cast<int>(std::clamp(next, static_cast<double>(MIN_PIXELS), static_cast<double>(MAX_PIXELS)));
}

void BandPacer::SetTarget(double seconds) {
    if (seconds <= 0 || seconds == target) return;
    const double scaled = pixels * seconds / target;
    pixels = static_cast<int>(std::clamp(scaled, static_cast<double>(MIN_PIXELS), static_cast<double>(MAX_PIXELS)));
    target = seconds;
}

SvgBands::~SvgBands() = default;

}  // namespace engine
