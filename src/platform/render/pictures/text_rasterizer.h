#pragma once
// Lays out and renders UTF-8 text to a PixelImage: white glyphs whose alpha is their coverage, so
// the caller tints the texture when it draws it. Lines break at "\n" and, with a wrap width, between
// words (a word wider than the whole line is broken between letters, unless the style says
// otherwise: then it stands alone on a line too wide, for TextFit to notice). The picture is as wide as the
// widest line; alignment places shorter lines within that width.
//
// Main thread only (see FontLibrary). Rendering a short line costs tens of microseconds, so a
// line that changes every frame (a countdown) can be re-rendered every frame.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/pictures/font_library.h"
#include "platform/render/pictures/pixel_image.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    int pixelSize = 32;  // the font's em size in pixels
    int wrapWidth = 0;   // in pixels; 0 or less: lines break only at "\n"
    TextAlign align = TextAlign::Left;
    float lineSpacing = 1.0f;  // multiple of the font's own line height
    bool breakWords = true;    // a word wider than the wrap width is broken between letters
};

/// One laid-out line: bytes [begin, begin + length) of the text, placed at (x, y) in the picture.
struct TextLine {
    std::size_t begin = 0;
    std::size_t length = 0;
    int x = 0;
    int y = 0;
    int width = 0;
};

struct TextLayout {
    int width = 0;   // of the widest line
    int height = 0;  // from the top of the first line to the bottom of the last
    // The rows the glyphs' ink spans, from the top of the picture: the font's line height leaves
    // room for accents and descenders that most texts do not have.
    int inkTop = 0, inkBottom = 0;
    std::vector<TextLine> lines;
};

class TextRasterizer {
public:
    /// Uses fonts from the library, which must outlive the rasteriser.
    explicit TextRasterizer(FontLibrary& fonts);

    /// Breaks text into lines and places them, without drawing. Empty when there is no font.
    TextLayout Layout(std::string_view text, const TextStyle& style);
    /// The distance from one line's top to the next's at that size and spacing; 0 without a font.
    int LineStep(int pixelSize, float lineSpacing);
    /// Renders the text; an empty picture for empty text or when no font is available.
    PixelImage Render(std::string_view text, const TextStyle& style);
    /// Renders into target, reusing its memory when the size is unchanged (for text that changes
    /// every frame).
    void RenderInto(std::string_view text, const TextStyle& style, PixelImage& target);

private:
    int Width(TTF_Font* font, std::string_view text);
    /// Widens the layout's ink rows by those of the line's glyphs.
    void AddInk(TTF_Font* font, std::string_view text, const TextLine& line, TextLayout& into);
    /// Appends the lines of one paragraph (text without "\n") starting at offset.
    void WrapParagraph(TTF_Font* font, std::string_view text, std::size_t offset, std::size_t end,
                       const TextStyle& style, std::vector<TextLine>& lines);
    /// Bytes of the longest start of text[begin, end) that fits in maxWidth, at least one character.
    std::size_t FittingPrefix(TTF_Font* font, std::string_view text, std::size_t begin, std::size_t end, int maxWidth);

    FontLibrary& fonts;
    std::string scratch;  // NUL-terminated copy of a piece of text for SDL_ttf, kept to avoid reallocating
    TextLayout layout;    // reused by RenderInto
};

}  // namespace engine
