/*
 * Checks the ranges and repeatability of Random: integer ranges leave out the upper bound, float
 * ranges include it, and equal seeds give equal sequences. Fixed seeds keep the statistical checks
 * repeatable.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/random.h"

using engine::Random;

namespace {

TEST(Random, IntegersStayBelowTheUpperBoundAndReachEveryValue) {
    Random random(99);
    struct Case {
        // Covers a range across zero, with six values from -3 to 2, and one that holds a single
        // value.
        int min, max;
    } cases[] = {{0, 2}, {0, 5}, {-3, 3}, {7, 8}};
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
    }
    EXPECT_EQ(random.Range(4, 4), 4);  // an empty range gives its lower bound
    EXPECT_EQ(random.Range(4, 1), 4);
}

TEST(Random, FloatsIncludeBothEnds) {
    Random random(5);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 200000; ++i) {
        const float v = random.Range(0.5f, 1.5f);
        ASSERT_GE(v, 0.5f);
        ASSERT_LE(v, 1.5f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // A slice of 0.0001 in a range of width 1 should catch about 20 of the 200000 draws.
    EXPECT_LT(lowest, 0.5001f);
    EXPECT_GT(highest, 1.4999f);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, TheSameSeedGivesTheSameGame) {
    Random a(1234), b(1234), c(1235);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        // One difference is enough, since single draws from different seeds may coincide.
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

}  // namespace
