#include <gtest/gtest.h>

#include "platform/anim/animation_clip.h"

using namespace engine;

namespace {

TEST(AnimationClipSampling, InterpolatedKeysHoldTheEndsLerpBetweenAndJumpAtEqualTimes) {
    const std::vector<Keyframe<float>> keys{{0.5f, 10}, {1, 20}, {1, 40}, {2, 60, Ease::OutCubic}};
    struct Case {
        float t;
        float expected;
    } cases[] = {
        {0, 10},                 // before the first key: its value
        {0.5f, 10},              // on a key
        {0.75f, 15},             // linear half way
        {1, 40},                 // two keys at one time: the later one holds from then on
        {1.5f, 57.5f},           // the arriving key's ease: 40 + 20 * OutCubic(0.5)
        {2, 60},       {3, 60},  // after the last key: its value
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(SampleKeys(keys, c.t), c.expected) << "t = " << c.t;

    const std::vector<Keyframe<Vec2>> path{{0, {0, -4}}, {1, {2, 0}}};
    EXPECT_EQ(SampleKeys(path, 0.25f), (Vec2{0.5f, -3}));
}

TEST(AnimationClipSampling, SteppedKeysHoldUntilTheNextKey) {
    const std::vector<StepKey<int>> keys{{0.5f, 1}, {1, 2}, {2, 3}};
    struct Case {
        float t;
        int expected;
    } cases[] = {{0, 1}, {0.5f, 1}, {0.99f, 1}, {1, 2}, {1.5f, 2}, {2, 3}, {5, 3}};
    for (const Case& c : cases) EXPECT_EQ(SampleSteps(keys, c.t), c.expected) << "t = " << c.t;
}

}  // namespace
