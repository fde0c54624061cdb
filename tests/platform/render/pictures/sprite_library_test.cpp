#include "platform/render/pictures/sprite_library.h"

#include <gtest/gtest.h>

#include "platform/core/job_system.h"
#include "platform/render/backend/render_device.h"
#include "platform/render/render_test_support.h"

using namespace engine;

namespace {

using test::HALF_RED_SVG;

/// A sprite library over one sprite file, with a small off-screen device to upload to.
struct OneSpriteLibrary {
    OneSpriteLibrary(const std::string& name, const std::string& contents) {
        test::WriteFile(sprites / (name + ".svg"), contents);
        library.SetDevice(device.get());
    }
    /// Asks for the sprite at that screen height and waits for its raster.
    void DrawAt(SpriteAsset& asset, float height) {
        library.TextureFor(asset, height);
        library.FinishLoads();
    }
    test::ScratchFolder sprites, cache;
    test::QuietLog log;
    JobSystem jobs{0, log};
    std::unique_ptr<RenderDevice> device = RenderDevice::Create({.headless = true, .width = 64, .height = 64}, log);
    SpriteLibrary library{log, jobs, sprites.Path(), cache.Path()};
};

struct DamagedSprite {
    const char* name;
    std::string contents;
    const char* says;  // nullptr: a sound drawing, nothing to report
};

void PrintTo(const DamagedSprite& c, std::ostream* out) { *out << c.name; }

class DamagedSprites : public ::testing::TestWithParam<DamagedSprite> {};

// A damaged sprite file is reported once, by name and with what is wrong, however many sizes it
// is asked for at; it is never passed off as a drawing without a size.
TEST_P(DamagedSprites, AreReportedOnceNamingTheFileAndTheDamage) {
    const DamagedSprite& c = GetParam();
    OneSpriteLibrary sprites(c.name, c.contents);
    ASSERT_NE(sprites.device, nullptr);
    test::QuietLog& log = sprites.log;

    SpriteAsset& asset = *sprites.library.Get(c.name).Asset();
    for (const float height : {40.0f, 300.0f, 900.0f}) sprites.DrawAt(asset, height);
    EXPECT_TRUE(sprites.device->IsTexture(asset.texture)) << "a placeholder, or the drawing, shows";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    if (!c.says) {
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        return;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Has(LogLevel::Error, {std::string(c.name) + ".svg", c.says}))
        << (log.Captured().empty() ? "nothing logged" : log.Captured().front().text);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSprites,
    ::testing::Values(DamagedSprite{"sound", std::string(HALF_RED_SVG), nullptr},
                      DamagedSprite{"empty", "", "the file is empty"},
                      DamagedSprite{"garbage", "GIF89a, or anything else that is no drawing", "not an SVG"},
                      DamagedSprite{"cut_in_tag", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBo)",
                                    "cut off inside its <svg> tag"},
                      // Only reading all of it shows the end is missing: the rasteriser finds it.
                      DamagedSprite{"cut_before_end", std::string(HALF_RED_SVG.substr(0, HALF_RED_SVG.size() - 6)),
                                    "never closed"}),
    [](const ::testing::TestParamInfo<DamagedSprite>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// After the screen shrinks (a window made smaller, a phone turned upright) a large raster is
// made again at the size now shown and the large one goes; while the screen keeps its size, a
// sprite shown small for a moment keeps its raster.
TEST(SpriteRasters, AResizeLetsGoOfRastersFarLargerThanShown) {
    OneSpriteLibrary sprites("drawing", std::string(HALF_RED_SVG));
    ASSERT_NE(sprites.device, nullptr);
    SpriteLibrary& library = sprites.library;
    SpriteAsset& asset = *library.Get("drawing").Asset();
    const auto drawAt = [&](float height) { sprites.DrawAt(asset, height); };

    drawAt(900);
    const TextureHandle large = asset.texture;
    const int largeHeight = asset.textureHeight;
    ASSERT_GE(largeHeight, 900);
    drawAt(100);
    EXPECT_EQ(asset.textureHeight, largeHeight) << "no resize: the large raster serves";

    library.OutputResized();
    drawAt(100);
    EXPECT_LE(asset.textureHeight, 160) << "made again for the smaller screen";
    EXPECT_FALSE(sprites.device->IsTexture(large)) << "the large raster is let go";
    drawAt(900);
    EXPECT_GE(asset.textureHeight, 900) << "and a sharper one is made when it is shown large again";
}

// On the page's one thread a raster's room to grow stops at the screen's height: a full-screen
// background is made at the screen's size, a picture shown taller than the screen at its own
// height, and a small one keeps its room to grow.
TEST(SpriteRasters, WithoutWorkersTheRoomToGrowStopsAtTheScreensHeight) {
    struct Case {
        float shown;
        int lowest, highest;
    };
    for (const Case& c : {Case{1080, 1080, 1088}, Case{1400, 1400, 1408}, Case{200, 230, 256}}) {
        OneSpriteLibrary sprites("drawing", std::string(HALF_RED_SVG));
        ASSERT_NE(sprites.device, nullptr);
        sprites.library.SetScreenHeight(1080);
        SpriteAsset& asset = *sprites.library.Get("drawing").Asset();
        sprites.DrawAt(asset, c.shown);
        EXPECT_GE(asset.textureHeight, c.lowest) << "shown " << c.shown;
        EXPECT_LE(asset.textureHeight, c.highest) << "shown " << c.shown;
    }
}

}  // namespace
