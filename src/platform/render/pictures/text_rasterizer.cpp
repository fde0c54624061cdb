/*
 * Turns UTF-8 text into placed lines and then into pixels. Layout cuts the text into paragraphs,
 * lets WrapParagraph break each one greedily by measured width, then derives sizes, ink rows and
 * alignment from the finished lines. RenderInto starts from that same layout and merges the alpha
 * of each line into the target. Lines refer to the text by byte offsets, so they mean something
 * only alongside the text they were made from. Width and RenderInto share one scratch string, so
 * its content lasts only until the next measurement.
 */
#include "platform/render/pictures/text_rasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/pictures/utf8.h"

namespace engine {

namespace {

// The top two bits of a continuation byte are 10: in the pair C3 A9, C3 masks to C0 and starts a
// character, while A9 masks to 80 and continues it.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Steps one byte without checking the end, so calling it with at == end gives end + 1; callers
// must test for the end before using the result.
std::size_t NextCharacter(std::string_view text, std::size_t at, std::size_t end) {
    ++at;
    while (at < end && IsContinuationByte(text[at])) ++at;
    return at;
}

}  // namespace

TextRasterizer::TextRasterizer(FontLibrary& fonts_) : fonts(fonts_) {}

// A failed measurement also gives 0, which wrapping then takes as fitting.
int TextRasterizer::Width(TTF_Font* font, std::string_view text) {
    if (text.empty()) return 0;
    scratch.assign(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, scratch.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Needs line.y already set. Glyph metrics count upwards from the baseline but rows count
// downwards, hence the subtraction: with the baseline at row 30, maxY 20 and minY -5 span rows 10
// to 35. Blank glyphs add nothing.
void TextRasterizer::AddInk(TTF_Font* font, std::string_view text, const TextLine& line, TextLayout& into) {
    const int baseline = line.y + TTF_FontAscent(font);
    for (const char32_t c : CodePoints(text.substr(line.begin, line.length))) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, c, &minX, &maxX, &minY, &maxY, &advance) == 0 && maxY > minY) {
            into.inkTop = std::min(into.inkTop, baseline - maxY);
            into.inkBottom = std::max(into.inkBottom, baseline - minY);
        }
    }
}

std::size_t TextRasterizer::FittingPrefix(TTF_Font* font, std::string_view text, std::size_t begin, std::size_t end,
                                          int maxWidth) {
    std::size_t fits = NextCharacter(text, begin, end);  // always take one, so wrapping always advances
    // Once fits reaches end, next may lie past it, so the condition tests fits.
    for (std::size_t next = NextCharacter(text, fits, end); fits < end; next = NextCharacter(text, next, end)) {
        if (Width(font, text.substr(begin, next - begin)) > maxWidth) break;
        fits = next;
    }
    return fits - begin;
}

void TextRasterizer::WrapParagraph(TTF_Font* font, std::string_view text, std::size_t begin, std::size_t end,
                                   const TextStyle& style, std::vector<TextLine>& lines) {
    const int wrapWidth = style.wrapWidth;
    // An empty paragraph still yields a line of length zero, so blank lines keep their height.
    if (wrapWidth <= 0 || begin == end) {
        lines.push_back({begin, end - begin});
        return;
    }
    std::size_t lineStart = begin;
    while (lineStart < end) {
        std::size_t lineEnd = lineStart;  // end of what this line has accepted so far
        std::size_t cursor = lineStart;
        // With room for five equally wide characters, "aa bb cc" accepts "aa", then "aa bb";
        // adding " cc" is too wide, so the line is bytes 0 to 5 and the next starts at 6.
        while (cursor < end) {
            std::size_t wordStart = cursor;
            while (wordStart < end && text[wordStart] == ' ') ++wordStart;
            std::size_t wordEnd = wordStart;
            while (wordEnd < end && text[wordEnd] != ' ') ++wordEnd;
            if (Width(font, text.substr(lineStart, wordEnd - lineStart)) <= wrapWidth) {
                lineEnd = cursor = wordEnd;
                continue;
            }
            // Not even the first word fits. Either branch moves past lineStart, without which the
            // outer loop would never end.
            if (lineEnd == lineStart)
                lineEnd = cursor =
                    style.breakWords ? lineStart + FittingPrefix(font, text, lineStart, wordEnd, wrapWidth) : wordEnd;
            break;
        }
        lines.push_back({lineStart, lineEnd - lineStart});
        // The spaces where a line wrapped belong to neither line.
        lineStart = cursor;
        while (lineStart < end && text[lineStart] == ' ') ++lineStart;
    }
}

int TextRasterizer::LineStep(int pixelSize, float lineSpacing) {
    TTF_Font* font = fonts.Get(pixelSize);
    return font ? std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * lineSpacing))) : 0;
}

TextLayout TextRasterizer::Layout(std::string_view text, const TextStyle& style) {
    TextLayout result;
    TTF_Font* font = fonts.Get(style.pixelSize);
    if (!font || text.empty()) return result;

    std::size_t begin = 0;
    for (;;) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        std::size_t contentEnd = end;
        // Drops the carriage return of a "\r\n" ending so that it is neither measured nor drawn.
        if (contentEnd > begin && text[contentEnd - 1] == '\r') --contentEnd;
        WrapParagraph(font, text, begin, contentEnd, style, result.lines);
        // Text ending in "\n" goes round once more with an empty paragraph, so "a\n" has two
        // lines.
        if (end == text.size()) break;
        begin = end + 1;
    }

    const int lineStep = LineStep(style.pixelSize, style.lineSpacing);
    for (std::size_t i = 0; i < result.lines.size(); ++i) {
        TextLine& line = result.lines[i];
        line.width = Width(font, text.substr(line.begin, line.length));
        line.y = static_cast<int>(i) * lineStep;
        result.width = std::max(result.width, line.width);
    }
    // The last line counts with its full font height, the others with their step: three lines with
    // step 40 and font height 38 make 118.
    result.height = (static_cast<int>(result.lines.size()) - 1) * lineStep + TTF_FontHeight(font);
    // Starts with the range inside out, so that the first inked glyph sets both ends.
    result.inkTop = result.height;
    result.inkBottom = 0;
    for (const TextLine& line : result.lines) AddInk(font, text, line, result);
    if (result.inkBottom <= result.inkTop) result.inkTop = result.inkBottom = 0;  // spaces only
    // A second pass, because the room beside a line is known only once the widest line is.
    for (TextLine& line : result.lines) {
        const int room = result.width - line.width;
        line.x = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? room / 2 : room;
    }
    return result;
}

PixelImage TextRasterizer::Render(std::string_view text, const TextStyle& style) {
    PixelImage image;
    RenderInto(text, style, image);
    return image;
}

void TextRasterizer::RenderInto(std::string_view text, const TextStyle& style, PixelImage& target) {
    layout = Layout(text, style);
    if (layout.width <= 0 || layout.height <= 0) {
        target = PixelImage();
        return;
    }
    // Old alpha must be cleared when the memory is reused, as the compositing below reads what is
    // already there.
    if (target.Width() == layout.width && target.Height() == layout.height)
        std::memset(target.Data(), 0, target.SizeBytes());
    else
        target = PixelImage(layout.width, layout.height);
    // White everywhere: only the alpha carries the glyphs, and filtering never darkens their edges.
    std::uint8_t* out = target.Data();
    for (std::size_t i = 0; i < target.SizeBytes(); i += 4) out[i] = out[i + 1] = out[i + 2] = 255;

    TTF_Font* font = fonts.Get(style.pixelSize);
    const SDL_Color white{255, 255, 255, 255};
    for (const TextLine& line : layout.lines) {
        if (line.length == 0) continue;
        scratch.assign(text.substr(line.begin, line.length));
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, scratch.c_str(), white);
        if (!rendered) continue;
        // In this format alpha is the top byte of each 32-bit pixel, which the shift by 24 relies
        // on.
        SDL_Surface* argb = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? rendered
                                : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb) {
            // Clips to the target, since a rendered surface may be larger than the measured line.
            const int rows = std::min(argb->h, target.Height() - line.y);
            const int cols = std::min(argb->w, target.Width() - line.x);
            for (int y = 0; y < rows; ++y) {
                const auto* src = reinterpret_cast<const std::uint32_t*>(
                    static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(y) * argb->pitch);
                std::uint8_t* dst = out + (static_cast<std::size_t>(line.y + y) * target.Width() + line.x) * 4 + 3;
                for (int x = 0; x < cols; ++x, dst += 4) {
                    // Adding 127 rounds the division: 128 over 128 gives 256 - 64 = 192, and 255
                    // over anything stays 255.
                    const unsigned alpha = src[x] >> 24;
                    // "Over" compositing, for lines brought closer than the font's line height.
                    if (alpha) *dst = static_cast<std::uint8_t>(alpha + *dst - (alpha * *dst + 127) / 255);
                }
            }
            // A converted surface is a second allocation; without conversion both names point to
            // one surface, which must be freed just once.
            if (argb != rendered) SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(rendered);
    }
}

}  // namespace engine
