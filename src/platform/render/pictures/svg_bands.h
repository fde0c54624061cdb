#pragma once
// An SVG drawing rasterised a band of rows at a time. Where there are no worker threads (the
// browser build) rasterising a full-screen drawing in one go stops a frame for 50-150 ms; in bands
// each piece costs a few milliseconds and the frames between them run on time. The pixels are
// those RasterizeSvg makes (the same rasteriser, the same fitting and centring); each band draws
// only the shapes that reach its rows, so a thin band costs little more than its share of the
// whole drawing. Built only where
// the rasteriser's source is at hand (ZR_HAVE_NANOSVG, the browser build); elsewhere Start always
// declines and callers rasterise whole.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/render/pictures/image_loader.h"

namespace engine {

class SvgBands {
public:
    /// Parses the drawing for rasterising at width x height; nullptr when this build has no banded
    /// rasteriser or the drawing is unusable (RasterizeSvg then rasterises it or says why not).
    static std::unique_ptr<SvgBands> Start(std::span<const std::uint8_t> svg, int width, int height);
    ~SvgBands();
    SvgBands(const SvgBands&) = delete;
    SvgBands& operator=(const SvgBands&) = delete;

    /// Rasterises the next band of about maxPixels pixels (at least one row); true once every row
    /// is done.
    bool Next(int maxPixels);
    /// The finished picture, fitted into the asked-for size. Call once, after Next returned true.
    LoadedImage Finish();

private:
    struct Drawing;
    explicit SvgBands(std::unique_ptr<Drawing> drawing);
    std::unique_ptr<Drawing> drawing;
};

/// Sizes bands so that each takes about the same time on this machine, whatever its speed (a
/// phone is several times slower than a desktop): learnt from the bands before.
class BandPacer {
public:
    /// targetSeconds: how long one band should take.
    explicit BandPacer(double targetSeconds) : target(targetSeconds) {}
    /// The pixels the next band should have.
    int NextPixels() const { return pixels; }
    /// From now on one band should take `seconds`; the next band is sized for it at once, from
    /// what the bands before took.
    void SetTarget(double seconds);
    /// A band of `bandPixels` pixels took `seconds`. The next band is at most twice as large, so
    /// a drawing whose lower rows are busier is felt before a large band reaches them.
    void Took(int bandPixels, double seconds);
    /// A new drawing starts: its first band is no larger than FIRST_PIXELS, as the bands before
    /// may have been of a far cheaper drawing (a plain sky learnt at half a million pixels a band
    /// took a busy animal's whole picture, over 100 ms on a slow phone, in one band).
    void NewDrawing() { pixels = std::min(pixels, FIRST_PIXELS); }

    static constexpr int MIN_PIXELS = 2 * 1024;
    static constexpr int FIRST_PIXELS = 16 * 1024;
    static constexpr int MAX_PIXELS = 512 * 1024;

private:
    double target;
    int pixels = FIRST_PIXELS;  // a cautious first band, about a millisecond on a desktop
};

}  // namespace engine
