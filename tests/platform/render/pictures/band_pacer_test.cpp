#include <gtest/gtest.h>

#include "platform/render/pictures/svg_bands.h"

namespace engine {
namespace {

constexpr double TARGET = 0.005;

/// Feeds the pacer bands on a machine that rasterises pixelsPerSecond, band after band.
int SettleOn(BandPacer& pacer, double pixelsPerSecond, int bands = 12) {
    for (int i = 0; i < bands; ++i) pacer.Took(pacer.NextPixels(), pacer.NextPixels() / pixelsPerSecond);
    return pacer.NextPixels();
}

TEST(BandPacer, BandsTakeAboutTheTargetTimeOnFastAndSlowMachines) {
    for (const double pixelsPerSecond : {4e7, 4e6, 6e5}) {
        BandPacer pacer(TARGET);
        const double seconds = SettleOn(pacer, pixelsPerSecond) / pixelsPerSecond;
        EXPECT_NEAR(seconds, TARGET, TARGET * 0.1) << pixelsPerSecond << " pixels a second";
    }
}

TEST(BandPacer, OneSlowBandDoesNotCollapseTheNext) {
    BandPacer pacer(TARGET);
    const int settled = SettleOn(pacer, 2e6);
    pacer.Took(settled, 0.2);  // the page was busy elsewhere for a moment
    EXPECT_GE(pacer.NextPixels(), settled / 2);
}

TEST(BandPacer, ANewDrawingStartsSmallAndGrowsAtMostTwofoldABand) {
    BandPacer pacer(TARGET);
    SettleOn(pacer, 1e12);  // a drawing that costs nothing: the largest bands
    pacer.NewDrawing();
    EXPECT_EQ(pacer.NextPixels(), BandPacer::FIRST_PIXELS);
    pacer.Took(pacer.NextPixels(), 0);
    EXPECT_EQ(pacer.NextPixels(), 2 * BandPacer::FIRST_PIXELS);
    pacer.NewDrawing();  // one settled on small bands keeps them
    pacer.Took(pacer.NextPixels(), 1);
    const int small = pacer.NextPixels();
    pacer.NewDrawing();
    EXPECT_EQ(pacer.NextPixels(), small);
}

TEST(BandPacer, ANewTargetSizesTheNextBandAtOnce) {
    constexpr double PIXELS_PER_SECOND = 2e6;
    BandPacer pacer(TARGET);
    SettleOn(pacer, PIXELS_PER_SECOND);
    for (const double target : {0.012, 0.002, TARGET}) {
        pacer.SetTarget(target);
        EXPECT_NEAR(pacer.NextPixels() / PIXELS_PER_SECOND, target, target * 0.1) << target << " s a band";
    }
    pacer.SetTarget(100);  // far more than any band may hold
    EXPECT_EQ(pacer.NextPixels(), BandPacer::MAX_PIXELS);
    pacer.SetTarget(0);  // nonsense is ignored
    EXPECT_EQ(pacer.NextPixels(), BandPacer::MAX_PIXELS);
}

TEST(BandPacer, StaysWithinItsBoundsWhateverItIsTold) {
    BandPacer pacer(TARGET);
    SettleOn(pacer, 1e12);  // a band that took no time at all
    EXPECT_EQ(pacer.NextPixels(), BandPacer::MAX_PIXELS);
    pacer.Took(pacer.NextPixels(), 0);
    EXPECT_EQ(pacer.NextPixels(), BandPacer::MAX_PIXELS);
    SettleOn(pacer, 1);  // a band that took for ever
    EXPECT_EQ(pacer.NextPixels(), BandPacer::MIN_PIXELS);
    pacer.Took(0, 1);
    EXPECT_EQ(pacer.NextPixels(), BandPacer::MIN_PIXELS);
}

}  // namespace
}  // namespace engine
