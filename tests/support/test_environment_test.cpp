// CTest gives every test the same environment (CMakeLists.txt): no real audio or video device, and
// the sanitizers' suppression files. A list of variables can silently lose all but its first one
// on the way to the tests, so the whole list is checked where the first one arrived.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(TestEnvironment, EveryVariableCTestSetsReachesTheTests) {
    if (!std::getenv("SDL_AUDIODRIVER")) GTEST_SKIP() << "not run by CTest";
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        EXPECT_STREQ(value ? value : "(unset)", "dummy") << name;
    }
    for (const char* name : {"LSAN_OPTIONS", "TSAN_OPTIONS"}) {
        const char* value = std::getenv(name);
        EXPECT_NE(std::string(value ? value : "").find("suppressions="), std::string::npos)
            << name << " names no suppressions";
    }
}

}  // namespace
