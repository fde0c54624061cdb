#include "platform/render/pictures/text_fit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/render_test_support.h"

namespace engine {
namespace {

class TextFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        fonts = std::make_unique<FontLibrary>(log, FontChoice{.families = {"Andika", "DejaVu Sans"}});
        if (!fonts->Available()) GTEST_SKIP() << "no font installed";
        text = std::make_unique<TextRasterizer>(*fonts);
    }
    TextLayout Layout(std::string_view s, int pixelSize, int wrapWidth = 0) {
        return text->Layout(s, {.pixelSize = pixelSize, .wrapWidth = wrapWidth, .breakWords = false});
    }
    /// A box as wide as `s` at `pixelSize` and as tall as the font's line, times the factors.
    TextFitRequest BoxFor(std::string_view s, int pixelSize, float widthFactor, float heightFactor = 1) {
        const TextLayout l = Layout(s, pixelSize);
        return {.pixelSize = pixelSize,
                .minSizeScale = 0.7f,
                .boxWidth = static_cast<int>(l.width * widthFactor),
                .boxHeight = static_cast<int>(l.height * heightFactor)};
    }
    TextFit Fit(std::string_view s, const TextFitRequest& r) { return FitText(*text, s, r); }

    test::QuietLog log;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<TextRasterizer> text;
};

TEST_F(TextFitTest, ATextThatFitsKeepsItsSizeAndAnEmptyOneAlwaysFits) {
    const TextFit fit = Fit("Play time", BoxFor("Play time", 40, 1.2f));
    EXPECT_TRUE(fit.fits);
    EXPECT_EQ(fit.pixelSize, 40);
    EXPECT_FALSE(fit.breakWords);
    EXPECT_EQ(fit.drawScale, 1);
    EXPECT_TRUE(Fit("", {.pixelSize = 40, .boxWidth = 0, .boxHeight = 0}).fits);
}

// A field drawn a little shorter than the font's generous line: the letters' ink is what counts,
// so the text keeps its size; where the letters themselves do not fit, it shrinks.
TEST_F(TextFitTest, TheInkOfTheLettersMustFitTheHeightNotTheFontsLine) {
    TextFitRequest r = BoxFor("Zoo Rescue", 60, 1.1f, 0.8f);
    EXPECT_EQ(Fit("Zoo Rescue", r).pixelSize, 60);
    const TextLayout l = Layout("Zoo Rescue", 60);
    r.boxHeight = (l.inkBottom - l.inkTop) * 9 / 10;
    const TextFit squeezed = Fit("Zoo Rescue", r);
    EXPECT_LT(squeezed.pixelSize, 60);
    EXPECT_TRUE(squeezed.fits);
}

TEST_F(TextFitTest, ALineTooWideShrinksToTheLargestSizeThatFits) {
    const TextFitRequest r = BoxFor("Grown-ups", 50, 0.85f);
    const TextFit fit = Fit("Grown-ups", r);
    ASSERT_TRUE(fit.fits);
    EXPECT_LT(fit.pixelSize, 50);
    EXPECT_GE(fit.pixelSize, 35);
    EXPECT_LE(Layout("Grown-ups", fit.pixelSize).width, r.boxWidth);
    EXPECT_GT(Layout("Grown-ups", fit.pixelSize + 1).width, r.boxWidth) << "one size larger would fit too";
}

// Body text in a field with room for lines wraps at its own size; a label, a button or a title,
// in a field one line high, keeps its text on one line while it shrinks, and wraps it between
// words only when the smallest size is not enough.
TEST_F(TextFitTest, WhereTheFieldHasLinesTheTextWrapsElseItShrinksFirst) {
    constexpr int SMALLER = -1;
    const struct {
        const char* text;
        float width, height;  // of the text on one line at 40 px
        int size;             // SMALLER: below 40 px, but not at the floor
        bool wrapped;
    } cases[] = {{"Tap the sleeping turtles to wake them", 0.6f, 2.2f, 40, true},
                 {"Screen size", 0.8f, 1.5f, SMALLER, false},
                 {"Screen size", 0.6f, 1.5f, 28, true}};
    for (const auto& c : cases) {
        TextFitRequest r = BoxFor(c.text, 40, c.width, c.height);
        r.wrap = true;
        const TextFit fit = Fit(c.text, r);
        EXPECT_TRUE(fit.fits) << c.text << " " << c.width;
        EXPECT_FALSE(fit.breakWords) << c.text << " " << c.width;
        EXPECT_EQ(fit.wrapped, c.wrapped) << c.text << " " << c.width;
        if (c.size == SMALLER)
            EXPECT_TRUE(fit.pixelSize < 40 && fit.pixelSize > 28) << c.text << ": " << fit.pixelSize;
        else
            EXPECT_EQ(fit.pixelSize, c.size) << c.text << " " << c.width;
    }
}

TEST_F(TextFitTest, AWordLongerThanTheLineIsBrokenOnlyAtTheSmallestSize) {
    const std::string word = "Unterwasserschildkrötenrettung";
    TextFitRequest r = BoxFor(word, 40, 0.8f, 3.5f);
    r.wrap = true;
    const TextFit shrunk = Fit(word, r);  // 70 % of the size is enough: whole
    EXPECT_TRUE(shrunk.fits);
    EXPECT_FALSE(shrunk.breakWords);
    EXPECT_LT(shrunk.pixelSize, 40);

    r.boxWidth = BoxFor(word, 40, 0.5f).boxWidth;  // not even at 70 %: broken between letters
    const TextFit broken = Fit(word, r);
    EXPECT_TRUE(broken.fits);
    EXPECT_TRUE(broken.breakWords);
    EXPECT_EQ(broken.pixelSize, 28);
}

TEST_F(TextFitTest, ATextTooBigEvenAtTheFloorSaysSoAndHowMuchSmallerItMustBeDrawn) {
    for (bool wrap : {false, true}) {
        TextFitRequest r = BoxFor("Forget this zoo", 40, 0.4f);
        r.wrap = wrap;
        const TextFit fit = Fit("Forget this zoo", r);
        EXPECT_FALSE(fit.fits) << "wrap " << wrap;
        EXPECT_EQ(fit.pixelSize, 28) << "wrap " << wrap;
        EXPECT_LT(fit.drawScale, 1) << "wrap " << wrap;
        EXPECT_LE(fit.width * fit.drawScale, r.boxWidth + 0.01f) << "wrap " << wrap;
    }
}

TEST_F(TextFitTest, AFixedSizeNeverShrinks) {
    TextFitRequest r = BoxFor("Zoo Rescue", 40, 0.9f);
    r.minSizeScale = 1;
    const TextFit fit = Fit("Zoo Rescue", r);
    EXPECT_FALSE(fit.fits);
    EXPECT_EQ(fit.pixelSize, 40);
}

}  // namespace
}  // namespace engine
