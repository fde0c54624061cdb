/*
 * Checks the shuffle and the random pick on small inputs. The shuffle tests start from the
 * identity order, so a value still equal to its index means an element that did not move, and
 * following the values from index 0 measures a cycle. Some tests pass a seeded generator; the
 * calls that take none run with a test app alive. The pick tests look at the returned pointer as
 * well as the value behind it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <vector>

#include "platform/core/log.h"
#include "presentation/random_ex.h"
#include "test_app.h"

using game::RandomEx;

namespace {

std::vector<int> Identity(int n) {
    std::vector<int> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

/// Length of the cycle through index 0 of the permutation `p` (p[i] = element now at i).
size_t CycleLength(const std::vector<int>& p) {
    size_t length = 0;
    int i = 0;
    do {
        i = p[static_cast<size_t>(i)];
        ++length;
    } while (i != 0 && length <= p.size());
    return length;
}

TEST(RandomExShuffle, FewerThanTwoElementsStayAsTheyAre) {
    engine::Random random(7);
    std::vector<int> none;
    RandomEx::Shuffle(std::span<int>(none), random);
    EXPECT_TRUE(none.empty());
    std::vector<int> one{42};
    RandomEx::Shuffle(std::span<int>(one), random);
    EXPECT_EQ(one, std::vector<int>{42});
}

TEST(RandomExShuffle, AlwaysOneCycleThroughEveryElement) {
    // n = 2 always swaps; n = 3 gives only the two rotations; larger n never leaves an element in
    // place and never splits into smaller cycles.
    for (int n : {2, 3, 4, 7, 16}) {
        // Seeded once per n, outside the rounds, so the 300 shuffles continue one sequence;
        // seeding inside the loop would repeat the same order.
        engine::Random random(static_cast<uint64_t>(n));
        std::set<std::vector<int>> seen;
        for (int round = 0; round < 300; ++round) {
            std::vector<int> v = Identity(n);
            RandomEx::Shuffle(std::span<int>(v), random);
            for (int i = 0; i < n; ++i) EXPECT_NE(v[static_cast<size_t>(i)], i) << "n=" << n;
            // Stronger than the check above: {1, 0, 3, 2} leaves nothing in place, yet its cycle
            // through 0 has length 2, not 4.
            EXPECT_EQ(CycleLength(v), static_cast<size_t>(n)) << "n=" << n;
            seen.insert(v);
        }
        if (n == 2) {
            EXPECT_EQ(seen, (std::set<std::vector<int>>{{1, 0}}));
        } else if (n == 3) {
            EXPECT_EQ(seen, (std::set<std::vector<int>>{{1, 2, 0}, {2, 0, 1}}));
        } else if (n == 4) {
            // Here (4-1)! is 6, which 300 rounds cover with near certainty. For 7 it is already
            // 720, more than the rounds could show.
            EXPECT_EQ(seen.size(), 6u) << "every one of the (n-1)! cyclic orders comes out";
        }
    }
}

TEST(RandomExShuffle, ListAndArrayFormsUseTheSharedGenerator) {
    auto app = testing_support::MakeTestApp();
    std::vector<int> list = Identity(5);
    std::array<int, 5> array{0, 1, 2, 3, 4};
    RandomEx::Shuffle(list);
    RandomEx::Shuffle(array);
    for (int i = 0; i < 5; ++i) {
        // Holds for whatever numbers are drawn, since a single cycle through five elements moves
        // each of them.
        EXPECT_NE(list[static_cast<size_t>(i)], i);
        EXPECT_NE(array[static_cast<size_t>(i)], i);
    }
}

TEST(RandomExPick, PicksEveryElementAndOnlyElements) {
    auto app = testing_support::MakeTestApp();
    const std::vector<int> single{9};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(*RandomEx::Random(single), 9);

    std::array<int, 4> items{10, 11, 12, 13};
    std::set<int> picked;
    for (int i = 0; i < 200; ++i) {
        int* p = RandomEx::Random(items);
        ASSERT_NE(p, nullptr);
        // The pick must point into the array itself, not at a copy. Both asserts come before the
        // pointer is read.
        ASSERT_TRUE(p >= items.data() && p < items.data() + items.size());
        picked.insert(*p);
    }
    EXPECT_EQ(picked.size(), 4u);
}

TEST(RandomExPick, EmptyListLogsAnErrorAndGivesNothing) {
    auto app = testing_support::MakeTestApp();
    std::vector<std::string> none;
    EXPECT_EQ(RandomEx::Random(none), nullptr);
    // Exactly one entry since the app was made; the assert also guards the index below.
    ASSERT_EQ(app->GetLog().Captured().size(), 1u);
    EXPECT_EQ(app->GetLog().Captured()[0].level, engine::LogLevel::Error);
}

}  // namespace
