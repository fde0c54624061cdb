#pragma once
// Chooses how a text is drawn so that it stays inside a box: the largest pixel size, down to a
// floor, at which it fits. A box with room for two lines at the text's size wraps it between
// words at every size (body text); a box of one line (a label, a button, a title) keeps it on
// one line while it shrinks, and wraps it only at the floor. Last, at the floor, a word too long
// for a line is broken between letters; when even that does not fit, the caller reports an
// overflow (and draws the text shrunk further, so nothing is cut off or drawn over a neighbour).
// Whether lines break at all is the field's choice (wrap).
#include <string_view>

#include "platform/render/pictures/text_rasterizer.h"

namespace engine {

struct TextFitRequest {
    int pixelSize = 32;      ///< the size asked for
    float minSizeScale = 1;  ///< the smallest size allowed, as a share of pixelSize
    int boxWidth = 0;        ///< in pixels
    int boxHeight = 0;       ///< in pixels
    bool wrap = true;        ///< lines may break between words (and, last, inside one)
    TextAlign align = TextAlign::Center;
    float lineSpacing = 1.0f;
    /// Where the picture sits in the box's height: 0 at the top, 0.5 centred, 1 at the bottom. It
    /// is the glyphs' ink that must stay inside, not the room the font keeps above and below.
    float verticalPlacement = 0.5f;
};

struct TextFit {
    int pixelSize = 0;        ///< the size to draw at
    bool wrapped = false;     ///< lines break at the box's width
    bool breakWords = false;  ///< a word had to be broken between letters
    bool fits = true;         ///< false: too big even at the floor, broken inside words
    /// Below 1 when the text does not fit: how much smaller its picture must be drawn to stay inside.
    float drawScale = 1;
    int width = 0, height = 0;  ///< of the layout at pixelSize
};

/// The size and breaking to draw `text` with in the box; an empty text always fits.
TextFit FitText(TextRasterizer& rasterizer, std::string_view text, const TextFitRequest& request);

}  // namespace engine
