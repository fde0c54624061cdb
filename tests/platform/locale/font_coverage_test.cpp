// The game's font draws every letter of every language it ships: a character the font lacks would
// show as an empty box in the middle of a word.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/locale/translation_catalog.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/font_library.h"
#include "platform/render/pictures/utf8.h"
#include "test_app.h"

namespace {

/// The characters of `text` the font has no glyph for (line breaks and tabs are not drawn).
std::u32string Missing(TTF_Font* font, std::string_view text) {
    std::u32string missing;
    // Goes by code point, not by byte, so a letter of several UTF-8 bytes is looked up once as a
    // whole. A missing character is listed as often as it occurs.
    for (const char32_t c : engine::CodePoints(text))
        if (c >= 0x20 && !TTF_GlyphIsProvided32(font, c)) missing.push_back(c);
    return missing;
}

// Pads to at least four hex digits: ß gives U+00DF. The largest 32-bit value takes eleven bytes
// with its terminator, so 16 are enough.
std::string Named(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

class FontCoverage : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FontLibrary& fonts = app->GetGraphics().Fonts();
        // A skip or a failed ASSERT in SetUp keeps the test body from running, so the tests use
        // `font` without a null check.
        if (fonts.Font().family != "Andika") GTEST_SKIP() << "the game's font, Andika, is not installed here";
        font = fonts.Get(FONT_PIXELS);
        ASSERT_NE(font, nullptr);
    }
    static constexpr int FONT_PIXELS = 32;
    std::unique_ptr<engine::Application> app = testing_support::MakeTestApp();
    TTF_Font* font = nullptr;
};

TEST_F(FontCoverage, ALetterTheFontLacksIsFoundAndLatinAndCyrillicAreThere) {
    // Two characters known to be absent prove that Missing can find something; without that, an
    // empty result for the catalogs would say little.
    EXPECT_EQ(Missing(font, "Zoo \u4E2D\u6587"), U"\u4E2D\u6587");
    EXPECT_EQ(Missing(font, "Grüße, ça, łódź, ñ, ß, ő; Привіт, їжак, ґанок\n"), U"");
}

TEST_F(FontCoverage, TheFontHasEveryCharacterOfEveryCatalog) {
    int catalogs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(app->CatalogFolder())) {
        if (entry.path().extension() != ".mo") continue;
        ++catalogs;
        const std::string language = entry.path().stem().string();
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        const auto catalog = engine::TranslationCatalog::FromMo(
            {reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()}, &error);
        ASSERT_TRUE(catalog) << language << ": " << error;
        // ADD_FAILURE does not end the test, so one run goes on to name the gaps in the texts and
        // catalogs that follow.
        for (const std::string_view text : catalog->AllTranslations())
            for (const char32_t c : Missing(font, text))
                ADD_FAILURE() << language << ": \"" << text << "\" has " << Named(c)
                              << ", which the game's font does not draw";
    }
    // With no catalog in the folder the loop checks nothing, so the count keeps the test from
    // passing on an empty folder.
    EXPECT_GT(catalogs, 0) << "no catalog in " << app->CatalogFolder() << " (the pseudo-language is always built)";
}

}  // namespace
