/*
 * Checks that a float turns into the shortest text that still reads back as the same float.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/log.h"

namespace {

TEST(NumberText, ANumberInAMessageReadsBackAsItselfAndAsAPersonWritesIt) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {1, "1"},
        {0.1f, "0.1"},
        {0.25f, "0.25"},
        {1.0000001f, "1.0000001"},
        {600, "600"},
        {-5, "-5"},
        {123456, "123456"},
        {1e30f, "1e+30"},
        {1e-30f, "1e-30"},
        {16777216, "16777216"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::NumberText(c.value), c.text) << c.text;
}

}  // namespace
