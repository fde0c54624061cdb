/*
 * Checks that SmoothDamp approaches a target without moving away from it, settles, and stops dead
 * when one step would overshoot. The caller keeps the rate between calls, and SmoothDamp updates
 * it through the reference.
 */
#include <gtest/gtest.h>

#include "platform/core/smooth_damp.h"

using namespace engine;

namespace {

constexpr float FIXED_STEP = 0.02f;
constexpr float SMOOTH_TIME = 0.05f;

TEST(SmoothDamp, EasesToATargetWithoutPassingItAndRestsThere) {
    struct Case {
        const char* name;
        Vec3 start, target;
    } cases[] = {{"from rest to a speed", {0, 0, 0}, {8, -6, 0}}, {"from a speed to rest", {10, 0, 0}, {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vec3 value = c.start, rate;
        float lastGap = (c.target - c.start).Length();
        // Fifty steps of 0.02 s make one second, twenty times the smoothing time.
        for (int step = 0; step < 50; ++step) {
            value = SmoothDamp(value, c.target, rate, SMOOTH_TIME, FIXED_STEP);
            const float gap = (c.target - value).Length();
            EXPECT_LE(gap, lastGap + 1e-5f) << "step " << step << ": it never moves away";
            lastGap = gap;
        }
        EXPECT_NEAR(lastGap, 0, 1e-3f) << "settled within a second";
    }
    // A step long enough to pass the target lands on it and stops.
    Vec3 rate{50, 0, 0};
    EXPECT_EQ(SmoothDamp({0, 0, 0}, {1, 0, 0}, rate, 0.05f, 1), (Vec3{1, 0, 0}));
    EXPECT_EQ(rate, (Vec3{}));
}

}  // namespace
