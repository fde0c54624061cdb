#pragma once
// An SVG drawing rasterised a band of rows at a time. Where there are no worker threads (the
// browser build) rasterising a full-screen drawing in one go stops a frame for 50-150 ms; in bands
// each piece costs a few milliseconds and the frames between them run on time. The pixels are
// those RasterizeSvg makes (the same rasteriser, the same fitting and centring). Built only where
// the rasteriser's source is at hand (ZR_HAVE_NANOSVG, the browser build); elsewhere Start always
// declines and callers rasterise whole.
#include <cstdint>
#include <memory>
#include <span>

#include "platform/render/image_loader.h"

namespace engine {

class SvgBands {
public:
    /// Parses the drawing for rasterising at width x height; nullptr when this build has no banded
    /// rasteriser or the drawing is unusable (RasterizeSvg then rasterises it or says why not).
    static std::unique_ptr<SvgBands> Start(std::span<const std::uint8_t> svg, int width, int height);
    ~SvgBands();
    SvgBands(const SvgBands&) = delete;
    SvgBands& operator=(const SvgBands&) = delete;

    /// Rasterises the next band of about maxPixels pixels; true once every row is done.
    bool Next(int maxPixels);
    /// The finished picture, fitted into the asked-for size. Call once, after Next returned true.
    LoadedImage Finish();

private:
    struct Drawing;
    explicit SvgBands(std::unique_ptr<Drawing> drawing);
    std::unique_ptr<Drawing> drawing;
};

}  // namespace engine
