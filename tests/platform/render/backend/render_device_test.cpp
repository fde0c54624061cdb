/*
 * Draws small frames with RenderDevice and checks the pixels read back, the draw statistics and
 * the log. Most tests use an off-screen device from the HeadlessDevice fixture: textures are
 * created first, then BeginFrame, the draw calls and Present or a read of the frame follow in that
 * order. Because a device redraws only what changed since its last frame, several tests draw a
 * series of frames and compare the result with a whole redraw. The later tests cover display
 * modes, a real window on SDL's dummy driver and the fitting of a window to its display.
 */
#include "platform/render/backend/render_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <tuple>

#include "platform/render/pictures/image_loader.h"
#include "platform/render/render_test_support.h"

namespace engine {
namespace {

constexpr int SIDE = 64;
// The same blue is given twice, as a colour for BeginFrame and as bytes for comparing pixels; the
// two must be changed together.
constexpr Color BACKGROUND = Color::FromHex(0x0000FF);
constexpr Rgba8 BACKGROUND_PIXEL{0, 0, 255, 255};

// Gives each test a fresh off-screen device of 64x64 pixels. The log is declared before the
// device, so it is destroyed after it.
class HeadlessDevice : public ::testing::Test {
protected:
    void SetUp() override {
        device = RenderDevice::Create({.headless = true, .width = SIDE, .height = SIDE}, log);
        ASSERT_NE(device, nullptr);
    }
    /// A square of the given side centred on the screen centre, turned by degrees.
    static QuadCorners Square(float side, float degrees, Vec2 centre = {SIDE / 2.0f, SIDE / 2.0f}) {
        // The rectangle is centred on the origin, so the rotation, which applies first, turns it
        // about its own middle before it is moved into place.
        return TransformRect(Affine2::Translate(centre) * Affine2::RotateDegrees(degrees),
                             {-side / 2, -side / 2, side, side});
    }
    void ExpectPixel(const PixelImage& frame, int x, int y, Rgba8 expected) {
        // Three levels of difference per channel are accepted, since blending and scaling may
        // round either way.
        EXPECT_TRUE(test::Near(frame.At(x, y), expected, 3))
            << "at " << x << "," << y << ": " << test::Describe(frame.At(x, y)) << " expected "
            << test::Describe(expected);
    }

    test::QuietLog log;
    std::unique_ptr<RenderDevice> device;
};

TEST_F(HeadlessDevice, SavedScreenshotShowsARotatedTintedQuad) {
    const TextureHandle white = device->CreateTexture(PixelImage(8, 8, {255, 255, 255, 255}));
    device->BeginFrame(BACKGROUND);
    // A 32 px square turned 45 degrees: a diamond reaching 22.6 px from the centre along the axes.
    device->DrawQuad(white, Square(32, 45), {0, 0, 1, 1}, {1.0f, 0.5f, 0.0f, 1.0f});
    test::ScratchFolder folder;
    // The screenshot is taken before Present, so it must already contain quads that were drawn but
    // not yet shown.
    ASSERT_TRUE(device->SaveScreenshot(folder / "frame.png"));
    device->Present();

    LoadedImage saved = LoadImageFile(folder / "frame.png");
    ASSERT_TRUE(saved.ok);
    const PixelImage& frame = saved.image;
    ASSERT_EQ(frame.Width(), SIDE);
    const Rgba8 orange{255, 128, 0, 255};
    ExpectPixel(frame, 32, 32, orange);
    // 19 px above the centre, while the diamond's tip is 22.6 px away.
    ExpectPixel(frame, 32, 13, orange);  // along an axis, inside the diamond
    ExpectPixel(frame, 51, 32, orange);
    ExpectPixel(frame, 20, 20, orange);  // along a diagonal, 17 px out
    // Corners of the unturned square lie outside the diamond.
    ExpectPixel(frame, 17, 17, BACKGROUND_PIXEL);
    ExpectPixel(frame, 47, 47, BACKGROUND_PIXEL);
    ExpectPixel(frame, 2, 2, BACKGROUND_PIXEL);
}

TEST_F(HeadlessDevice, TintAlphaAndTextureAlphaBlendStraight) {
    PixelImage halfClear(2, 1, {255, 255, 255, 255});
    // The transparent texel stays white, so white on the right side would mean that texture alpha
    // was ignored.
    halfClear.Set(1, 0, {255, 255, 255, 0});
    const TextureHandle texture = device->CreateTexture(halfClear);
    device->BeginFrame(BACKGROUND);
    // Left half of the screen: opaque texel at half tint alpha; right half: a transparent texel.
    device->DrawQuad(texture, TransformRect({}, {0, 0, SIDE, SIDE}), {0, 0, 1, 1}, {1, 0, 0, 0.5f});
    const PixelImage frame = device->ReadFrame();
    // Half of 255 red plus half of 255 blue gives 128 in each. The colour is multiplied by alpha
    // once, during blending. Both samples lie near the outer edges, well away from the seam
    // between the two texels.
    ExpectPixel(frame, 8, 32, {128, 0, 128, 255});  // red at 50% over blue
    ExpectPixel(frame, 56, 32, BACKGROUND_PIXEL);
}

// A part of the texture, the order of the corners, and the colours that must then appear near the
// left and right edges of the screen.
struct UvCase {
    const char* name;
    Rect uv;
    bool mirrored;  // corners given right-to-left
    Rgba8 left, right;
};

class QuadUv : public HeadlessDevice, public ::testing::WithParamInterface<UvCase> {};

TEST_P(QuadUv, SelectsTheTexelsTheCornersAndUvAskFor) {
    // Texture: left half red, right half green.
    PixelImage image(4, 1, {255, 0, 0, 255});
    // The picture is 4 texels wide, so the halves meet at u = 0.5, which is where the half-width
    // cases cut it.
    image.Set(2, 0, {0, 255, 0, 255});
    image.Set(3, 0, {0, 255, 0, 255});
    const TextureHandle texture = device->CreateTexture(image);
    // The mirrored form maps x to 64 - x, so the first corner lands on the right edge while uv
    // stays the same. The picture must follow the corners and come out reversed.
    QuadCorners corners = TransformRect({}, {0, 0, SIDE, SIDE});
    if (GetParam().mirrored)
        corners = TransformRect(Affine2::Translate({SIDE, 0}) * Affine2::Scale({-1, 1}), {0, 0, SIDE, SIDE});

    device->BeginFrame(BACKGROUND);
    device->DrawQuad(texture, corners, GetParam().uv);
    const PixelImage frame = device->ReadFrame();
    ExpectPixel(frame, 6, 32, GetParam().left);
    ExpectPixel(frame, 58, 32, GetParam().right);
}

constexpr Rgba8 RED{255, 0, 0, 255};
constexpr Rgba8 GREEN{0, 255, 0, 255};

INSTANTIATE_TEST_SUITE_P(Cases, QuadUv,
                         ::testing::Values(UvCase{"Whole", {0, 0, 1, 1}, false, RED, GREEN},
                                           UvCase{"MirroredByCornerOrder", {0, 0, 1, 1}, true, GREEN, RED},
                                           UvCase{"RightHalfOnly", {0.5f, 0, 0.5f, 1}, false, GREEN, GREEN},
                                           UvCase{"LeftHalfOnly", {0, 0, 0.5f, 1}, false, RED, RED}),
                         [](const ::testing::TestParamInfo<UvCase>& info) { return std::string(info.param.name); });

TEST_F(HeadlessDevice, SolidQuadsRespectTheClipRectangleUntilItIsCleared) {
    device->BeginFrame(BACKGROUND);
    // The clip keeps x below 32. The first quad spans the full width of the upper half, so its
    // right part must stay background.
    device->SetClipRect({0, 0, SIDE / 2.0f, SIDE});
    device->DrawSolidQuad(TransformRect({}, {0, 0, SIDE, SIDE / 2.0f}), {0, 0, 0, 1});
    device->ClearClipRect();
    // Drawn after the clip was cleared, this quad must reach the right edge again; the earlier
    // quad keeps the clip it was drawn under.
    device->DrawSolidQuad(TransformRect({}, {0, SIDE / 2.0f, SIDE, SIDE / 2.0f}), {1, 1, 1, 1});
    const PixelImage frame = device->ReadFrame();
    ExpectPixel(frame, 10, 10, {0, 0, 0, 255});
    ExpectPixel(frame, 54, 10, BACKGROUND_PIXEL);  // clipped away
    ExpectPixel(frame, 54, 54, {255, 255, 255, 255});

    // A new frame starts unclipped.
    device->SetClipRect({0, 0, 1, 1});
    device->BeginFrame(BACKGROUND);
    device->DrawSolidQuad(TransformRect({}, {0, 0, SIDE, SIDE}), {0, 0, 0, 1});
    ExpectPixel(device->ReadFrame(), 54, 54, {0, 0, 0, 255});
}

// Consecutive quads with one texture form a run, and each run costs one geometry call. Drawing
// order must hold, so equal textures are not gathered across a different one: a, b, a, b needs 4
// calls, not 2.
TEST_F(HeadlessDevice, QuadsThatShareATextureGoToSdlAsOneCall) {
    const TextureHandle a = device->CreateTexture(PixelImage(4, 4, {255, 0, 0, 255}));
    const TextureHandle b = device->CreateTexture(PixelImage(4, 4, {0, 255, 0, 255}));
    struct Case {
        const char* name;
        std::vector<TextureHandle> sequence;  // unset handle: a solid quad
        int calls;
    };
    // In the last case the three solid quads form one run, the textured quad a second, and the
    // final solid quad a third.
    const std::vector<Case> cases = {
        {"same texture", {a, a, a, a, a, a}, 1},
        {"alternating", {a, b, a, b}, 4},
        {"runs", {a, a, b, b, b, a}, 3},
        {"solid quads batch too", {{}, {}, {}, a, {}}, 3},
    };
    for (const Case& c : cases) {
        device->BeginFrame(BACKGROUND);
        for (int i = 0; i < static_cast<int>(c.sequence.size()); ++i) {
            // Every quad gets its own angle and place, which shows that different corners do not
            // break a run.
            const QuadCorners corners = Square(8, i * 10.0f, {8.0f + i * 8, 32});
            if (c.sequence[i].IsSet())
                device->DrawQuad(c.sequence[i], corners);
            else
                device->DrawSolidQuad(corners, {1, 1, 1, 1});
        }
        device->Present();
        // The statistics are read after Present, when the whole frame has been handed over.
        EXPECT_EQ(device->Stats().geometryCalls, c.calls) << c.name;
        EXPECT_EQ(device->Stats().quads, static_cast<int>(c.sequence.size())) << c.name;
    }
}

// Texture slots are reused, so a handle must identify one texture and not just a place. Once
// destroyed it has to fail in every call, even while a newer texture occupies the slot.
TEST_F(HeadlessDevice, ADestroyedHandleNeverReachesAnotherTexture) {
    const TextureHandle first = device->CreateTexture(PixelImage(4, 4, {255, 0, 0, 255}));
    device->DestroyTexture(first);
    const TextureHandle second = device->CreateTexture(PixelImage(2, 2, {0, 255, 0, 255}));  // reuses the slot
    EXPECT_FALSE(device->IsTexture(first));
    EXPECT_TRUE(device->IsTexture(second));
    EXPECT_EQ(device->TextureSize(first), (PixelSize{}));
    EXPECT_FALSE(device->UpdateTexture(first, PixelImage(4, 4)));
    // This second call must not free the slot again, as that would take the new texture with it.
    device->DestroyTexture(first);  // twice is harmless
    EXPECT_TRUE(device->IsTexture(second));

    device->BeginFrame(BACKGROUND);
    // Drawing with the dead handle must leave the background alone; green here would mean that it
    // reached the second texture.
    device->DrawQuad(first, TransformRect({}, {0, 0, SIDE, SIDE}));
    ExpectPixel(device->ReadFrame(), 32, 32, BACKGROUND_PIXEL);
    EXPECT_FALSE(device->CreateTexture(PixelImage()).IsSet());  // nothing to draw, no texture
}

TEST_F(HeadlessDevice, UpdatingATextureKeepsItsHandleAtAnySize) {
    const TextureHandle texture = device->CreateTexture(PixelImage(4, 4, {255, 0, 0, 255}));
    // The first size fits the existing texture. SDL textures cannot change their size, so the
    // second needs a new one behind the same handle.
    for (PixelSize size : {PixelSize{4, 4}, PixelSize{16, 8}}) {
        ASSERT_TRUE(device->UpdateTexture(texture, PixelImage(size.width, size.height, {0, 255, 0, 255})));
        EXPECT_EQ(device->TextureSize(texture), size);
        device->BeginFrame(BACKGROUND);
        device->DrawQuad(texture, TransformRect({}, {0, 0, SIDE, SIDE}));
        ExpectPixel(device->ReadFrame(), 32, 32, GREEN);
    }
}

TEST_F(HeadlessDevice, DrawingBeforeAnUpdateShowsTheOldPixels) {
    const TextureHandle texture = device->CreateTexture(PixelImage(4, 4, {255, 0, 0, 255}));
    device->BeginFrame(BACKGROUND);
    device->DrawQuad(texture, TransformRect({}, {0, 0, SIDE / 2.0f, SIDE}));
    // Quads that share a texture are batched, so the first one may not have reached SDL yet. It
    // must still show the pixels that the texture had when it was drawn, so pending quads have to
    // go out before the update.
    device->UpdateTexture(texture, PixelImage(4, 4, {0, 255, 0, 255}));  // e.g. a text line re-rendered mid-frame
    device->DrawQuad(texture, TransformRect({}, {SIDE / 2.0f, 0, SIDE / 2.0f, SIDE}));
    const PixelImage frame = device->ReadFrame();
    ExpectPixel(frame, 10, 32, RED);
    ExpectPixel(frame, 54, 32, GREEN);
}

TEST_F(HeadlessDevice, APictureTooLargeForTheRendererBecomesAPlaceholder) {
    const TextureHandle texture = device->CreateTexture(PixelImage(20000, 4, {255, 0, 0, 255}));
    // The caller still gets a usable handle, so drawing code needs no special case; only the size
    // and the error in the log tell the difference.
    EXPECT_TRUE(device->IsTexture(texture));
    EXPECT_EQ(device->TextureSize(texture), (PixelSize{PLACEHOLDER_SIZE, PLACEHOLDER_SIZE}));
    EXPECT_TRUE(log.Has(LogLevel::Error, {"20000x4", "placeholder"}));
}

TEST_F(HeadlessDevice, ChangingTheResolutionResizesOutputAndKeepsTextures) {
    const TextureHandle texture = device->CreateTexture(PixelImage(4, 4, {0, 255, 0, 255}));
    // Creating the device does not count as a resize; only a later change does.
    EXPECT_FALSE(device->ConsumeResize());
    ASSERT_TRUE(device->SetResolution(96, 48, true));
    EXPECT_EQ(device->OutputSize(), (PixelSize{96, 48}));
    EXPECT_EQ(device->CurrentResolution(), (PixelSize{96, 48}));
    EXPECT_TRUE(device->IsFullscreen());
    EXPECT_TRUE(device->ConsumeResize());
    EXPECT_FALSE(device->ConsumeResize());  // reported once

    ASSERT_TRUE(device->SetResolution(0, 0, false));  // no size: only the full-screen state changes
    EXPECT_EQ(device->OutputSize(), (PixelSize{96, 48}));
    EXPECT_FALSE(device->IsFullscreen());

    // The texture dates from before the change, and the sample at x = 90 lies beyond the old width
    // of 64. It is green only if both the texture and the larger output work.
    device->BeginFrame(BACKGROUND);
    device->DrawQuad(texture, TransformRect({}, {0, 0, 96, 48}));
    const PixelImage frame = device->ReadFrame();
    ASSERT_EQ(frame.Width(), 96);
    ASSERT_EQ(frame.Height(), 48);
    ExpectPixel(frame, 90, 40, GREEN);
}

// A shade (a dark colour at part alpha over the whole screen) darkens what it covers by exactly its
// alpha, solid or tinted, on both ways of keeping the frame, also in later frames that redraw only
// a small change elsewhere under it.
class TranslucentShade : public ::testing::TestWithParam<bool> {};

// The parameter picks how the last frame is kept: true goes through a picture, false keeps it in
// the screen target.
TEST_P(TranslucentShade, DarkensWhiteByItsAlpha) {
    test::QuietLog log;
    auto device = RenderDevice::Create(
        {.headless = true, .width = SIDE, .height = SIDE, .headlessThroughPicture = GetParam()}, log);
    const TextureHandle white = device->CreateTexture(PixelImage(4, 4, {255, 255, 255, 255}));
    for (float alpha : {0.25f, 0.5f, 0.75f}) {
        // Black at the given alpha leaves 255 * (1 - alpha) of the white: 191, 128 and 64 after
        // rounding.
        const auto grey = static_cast<std::uint8_t>(std::lround(255 * (1 - alpha)));
        // Three frames in a row, because the error to catch builds up. A shade blended over the
        // last frame's result instead of fresh white would go from 128 to 64 at alpha 0.5.
        for (int frame = 0; frame < 3; ++frame) {
            device->BeginFrame(Color::FromHex(0xFFFFFF));
            device->DrawSolidQuad(TransformRect({}, {0, 0, SIDE / 2.0f, SIDE}), {0, 0, 0, alpha});
            device->DrawQuad(white, TransformRect({}, {SIDE / 2.0f, 0, SIDE / 2.0f, SIDE}), {0, 0, 1, 1},
                             {0, 0, 0, alpha});
            // The red patch grows from 2 to 4 px in width, so no two frames are equal and the
            // later ones are neither skipped nor drawn whole for another reason.
            device->DrawSolidQuad(TransformRect({}, {0, 0, 2.0f + frame, 2}), {1, 0, 0, 1});  // the damage
            device->Present();
            const PixelImage shown = device->ReadFrame();
            // One sample in the half made by a solid quad and one in the half made by a tinted
            // white texture; both must give the same grey.
            for (const int x : {16, 48})
                EXPECT_TRUE(test::Near(shown.At(x, 32), {grey, grey, grey, 255}, 2))
                    << "alpha " << alpha << ", frame " << frame << ", x " << x << ": "
                    << test::Describe(shown.At(x, 32));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothWaysOfKeepingTheFrame, TranslucentShade, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ThroughAPicture" : "InPlace");
                         });

// Frames drawn one after another redraw only where they differ; each must still equal the same
// frame drawn whole on a fresh device.
struct FramePair {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Draws frame 0 or frame 1 with the two textures (a: opaque red, b: half-transparent green).
    void (*draw)(RenderDevice& device, int which, TextureHandle a, TextureHandle b);
    bool wholeRedraw = false;  // a texture changed mid-frame: the damage cannot be known in time
};

// Both ways of keeping the last frame: in the screen target itself (software renderers) and in a
// picture copied to a screen that loses its pixels (hardware renderers).
class DamageRedraw : public ::testing::TestWithParam<std::tuple<FramePair, bool>> {};

// One device draws frame 0 and then frame 1 and may reuse what is unchanged; the other draws only
// frame 1, from nothing. Both must end up with the same pixels.
TEST_P(DamageRedraw, GivesThePixelsOfAWholeRedraw) {
    test::QuietLog log;
    const FramePair& pair = std::get<0>(GetParam());
    auto incremental = RenderDevice::Create(
        {.headless = true, .width = SIDE, .height = SIDE, .headlessThroughPicture = std::get<1>(GetParam())}, log);
    auto whole = RenderDevice::Create({.headless = true, .width = SIDE, .height = SIDE}, log);
    // Each device makes its own pair in the same order, as a handle has meaning only for the
    // device that gave it out.
    const auto textures = [](RenderDevice& device) {
        return std::pair{device.CreateTexture(PixelImage(4, 4, {255, 0, 0, 255})),
                         device.CreateTexture(PixelImage(4, 4, {0, 255, 0, 128}))};
    };
    const auto [a, b] = textures(*incremental);
    const auto [wholeA, wholeB] = textures(*whole);
    for (int which : {0, 1}) {
        incremental->BeginFrame(BACKGROUND);
        pair.draw(*incremental, which, a, b);
        incremental->Present();
    }
    whole->BeginFrame(BACKGROUND);
    pair.draw(*whole, 1, wholeA, wholeB);
    if (!pair.wholeRedraw) {
        // Without this check a device that redraws everything each time would also pass.
        EXPECT_LT(incremental->Stats().redrawnPixels, SIDE * SIDE) << "only the damage is redrawn";
    }
    // Compared without tolerance, since the damaged area must be drawn exactly like the rest of
    // the frame.
    EXPECT_TRUE(incremental->ReadFrame() == whole->ReadFrame());
}

QuadCorners Box(float x, float y, float w, float h) { return TransformRect({}, {x, y, w, h}); }

INSTANTIATE_TEST_SUITE_P(
    Cases, DamageRedraw,
    ::testing::Combine(::testing::Values(FramePair{"Moved",
                                                   [](RenderDevice& d, int which, TextureHandle a, TextureHandle) {
                                                       // The half-pixel position leaves the edges between
                                                       // pixels, 4.5 to 14.5 and then 13.5 to 23.5, so the
                                                       // damage has to be rounded outwards or a strip of
                                                       // the old quad remains.
                                                       d.DrawQuad(a, Box(4.5f + which * 9, 4, 10, 10));
                                                   }},
                                         FramePair{"UnderATranslucentQuadThatStays",
                                                   [](RenderDevice& d, int which, TextureHandle a, TextureHandle b) {
                                                       // Only the lower quad moves, but the translucent one
                                                       // above it must be blended again inside the damage,
                                                       // over a cleared background and the moved quad.
                                                       d.DrawQuad(a, Box(10, 10 + which * 3, 12, 12));
                                                       d.DrawQuad(b, Box(8, 8, 20, 20));
                                                   }},
                                         FramePair{"OrderSwapped",
                                                   [](RenderDevice& d, int which, TextureHandle a, TextureHandle b) {
                                                       // The two places stay the same and the textures
                                                       // change over. In the overlap, 14 to 22,
                                                       // half-transparent green over red becomes plain red.
                                                       d.DrawQuad(which ? b : a, Box(10, 10, 12, 12));
                                                       d.DrawQuad(which ? a : b, Box(14, 14, 12, 12));
                                                   }},
                                         FramePair{"Removed",
                                                   [](RenderDevice& d, int which, TextureHandle a, TextureHandle b) {
                                                       d.DrawQuad(a, Box(40, 40, 8, 8));
                                                       // The second frame draws nothing at this place. The
                                                       // damage must come from the previous frame's list,
                                                       // or the removed quad would stay visible.
                                                       if (which == 0) d.DrawQuad(b, Box(2, 2, 10, 10));
                                                   }},
                                         FramePair{
                                             "TurnedAndTinted",
                                             [](RenderDevice& d, int which, TextureHandle a, TextureHandle) {
                                                 // Turned by 30 degrees, the square reaches 8 *
                                                 // (0.866 + 0.5), about 10.9 px, from the centre
                                                 // instead of 8, so the damage must cover the bounds
                                                 // of both frames.
                                                 const auto corners =
                                                     TransformRect(Affine2::Translate({32, 32}) *
                                                                       Affine2::RotateDegrees(which * 30.0f),
                                                                   {-8, -8, 16, 16});
                                                 d.DrawQuad(a, corners, {0, 0, 1, 1}, {1, 1, 1, which ? 0.5f : 1});
                                             }},
                                         FramePair{"ClipChanged",
                                                   [](RenderDevice& d, int which, TextureHandle, TextureHandle b) {
                                                       // The quad itself is identical in both frames; only
                                                       // the clip grows from 20 to 30. The clip therefore
                                                       // has to be part of the comparison, and the part
                                                       // already visible must not be blended twice.
                                                       d.SetClipRect({0, 0, 20.0f + which * 10, 64});
                                                       d.DrawQuad(b, Box(4, 4, 40, 20));
                                                       d.ClearClipRect();
                                                   }},
                                         FramePair{
                                             "HiddenUnderAnOpaqueQuad",
                                             [](RenderDevice& d, int which, TextureHandle a, TextureHandle b) {
                                                 // The moving quad spans 12 to 22 over both frames
                                                 // and lies wholly beneath the opaque one, which
                                                 // covers 8 to 28. The picture itself changes only in
                                                 // the small square at (50, 50).
                                                 d.DrawQuad(b, Box(12 + which * 2.0f, 12, 8, 8));
                                                 d.DrawQuad(a, Box(8, 8, 20, 20));
                                                 d.DrawSolidQuad(Box(50, 50, 6, 6), {1, 1, 1, which ? 1.0f : 0.5f});
                                             }},
                                         FramePair{"TextureRepaintedBetweenFrames",
                                                   [](RenderDevice& d, int which, TextureHandle a, TextureHandle) {
                                                       // The draw call for this quad is the same in both
                                                       // frames, so comparing calls is not enough: new
                                                       // texture contents must count as a change too.
                                                       if (which) d.UpdateTexture(a, PixelImage(4, 4, {0, 0, 0, 255}));
                                                       d.DrawQuad(a, Box(20, 20, 10, 10));
                                                       d.DrawSolidQuad(
                                                           Box(0, 0, 4, 4),
                                                           {1, 1, 1, which ? 1.0f : 0.0f});  // a small change elsewhere
                                                   }},
                                         FramePair{"TextureRepaintedMidFrame",
                                                   [](RenderDevice& d, int which, TextureHandle a, TextureHandle) {
                                                       // The first quad must show red and the second blue,
                                                       // though both use one handle.
                                                       d.DrawQuad(a, Box(2, 2, 10, 10));
                                                       if (which)
                                                           d.UpdateTexture(a, PixelImage(4, 4, {0, 0, 255, 255}));
                                                       d.DrawQuad(a, Box(30, 30, 10, 10));
                                                   },
                                                   true}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<FramePair, bool>>& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "ThroughAPicture" : "InPlace");
    });

TEST_F(HeadlessDevice, AnUnchangedFrameIsNotDrawnUntilTheScreenIsInvalidated) {
    const TextureHandle texture = device->CreateTexture(PixelImage(4, 4, {255, 0, 0, 255}));
    const auto frame = [&] {
        device->BeginFrame(BACKGROUND);
        device->DrawQuad(texture, Square(20, 10));
        device->Present();
        // True when the frame was really drawn, false when the device found nothing to change.
        return !device->Stats().skipped;
    };
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());
    // Covers the case where the screen lost its contents: the same quads must be drawn again, and
    // once only.
    device->Invalidate();
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());
    device->UpdateTexture(texture, PixelImage(4, 4, {0, 255, 0, 255}));
    EXPECT_TRUE(frame()) << "new pixels in a texture on screen";
    // Three of the five frames reached the screen: the first, the one after Invalidate and the one
    // with the repainted texture.
    EXPECT_EQ(device->FramesShown(), 3u);
}

TEST(HeadlessDeviceModes, ReportsTheGivenModesSmallestFirstWithoutRepeats) {
    test::QuietLog log;
    auto device = RenderDevice::Create(
        {.headless = true,
         .width = 32,
         .height = 32,
         .headlessModes =
             {{1920, 1080, 60}, {800, 600, 60}, {1920, 1080, 60}, {1280, 720, 60}, {1920, 1080, 50}, {800, 480, 60}}},
        log);
    ASSERT_NE(device, nullptr);
    // Sorted by width, then height, then refresh rate. The repeated 1920x1080 at 60 appears once,
    // while the same size at 50 stays because it is a different mode.
    EXPECT_EQ(device->FullscreenModes(),
              (std::vector<DisplayMode>{
                  {800, 480, 60}, {800, 600, 60}, {1280, 720, 60}, {1920, 1080, 50}, {1920, 1080, 60}}));
}

TEST(HeadlessDeviceModes, AnImpossibleSizeIsAnErrorNotADevice) {
    test::QuietLog log;
    EXPECT_EQ(RenderDevice::Create({.headless = true, .width = 0, .height = 100}, log), nullptr);
    // The message names the size that was asked for.
    EXPECT_TRUE(log.Has(LogLevel::Error, {"0x100"}));
}

// SDL's dummy video driver gives a real window object with no GPU behind it: the windowed path,
// the fallback to the software renderer, and the display-mode list all run without a screen.
class DummyWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Override priority wins over an environment variable of the same name. The hint must be
        // set before Create, since SDL picks its driver when video starts.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        device = RenderDevice::Create({.width = 320, .height = 200}, log);
        ASSERT_NE(device, nullptr);
    }
    void TearDown() override {
        // The window goes first, while the driver setting it was made under still holds. The hint
        // belongs to the whole process and would otherwise reach later tests.
        device.reset();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    test::QuietLog log;
    std::unique_ptr<RenderDevice> device;
};

TEST_F(DummyWindow, FallsBackToTheSoftwareRendererAndSaysSoOnce) {
    EXPECT_FALSE(device->IsHeadless());
    EXPECT_NE(device->Window(), nullptr);
    EXPECT_TRUE(device->IsSoftware());
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"no hardware renderer", "software"}));
    // One warning in total: the fallback is reported once, with nothing else beside it.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Has(LogLevel::Info, {"renderer:", "software"}));
    EXPECT_EQ(device->OutputSize(), (PixelSize{320, 200}));

    // Drawing and reading back work in a window as they do off screen.
    device->BeginFrame(BACKGROUND);
    device->DrawSolidQuad(TransformRect({}, {0, 0, 160, 200}), {1, 1, 1, 1});
    // Read before Present, because SDL does not keep the back buffer's contents defined
    // afterwards.
    const PixelImage frame = device->ReadFrame();
    device->Present();
    ASSERT_EQ(frame.Width(), 320);
    EXPECT_EQ(frame.At(10, 10), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(frame.At(300, 10), BACKGROUND_PIXEL);
}

TEST_F(DummyWindow, ListsDisplayModesAndResizesTheWindow) {
    const std::vector<DisplayMode> modes = device->FullscreenModes();
    ASSERT_FALSE(modes.empty());
    const auto key = [](const DisplayMode& m) { return std::tuple(m.width, m.height, m.refreshRate); };
    // Strictly less, so one comparison proves both the order and the absence of repeats.
    for (std::size_t i = 1; i < modes.size(); ++i) EXPECT_LT(key(modes[i - 1]), key(modes[i]));

    ASSERT_TRUE(device->SetResolution(400, 300, false));
    EXPECT_EQ(device->CurrentResolution(), (PixelSize{400, 300}));
    EXPECT_FALSE(device->IsFullscreen());
}

}  // namespace
}  // namespace engine

namespace {

TEST(WindowFit, ARememberedWindowLargerThanTheDisplayShrinksKeepingItsShapeButNeverToASliver) {
    struct Case {
        engine::PixelSize asked, usable, expected;
    } cases[] = {
        {{1280, 720}, {1920, 1040}, {1280, 720}},    // fits: unchanged
        {{7680, 4320}, {1920, 1040}, {1848, 1040}},  // from a larger display: scaled to the height
        {{4000, 1000}, {1920, 1040}, {1920, 480}},   // too wide: scaled to the width
        {{320, 100000}, {1920, 1040}, {320, 1040}},  // a sliver is kept wide enough to play in...
        {{4000, 500}, {1920, 1040}, {1920, 320}},
        {{8000, 1000}, {200, 150}, {200, 150}},  // ... as far as the display allows
        {{1280, 720}, {0, 0}, {1280, 720}},      // no display known: left alone
    };
    // The smaller of the two scales counts. 7680x4320 in 1920x1040 gives 0.25 and 0.2407, so the
    // height decides and 1848.9 is cut to 1848. For 4000x500 the scale of 0.48 would leave a
    // height of 240, which is raised to 320; on a display of 200x150 the raised side stops at 150.
    for (const Case& c : cases)
        EXPECT_EQ(engine::FitWindowToDisplay(c.asked, c.usable), c.expected) << c.asked.width << "x" << c.asked.height;
}

}  // namespace
