/*
 * Checks how a font is chosen and opened, and how text is laid out and drawn with it. FontLibrary
 * picks a font file by path or family and hands out an open font for each pixel size;
 * TextRasterizer borrows that library, splits text into placed lines with Layout and turns them
 * into pixels with Render. Lines refer back to the source text by position, so the tests can cut
 * them out and join them again. Tests that need an installed font skip themselves where there is
 * none.
 */
#include "platform/render/pictures/text_rasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>

#include "platform/render/render_test_support.h"

namespace engine {
namespace {

// The lookup decides first whether the font is installed, so a machine without it skips instead of
// failing. Where it is installed, choosing it must cause no warning, and asking twice for one size
// must return the same pointer.
TEST(FontLibrary, FindsAndikaThroughFontconfig) {
    if (!FontLibrary::FindFamily("Andika")) GTEST_SKIP() << "Andika (fonts-sil-andika) is not installed here";
    test::QuietLog log;
    FontLibrary fonts(log, {.families = {"Andika"}});
    ASSERT_TRUE(fonts.Available());
    EXPECT_EQ(fonts.Font().family, "Andika");
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    EXPECT_NE(fonts.Get(24), nullptr);
    EXPECT_EQ(fonts.Get(24), fonts.Get(24));  // opened once per size
}

// Counts the entries in the process's own descriptor folder, which exists on Linux. Reading the
// folder takes a descriptor as well, but it does so on every call, so the difference between two
// counts stays right.
int OpenFiles() {
    return static_cast<int>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator()));
}

// Text is drawn at its size times the window's scale, so every step of a window-size sweep asks
// for new sizes: the files (and faces) held open stay flat, and the size used all along stays open.
TEST(FontLibrary, ASweepOverEverySizeKeepsOpenFilesFlatAndTheSizeInUseOpen) {
    test::QuietLog log;
    FontLibrary fonts(log, {.families = {"Andika", "DejaVu Sans"}});
    if (!fonts.Available()) GTEST_SKIP() << "no font installed";
    // Kept as a raw pointer, so the loop can tell whether size 24 stayed open or was closed and
    // opened anew.
    TTF_Font* inUse = fonts.Get(24);
    ASSERT_NE(inUse, nullptr);
    const int filesBefore = OpenFiles();
    for (int size = 1; size <= 400; ++size) {
        ASSERT_NE(fonts.Get(size), nullptr) << size << " px";
        // Asking for 24 again after each step keeps it the most recently used size. If the library
        // dropped it all the same, text holding this font would be left with a closed one.
        ASSERT_EQ(fonts.Get(24), inUse) << "after " << size << " px";
    }
    // One limit serves both checks, for open sizes and for extra descriptors. Without any closing,
    // the sweep would end with about 400 sizes open.
    constexpr int FLAT = 16;  // the sizes of a screen or two, far from the sweep's 400
    EXPECT_LE(fonts.OpenSizes(), FLAT);
    EXPECT_LE(OpenFiles(), filesBefore + FLAT);
    // Size 3 was passed near the start of the sweep, and reading its height shows that the font
    // returned now is usable.
    EXPECT_GT(TTF_FontHeight(fonts.Get(3)), 0) << "a size closed on the way opens again";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(FontLibrary, AFamilyFontconfigOnlyApproximatesCountsAsMissing) {
    // fontconfig answers every query with its nearest font; that must not pass for the real one.
    EXPECT_FALSE(FontLibrary::FindFamily("Zoo Rescue No Such Family"));
}

// Falling back changes how all text looks, so the warning has to name both the family that was
// wanted and the one used instead.
TEST(FontLibrary, FallsBackToTheNextFamilyWithAWarning) {
    if (!FontLibrary::FindFamily("DejaVu Sans")) GTEST_SKIP() << "DejaVu Sans is not installed here";
    test::QuietLog log;
    FontLibrary fonts(log, {.families = {"Zoo Rescue No Such Family", "DejaVu Sans"}});
    ASSERT_TRUE(fonts.Available());
    EXPECT_EQ(fonts.Font().family, "DejaVu Sans");
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"Zoo Rescue No Such Family", "DejaVu Sans"}));
}

// The only family offered beside the shipped file does not exist, so success there can come from
// the path alone. In the second library the path is wrong and the family takes over. Both write to
// the same log, which must stay free of warnings: unlike a missing family, a missing file with a
// family to replace it is not reported.
TEST(FontLibrary, AShippedFileIsUsedByPathAndAMissingOneFallsBackToTheFamilies) {
    const std::optional<FontFile> dejaVu = FontLibrary::FindFamily("DejaVu Sans");
    if (!dejaVu) GTEST_SKIP() << "DejaVu Sans is not installed here";
    test::QuietLog log;
    FontLibrary shipped(log, {.families = {"Zoo Rescue No Such Family"}, .file = dejaVu->path});
    ASSERT_TRUE(shipped.Available());
    EXPECT_EQ(shipped.Font().path, dejaVu->path);
    FontLibrary fallback(log, {.families = {"DejaVu Sans"}, .file = "/nonexistent/font.ttf"});
    ASSERT_TRUE(fallback.Available());
    EXPECT_EQ(fallback.Font().family, "DejaVu Sans");
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

struct NoFontCase {
    const char* name;
    FontChoice choice;
    // Text the one error must contain, so the reader learns which family or file was looked for.
    const char* logged;
};

class NoFont : public ::testing::TestWithParam<NoFontCase> {};

// The errors are counted only after Get, Render and Layout have all run, so this also shows that
// using a library without a font does not log again. Such calls give null or empty results, which
// lets callers draw nothing without checking first.
TEST_P(NoFont, IsOneErrorAndTextIsSkipped) {
    test::QuietLog log;
    FontLibrary fonts(log, GetParam().choice);
    TextRasterizer text(fonts);
    EXPECT_FALSE(fonts.Available());
    EXPECT_EQ(fonts.Get(20), nullptr);
    EXPECT_TRUE(text.Render("Hello", {}).Empty());
    EXPECT_TRUE(text.Layout("Hello", {}).lines.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Has(LogLevel::Error, {GetParam().logged}));
}

// The second case gives an explicitly empty family list, so nothing can stand in for the file. In
// the third both are missing, and the error must still name the file.
INSTANTIATE_TEST_SUITE_P(
    Choices, NoFont,
    ::testing::Values(NoFontCase{"NoFamilyInstalled", {.families = {"No Such A", "No Such B"}}, "No Such A"},
                      NoFontCase{
                          "MissingFile", {.families = {}, .file = "/nonexistent/font.ttf"}, "/nonexistent/font.ttf"},
                      NoFontCase{"MissingFileNorFamily",
                                 {.families = {"No Such A"}, .file = "/nonexistent/font.ttf"},
                                 "/nonexistent/font.ttf"}),
    [](const ::testing::TestParamInfo<NoFontCase>& info) { return std::string(info.param.name); });

// The rasteriser refers to the font library, and the library to the log, so the members are
// declared in that order: destruction runs backwards and each goes before what it uses.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        fonts = std::make_unique<FontLibrary>(log);
        // GTEST_SKIP returns from SetUp at once and the test body is not run, so no test meets the
        // null rasteriser.
        if (!fonts->Available()) GTEST_SKIP() << "no font installed";
        text = std::make_unique<TextRasterizer>(*fonts);
    }
    // A line stores where it begins and its length in bytes, not its own copy, so it must be cut
    // from the same source that was laid out.
    std::string LineText(std::string_view source, const TextLine& line) {
        return std::string(source.substr(line.begin, line.length));
    }
    // Sets no wrap width, so the result is the width the text would need on a single line.
    int WidthOf(std::string_view s, int pixelSize) { return text->Layout(s, {.pixelSize = pixelSize}).width; }

    test::QuietLog log;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<TextRasterizer> text;
};

TEST_F(TextLayoutTest, WrapsBetweenWordsToTheWidthTakingAsManyWordsAsFit) {
    const std::string sentence = "Help the little panda find the bamboo before the sun goes down";
    const TextStyle style{.pixelSize = 30, .wrapWidth = 260};
    const TextLayout layout = text->Layout(sentence, style);

    ASSERT_GT(layout.lines.size(), 2u);
    // The space at a break belongs to neither line, so one space is put back between lines; the
    // result equals the sentence only if each word appears once and in order.
    std::string rejoined;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const std::string line = LineText(sentence, layout.lines[i]);
        EXPECT_LE(layout.lines[i].width, style.wrapWidth) << line;
        EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ') << "'" << line << "'";
        if (i + 1 < layout.lines.size()) {
            // Greedy: the next line's first word would not have fitted on this one.
            const std::string next = LineText(sentence, layout.lines[i + 1]);
            // Measures this line with the next line's first word added. If the next line is a
            // single word, find gives npos and substr takes the whole line.
            EXPECT_GT(WidthOf(line + " " + next.substr(0, next.find(' ')), style.pixelSize), style.wrapWidth) << line;
        }
        rejoined += (i ? " " : "") + line;
    }
    EXPECT_EQ(rejoined, sentence);  // no word lost or duplicated
    EXPECT_LE(layout.width, style.wrapWidth);

    // Callers reserve room from the layout and then draw the picture, so the two sizes must agree
    // exactly.
    const PixelImage image = text->Render(sentence, style);
    EXPECT_EQ(image.Width(), layout.width);
    EXPECT_EQ(image.Height(), layout.height);
}

// The source has three breaks and so four lines, the second of them empty. The \r before the third
// break must not end up in the text of "the egg". Width 0 turns wrapping off and 1000 is wide
// enough to add no breaks, so both must give the same lines.
TEST_F(TextLayoutTest, HonoursExplicitLineBreaksWithOrWithoutWrapping) {
    const std::string source = "TAP!\n\nthe egg\r\nnow";
    for (int wrap : {0, 1000}) {
        const TextLayout layout = text->Layout(source, {.pixelSize = 28, .wrapWidth = wrap});
        ASSERT_EQ(layout.lines.size(), 4u) << "wrap " << wrap;
        EXPECT_EQ(LineText(source, layout.lines[0]), "TAP!");
        EXPECT_EQ(LineText(source, layout.lines[1]), "");  // an empty line keeps its height
        EXPECT_EQ(LineText(source, layout.lines[2]), "the egg");
        EXPECT_EQ(LineText(source, layout.lines[3]), "now");
        EXPECT_LT(layout.lines[1].y, layout.lines[2].y);
    }
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineBreaksBetweenWholeCharacters) {
    const std::string word = "ééééééééééééééééééééé";  // two bytes each, must never be split inside one
    const TextStyle style{.pixelSize = 30, .wrapWidth = 70};
    const TextLayout layout = text->Layout(word, style);
    ASSERT_GT(layout.lines.size(), 1u);
    std::string rejoined;
    for (const TextLine& line : layout.lines) {
        EXPECT_LE(line.width, style.wrapWidth);
        EXPECT_GT(line.length, 0u);
        // The first line starts at byte 0, so as long as each length is even, the next line starts
        // on a character again. Joining the lines below shows that no character fell between them.
        EXPECT_EQ(line.length % 2, 0u) << "split inside a character";
        rejoined += LineText(word, line);
    }
    EXPECT_EQ(rejoined, word);

    // Even narrower than one character, every line still takes one, so layout always ends.
    EXPECT_EQ(text->Layout("abc", {.pixelSize = 30, .wrapWidth = 1}).lines.size(), 3u);
}

struct AlignCase {
    TextAlign align;
    const char* name;
};

// Reuses the fonts and helpers of the layout fixture and takes only the parameter from
// WithParamInterface, as a second Test base would clash.
class TextAlignment : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, PlacesTheShortLineWithinTheWidestAndDrawsItThere) {
    const std::string source = "Hi\nWWWWWWWW";
    const TextStyle style{.pixelSize = 32, .align = GetParam().align};
    const TextLayout layout = text->Layout(source, style);
    ASSERT_EQ(layout.lines.size(), 2u);
    const TextLine& shortLine = layout.lines[0];
    // The space left beside the short line. It must be clearly more than the slack allowed below,
    // or the three alignments could not be told apart.
    const int room = layout.width - shortLine.width;
    ASSERT_GT(room, 40);
    // The room goes to the right of the line, to both sides or to its left. Halving is in whole
    // pixels: a room of 101 puts a centred line at 50.
    const int expectedX = GetParam().align == TextAlign::Left     ? 0
                          : GetParam().align == TextAlign::Center ? room / 2
                                                                  : room;
    EXPECT_EQ(shortLine.x, expectedX);
    // The widest line sets the width of the layout and so has no room to move, whatever the
    // alignment.
    EXPECT_EQ(layout.lines[1].x, 0);

    // The ink of the short line lies inside its placed span.
    const PixelImage image = text->Render(source, style);
    // The bounds start inside out, so the first inked pixel sets both. If there is none, inkRight
    // stays at -1 and the assertion after the loop fails.
    int inkLeft = image.Width(), inkRight = -1;
    // Stops where the second line begins, since its wide letters would otherwise stretch the
    // bounds over the whole picture.
    for (int y = 0; y < layout.lines[1].y; ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.At(x, y).a > 64) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
    ASSERT_GE(inkRight, 0);
    // Two pixels of slack on either side allow for letters whose ink reaches a little past their
    // measured width.
    EXPECT_GE(inkLeft, shortLine.x - 2);
    EXPECT_LE(inkRight, shortLine.x + shortLine.width + 2);
}

INSTANTIATE_TEST_SUITE_P(Aligns, TextAlignment,
                         ::testing::Values(AlignCase{TextAlign::Left, "Left"}, AlignCase{TextAlign::Center, "Center"},
                                           AlignCase{TextAlign::Right, "Right"}),
                         [](const ::testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.name); });

TEST_F(TextLayoutTest, LineSpacingScalesTheStepBetweenLines) {
    const TextLayout single = text->Layout("a\nb\nc", {.pixelSize = 24, .lineSpacing = 1.0f});
    const TextLayout doubled = text->Layout("a\nb\nc", {.pixelSize = 24, .lineSpacing = 2.0f});
    const int step = single.lines[1].y;
    ASSERT_GT(step, 0);
    // The tolerances leave room for rounding to whole pixels: with a step of 29 the doubled lines
    // belong at 58 and 116, and 57 to 59 and 114 to 118 pass.
    EXPECT_NEAR(doubled.lines[1].y, 2 * step, 1);
    EXPECT_NEAR(doubled.lines[2].y, 4 * step, 2);
    // No tolerance here: the height grows by exactly as much as the last line moved down, so the
    // spacing adds nothing below the last line.
    EXPECT_NEAR(doubled.height - single.height, doubled.lines[2].y - single.lines[2].y, 0);
}

TEST_F(TextLayoutTest, RendersWhiteGlyphsSoTheTintDecidesTheColour) {
    const PixelImage image = text->Render("Zoo", {.pixelSize = 40});
    ASSERT_FALSE(image.Empty());
    int inked = 0;
    bool allWhite = true;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const Rgba8 p = image.At(x, y);
            // Checked for fully transparent pixels too, because filtering mixes in their colour
            // and anything but white would show at the edges of the letters.
            allWhite = allWhite && p.r == 255 && p.g == 255 && p.b == 255;
            inked += p.a > 128;
        }
    EXPECT_TRUE(allWhite);
    EXPECT_GT(inked, 50);
    EXPECT_TRUE(text->Render("", {}).Empty());
}

// One picture is reused for all frames. It goes from five characters to three and back to five, so
// both shrinking and growing are covered; old pixels or an old size would make it differ from a
// fresh render.
TEST_F(TextLayoutTest, RenderingIntoAReusedPictureGivesTheSameResult) {
    PixelImage reused;
    for (const char* frame : {"00:10", "00:09", "0:8", "00:07"}) {
        text->RenderInto(frame, {.pixelSize = 36}, reused);
        EXPECT_TRUE(reused == text->Render(frame, {.pixelSize = 36})) << frame;  // no ink left over from before
    }
}

}  // namespace
}  // namespace engine
