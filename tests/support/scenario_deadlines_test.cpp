// A game or command that stops answering must fail its scenario test, naming what was waited for,
// and be killed, so the suite ends instead of hanging until CI gives up.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "scenario.h"

using testing_support::GameProcess;
using testing_support::RunCommand;
using testing_support::TempDir;

namespace {

using std::chrono::seconds;
using std::chrono::steady_clock;

/// Runs `body` with the test's failures caught, and returns the one failure's message (or every
/// message joined when there are several).
template <typename Body>
std::string CaughtFailures(Body body) {
    testing::TestPartResultArray failures;
    {
        testing::ScopedFakeTestPartResultReporter catcher(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        body();
    }
    std::string messages;
    for (int i = 0; i < failures.size(); ++i) messages += failures.GetTestPartResult(i).message() + std::string("\n");
    return messages;
}

TEST(ScenarioDeadlines, ACommandLineThatDoesNotEndFailsAndIsKilled) {
    const struct {
        const char* command;
        const char* failure;
    } cases[] = {
        {"echo started; sleep 600", "printed no end of its output within 1 s"},
        // Its output closed, the process itself still running.
        {"exec >/dev/null; sleep 600", "did not end in time"},
    };
    for (const auto& c : cases) {
        const auto start = steady_clock::now();
        testing_support::RunResult result;
        const std::string failures = CaughtFailures([&] { result = RunCommand(c.command, 1); });
        EXPECT_NE(failures.find(c.failure), std::string::npos) << c.command << ":\n" << failures;
        EXPECT_LT(steady_clock::now() - start, seconds(20)) << c.command << " was killed";
        EXPECT_EQ(result.status, -1) << c.command;
    }
}

TEST(ScenarioDeadlines, AGameThatStopsAnsweringFailsNamingTheCommandAndEndsAtOnce) {
    TempDir profile("deadline");
    // Starting takes its usual time (a busy machine may need more than two seconds for it); only
    // then is the short deadline set.
    GameProcess game("--headless --profile " + profile.path.string() + " --script -");
    game.Send("frames 2");
    ASSERT_TRUE(game.Answered());
    game.SetCommandSeconds(2);
    // Game time runs far faster than real time headless, but not a day in two seconds.
    const std::string failures = CaughtFailures([&] { game.Send("wait 86400"); });
    EXPECT_NE(failures.find("did not answer `wait 86400` within 2 s"), std::string::npos) << failures;
    EXPECT_FALSE(game.Answered());

    const auto start = steady_clock::now();
    game.Send("frames 1");  // the game is gone: no second wait
    EXPECT_FALSE(game.Answered());
    EXPECT_EQ(game.Finish(), -1) << "killed, not ended";
    EXPECT_LT(steady_clock::now() - start, seconds(5));
}

}  // namespace
