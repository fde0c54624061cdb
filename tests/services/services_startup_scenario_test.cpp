/*
 * Runs the game headless through a five-frame script and checks, from where three log lines sit in
 * the captured output, that the manager wakes, initialises and shuts down in that order.
 */
#include <gtest/gtest.h>

#include "scenario.h"

using testing_support::RunGame;
using testing_support::TempDir;
using testing_support::WriteScript;

namespace {

TEST(ServicesStartupScenario, GameManagerComesUpFirstAndGoesDownAtTheEnd) {
    TempDir dir("services-startup");
    const auto script = WriteScript(dir.path, "frames 5\nquit\n");
    const auto r = RunGame("--headless --log --profile " + dir.path.string() + " --script " + script);
    EXPECT_EQ(r.status, 0) << r.out;
    const auto awake = r.out.find("info: GameManager.Awake()\n");
    const auto init = r.out.find("info: GameManager.Initialize()\n");
    const auto deinit = r.out.find("info: GameManager.Deinitialize()\n");
    // find returns npos, the largest size_t, for a missing line, which would pass the less-than
    // checks below.
    ASSERT_NE(awake, std::string::npos) << r.out;
    ASSERT_NE(init, std::string::npos) << r.out;
    ASSERT_NE(deinit, std::string::npos) << r.out;
    EXPECT_EQ(awake, 0u) << "the first line of the run";
    EXPECT_LT(awake, init);
    EXPECT_LT(init, deinit);
    EXPECT_EQ(r.out.find("error:"), std::string::npos) << r.out;
}

}  // namespace
