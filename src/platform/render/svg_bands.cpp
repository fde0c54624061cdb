/*
 * Turns SVG bytes into a picture over several calls. Start parses the text, fits the drawing's
 * scale to the asked-for box and allocates one zeroed RGBA buffer; each Next fills the following
 * rows of it, with nextRow as the progress mark; Finish wraps the buffer as an SDL surface and
 * hands it on for conversion and fitting. Finish before Next has returned true would leave the
 * lower rows transparent. Without ZR_HAVE_NANOSVG, Start returns null and the other two methods
 * are stubs.
 */
#include "platform/render/svg_bands.h"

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
    int width = 0, height = 0;          // asked for
    int drawnWidth = 0, drawnHeight = 0;  // the fitted drawing, as SDL2_image sizes it
    int nextRow = 0;
    std::vector<std::uint8_t> pixels;

    // Start can give up with either pointer still null, so each is checked.
    ~Drawing() {
        if (rasterizer) nsvgDeleteRasterizer(rasterizer);
        if (image) nsvgDelete(image);
    }
};

std::unique_ptr<SvgBands> SvgBands::Start(std::span<const std::uint8_t> svg, int width, int height) {
    constexpr int MAX_SIDE = 8192;
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE || svg.empty()) return nullptr;
    // The copy also supplies the terminating NUL the parser needs, which the span need not have.
    std::string text(reinterpret_cast<const char*>(svg.data()), svg.size());  // the parser writes into it
    if (text.find("<svg") == std::string::npos) return nullptr;
    auto drawing = std::make_unique<Drawing>();
    drawing->image = nsvgParse(text.data(), "px", 96.0f);  // SDL2_image's units
    if (!drawing->image || drawing->image->width <= 0 || drawing->image->height <= 0) return nullptr;
    drawing->rasterizer = nsvgCreateRasterizer();
    if (!drawing->rasterizer) return nullptr;
    drawing->width = width;
    drawing->height = height;
    // The smaller ratio keeps the drawing inside the box: a 100x50 drawing asked for at 300x300
    // gets min(3, 6) = 3 and is drawn 300x150.
    drawing->scale = std::min(width / drawing->image->width, height / drawing->image->height);
    drawing->drawnWidth = static_cast<int>(std::ceil(drawing->image->width * drawing->scale));
    drawing->drawnHeight = static_cast<int>(std::ceil(drawing->image->height * drawing->scale));
    drawing->pixels.assign(static_cast<std::size_t>(drawing->drawnWidth) * drawing->drawnHeight * 4, 0);
    return std::unique_ptr<SvgBands>(new SvgBands(std::move(drawing)));
}

bool SvgBands::Next(int maxPixels) {
    Drawing& d = *drawing;
    // At least one row is done per call, so a tiny maxPixels still makes progress, and the last
    // band is cut to the rows left: 100000 pixels at width 1920 gives 52 rows. Do not call again
    // after true: no rows remain, and clamp needs an upper bound of at least 1.
    const int rows = std::clamp(maxPixels / std::max(d.drawnWidth, 1), 1, d.drawnHeight - d.nextRow);
    const int pitch = d.drawnWidth * 4;
    // The band is the whole drawing moved up by the rows already done, cut to the band's height.
    nsvgRasterize(d.rasterizer, d.image, 0, static_cast<float>(-d.nextRow), d.scale,
                  d.pixels.data() + static_cast<std::size_t>(d.nextRow) * pitch, d.drawnWidth, rows, pitch);
    d.nextRow += rows;
    return d.nextRow >= d.drawnHeight;
}

LoadedImage SvgBands::Finish() {
    Drawing& d = *drawing;
    // The surface borrows the buffer, so pixels must outlive it and freeing the surface leaves
    // them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(d.pixels.data(), d.drawnWidth, d.drawnHeight, 32,
                                                              d.drawnWidth * 4, SDL_PIXELFORMAT_RGBA32);
    PixelImage drawn = surface ? PixelImageFromSurface(surface) : PixelImage();
    if (surface) SDL_FreeSurface(surface);
    return FitRasterized(std::move(drawn), d.width, d.height);
}

#else

struct SvgBands::Drawing {};

std::unique_ptr<SvgBands> SvgBands::Start(std::span<const std::uint8_t>, int, int) { return nullptr; }
bool SvgBands::Next(int) { return true; }
LoadedImage SvgBands::Finish() { return {}; }

#endif

SvgBands::SvgBands(std::unique_ptr<Drawing> d) : drawing(std::move(d)) {}
// Defaulted here, where Drawing is complete, because unique_ptr cannot delete the incomplete type
// the header declares.
SvgBands::~SvgBands() = default;

}  // namespace engine
