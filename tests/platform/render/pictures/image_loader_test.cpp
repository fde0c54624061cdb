#include "platform/render/pictures/image_loader.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "platform/render/render_test_support.h"

namespace engine {
namespace {

using test::Bytes;
using test::HALF_RED_SVG;
using test::IsPlaceholder;

constexpr Rgba8 RED{255, 0, 0, 255};
constexpr Rgba8 CLEAR{0, 0, 0, 0};

struct SvgSizeCase {
    int width, height;
    // Spots and what the half-red square drawing must put there at this size.
    std::vector<std::pair<std::pair<int, int>, Rgba8>> spots;
};

class SvgSizes : public ::testing::TestWithParam<SvgSizeCase> {};

TEST_P(SvgSizes, YieldsExactlyTheAskedSizeWithTheDrawingScaledToFit) {
    const SvgSizeCase& c = GetParam();
    LoadedImage loaded = RasterizeSvg(Bytes(HALF_RED_SVG), c.width, c.height, "half_red.svg");
    ASSERT_TRUE(loaded.ok);
    EXPECT_TRUE(loaded.log.Empty());
    EXPECT_EQ(loaded.image.Width(), c.width);
    EXPECT_EQ(loaded.image.Height(), c.height);
    for (const auto& [spot, expected] : c.spots) {
        const Rgba8 got = loaded.image.At(spot.first, spot.second);
        EXPECT_EQ(got.a, expected.a) << "alpha at " << spot.first << "," << spot.second;
        if (expected.a) {
            EXPECT_TRUE(test::Near(got, expected)) << test::Describe(got) << " at " << spot.first << "," << spot.second;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SvgSizes,
    ::testing::Values(SvgSizeCase{64, 64, {{{5, 32}, RED}, {{58, 32}, CLEAR}}},
                      // 1.2x is not exact in float: SDL2_image rounds this one up to 121 x 121.
                      SvgSizeCase{120, 120, {{{0, 0}, RED}, {{58, 119}, RED}, {{62, 60}, CLEAR}, {{119, 119}, CLEAR}}},
                      // A square drawing in a wide box is centred: 200 x 200 at x = 50.
                      SvgSizeCase{
                          300, 200, {{{20, 100}, CLEAR}, {{60, 100}, RED}, {{140, 100}, RED}, {{160, 100}, CLEAR}}}));

std::string HugePngHeader() {
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    png += std::string("\0\0\x75\x30\0\0\x75\x30\x08\x06\0\0\0", 13);  // 30000 x 30000, RGBA
    return png + std::string(69 - png.size(), '\0');
}

struct BadInputCase {
    const char* name;
    std::optional<std::string> contents;  // nullopt: the file does not exist
    bool svg;
    int expectedSide;       // of the placeholder
    bool folder = false;    // a folder stands where the picture belongs
    const char* says = "";  // what the message names as wrong
};

class BadPictures : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(BadPictures, AreAnErrorNamingTheFileAndAPlaceholder) {
    const BadInputCase& c = GetParam();
    test::ScratchFolder folder;
    const std::filesystem::path file = folder / c.name;
    if (c.contents) test::WriteFile(file, *c.contents);
    if (c.folder) std::filesystem::create_directories(file / "inside");

    LoadedImage loaded = c.svg ? RasterizeSvgFile(file, 96, 96) : LoadImageFile(file);
    EXPECT_FALSE(loaded.ok);
    EXPECT_TRUE(IsPlaceholder(loaded.image));
    EXPECT_EQ(loaded.image.Width(), c.expectedSide);
    EXPECT_EQ(loaded.image.Height(), c.expectedSide);
    ASSERT_TRUE(loaded.log.HasError());

    test::QuietLog log;
    loaded.log.FlushTo(log);
    EXPECT_TRUE(log.Has(LogLevel::Error, {c.name, c.says})) << log.Captured().front().text;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadPictures,
    ::testing::Values(
        BadInputCase{"missing.svg", std::nullopt, true, 96},
        BadInputCase{"not_xml.svg", "this is not a drawing", true, 96, false, "not an SVG"},
        BadInputCase{"empty.svg", "", true, 96, false, "the file is empty"},
        BadInputCase{"binary.svg", std::string("\x89PNG\r\n\x1a\n\0\0<svg", 15), true, 96, false, "binary data"},
        // Cut off at three places: the parser would draw part of it, or nothing, silently.
        BadInputCase{"cut_in_tag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBo)", true, 96, false,
                     "cut off inside its <svg> tag"},
        BadInputCase{"cut_in_shape.svg", std::string(HALF_RED_SVG.substr(0, 110)), true, 96, false, "never closed"},
        BadInputCase{"cut_before_end.svg", std::string(HALF_RED_SVG.substr(0, HALF_RED_SVG.size() - 6)), true, 96,
                     false, "never closed"},
        BadInputCase{"sizeless.svg", "<svg></svg>", true, 96, false, "draws nothing"},
        BadInputCase{"missing.png", std::nullopt, false, PLACEHOLDER_SIZE},
        BadInputCase{"garbage.png", "\x89PNG\r\n\x1a\n broken beyond the signature", false, PLACEHOLDER_SIZE},
        // 69 bytes that claim 30000 x 30000: refused before gigabytes are allocated.
        BadInputCase{"huge.png", HugePngHeader(), false, PLACEHOLDER_SIZE},
        // 41 bytes whose tRNS chunk claims 541: the decoder read on past the
        // end of the file for ever.
        BadInputCase{"cut_short.png",
                     std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x30\0\0\0\x30"
                                 "\x08\x02\0\0\0\xd8\x60\x6e\xd0\0\0\x02\x1dtRNS",
                                 41),
                     false, PLACEHOLDER_SIZE},
        BadInputCase{"folder.svg", std::nullopt, true, 96, true},
        BadInputCase{"folder.png", std::nullopt, false, PLACEHOLDER_SIZE, true}),
    [](const ::testing::TestParamInfo<BadInputCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == '.') ch = '_';
        return name;
    });

TEST(PictureDecoding, AHeaderClaimingAHugePictureIsRefusedBeforeDecoding) {
    const std::string png = HugePngHeader();
    LoadedImage loaded = DecodeImage({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, "cache entry");
    EXPECT_FALSE(loaded.ok);
    test::QuietLog log;
    loaded.log.FlushTo(log);
    EXPECT_TRUE(log.Has(LogLevel::Error, {"cache entry", "30000x30000"})) << log.Captured().front().text;
}

TEST(SvgRasterizing, AnImpossibleSizeIsAnErrorNotACrash) {
    for (auto [w, h] : {std::pair{0, 64}, std::pair{64, -1}, std::pair{100000, 10}}) {
        LoadedImage loaded = RasterizeSvg(Bytes(HALF_RED_SVG), w, h, "half_red.svg");
        EXPECT_FALSE(loaded.ok) << w << "x" << h;
        EXPECT_TRUE(loaded.log.HasError());
        EXPECT_TRUE(IsPlaceholder(loaded.image));
    }
}

TEST(SvgRasterizing, ConcurrentCallsGiveTheSamePixelsAsOneAtATime) {
    // Workers rasterise side by side; shared state inside the rasteriser would show up as
    // differing pixels (or a sanitizer report).
    std::string svg(HALF_RED_SVG.substr(0, HALF_RED_SVG.size() - 6));
    for (int i = 0; i < 40; ++i)
        svg += "<circle cx=\"" + std::to_string(10 + i * 2) + "\" cy=\"" + std::to_string(90 - i * 2) +
               "\" r=\"7\" fill=\"#3fa34d\" stroke=\"#2b2d42\" stroke-width=\"2\"/>";
    svg += "</svg>";
    const PixelImage expected = RasterizeSvg(Bytes(svg), 256, 256, "circles").image;

    constexpr int THREADS = 8;
    std::vector<PixelImage> results(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 4; ++round) results[t] = RasterizeSvg(Bytes(svg), 256, 256, "circles").image;
        });
    for (std::thread& thread : threads) thread.join();
    for (const PixelImage& result : results) EXPECT_TRUE(result == expected);
}

TEST(PixelConversion, EveryDecodedFormatEndsAsStraightRgba) {
    test::ScratchFolder folder;
    // A translucent PNG keeps its alpha and colour exactly (no premultiplying on the way).
    PixelImage translucent(3, 2, {200, 100, 50, 128});
    translucent.Set(2, 1, {0, 0, 255, 255});
    ASSERT_TRUE(SavePng(translucent, folder / "translucent.png"));
    LoadedImage png = LoadImageFile(folder / "translucent.png");
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.image.At(0, 0), (Rgba8{200, 100, 50, 128}));
    EXPECT_EQ(png.image.At(2, 1), (Rgba8{0, 0, 255, 255}));

    // A 24-bit BMP has no alpha at all: every pixel comes out opaque.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(rgb, nullptr);
    SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 10, 20, 30));
    ASSERT_EQ(SDL_SaveBMP(rgb, (folder / "opaque.bmp").string().c_str()), 0);
    SDL_FreeSurface(rgb);
    LoadedImage bmp = LoadImageFile(folder / "opaque.bmp");
    ASSERT_TRUE(bmp.ok);
    EXPECT_EQ(bmp.image.At(3, 3), (Rgba8{10, 20, 30, 255}));
}

TEST(PixelConversion, TransparentEdgesTakeTheirNeighboursColour) {
    // Linear filtering mixes in the colour of invisible neighbours; black ones would draw a dark rim.
    PixelImage image(3, 1);
    image.Set(0, 0, {255, 200, 0, 255});
    image.BleedEdgeColours();
    EXPECT_EQ(image.At(1, 0), (Rgba8{255, 200, 0, 0}));  // next to the visible pixel, still invisible
    EXPECT_EQ(image.At(2, 0), (Rgba8{0, 0, 0, 0}));      // two away: untouched
    EXPECT_EQ(image.At(0, 0), (Rgba8{255, 200, 0, 255}));
}

}  // namespace
}  // namespace engine
