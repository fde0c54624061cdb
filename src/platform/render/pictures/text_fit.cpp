#include "platform/render/pictures/text_fit.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

// Each try below the asked size is at most this share of the one before, so a long search still
// ends within a handful of layouts.
constexpr float WRAPPED_STEP = 0.94f;

/// The largest scale (at most 1) at which the layout's picture, placed in the box as the request
/// says, keeps its width and its ink inside the box.
float ScaleThatFits(const TextLayout& layout, const TextFitRequest& request) {
    const float boxW = static_cast<float>(request.boxWidth), boxH = static_cast<float>(request.boxHeight);
    const float p = request.verticalPlacement, h = static_cast<float>(layout.height);
    float scale = 1;
    if (layout.width > 0) scale = std::min(scale, boxW / static_cast<float>(layout.width));
    // Scaled by s, the picture's top is at (boxH - s h) p, so its ink spans s (inkTop - h p) to
    // s (inkBottom - h p) from there; each end bounds s on its own.
    const float above = h * p - static_cast<float>(layout.inkTop);
    const float below = static_cast<float>(layout.inkBottom) - h * p;
    if (above > 0) scale = std::min(scale, boxH * p / above);
    if (below > 0) scale = std::min(scale, boxH * (1 - p) / below);
    return std::max(scale, 0.0f);
}

TextFit Measure(TextRasterizer& rasterizer, std::string_view text, const TextFitRequest& request, int pixelSize,
                bool wrap, bool breakWords) {
    const TextStyle style{pixelSize, wrap ? request.boxWidth : 0, request.align, request.lineSpacing, breakWords};
    const TextLayout layout = rasterizer.Layout(text, style);
    const float scale = ScaleThatFits(layout, request);
    return {pixelSize, wrap, breakWords, scale >= 1, std::min(scale, 1.0f), layout.width, layout.height};
}

/// The next size to try after `tried` did not fit: where one line scales down in proportion, so
/// the ratio of box to text says it at once; wrapped text reflows as it shrinks, so it steps.
int NextSmaller(const TextFit& tried, int floorSize) {
    const float ratio = tried.wrapped ? WRAPPED_STEP : tried.drawScale;
    const int next = static_cast<int>(std::floor(tried.pixelSize * ratio));
    return std::max(floorSize, std::min(next, tried.pixelSize - 1));
}

}  // namespace

TextFit FitText(TextRasterizer& rasterizer, std::string_view text, const TextFitRequest& request) {
    if (text.empty()) return {request.pixelSize};
    const int floorSize =
        std::clamp(static_cast<int>(std::lround(request.pixelSize * request.minSizeScale)), 1, request.pixelSize);
    // A field with room for two lines of the text at its size has lines: the text wraps there
    // first; in a field of one line it shrinks first, and wraps only when that is not enough.
    const bool hasLines =
        request.wrap && request.boxHeight >= 2 * rasterizer.LineStep(request.pixelSize, request.lineSpacing);
    TextFit tooBig = Measure(rasterizer, text, request, request.pixelSize, hasLines, false);
    if (tooBig.fits) return tooBig;
    // Down by estimates until a size fits, then halving the gap to the smallest that did not.
    std::optional<TextFit> best;
    while (tooBig.pixelSize > floorSize) {
        const int next = best ? (best->pixelSize + tooBig.pixelSize) / 2 : NextSmaller(tooBig, floorSize);
        if (best && next == best->pixelSize) break;
        TextFit tried = Measure(rasterizer, text, request, next, hasLines, false);
        if (tried.fits)
            best = tried;
        else
            tooBig = tried;
    }
    if (best) return *best;
    if (!request.wrap) return tooBig;
    if (!hasLines) {
        const TextFit wrapped = Measure(rasterizer, text, request, floorSize, true, false);
        if (wrapped.fits) return wrapped;
    }
    // The last resort: a word longer than a whole line is broken between letters.
    return Measure(rasterizer, text, request, floorSize, true, true);
}

}  // namespace engine
