#include "platform/app/script_runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "test_app.h"

namespace {

// A page sends its commands one at a time, whenever it likes: the runner must idle at the end of
// what it has, run frames meanwhile, and take the next line when it comes.
TEST(ScriptRunner, WaitingAtTheEndOfInputIdlesUntilTheNextLineArrives) {
    auto app = testing_support::MakeTestApp();
    std::stringstream commands;
    engine::ScriptRunner runner(*app, commands, true);
    runner.WaitAtEndOfInput();
    app->Start();
    testing::internal::CaptureStdout();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(runner.BeforeFrame()) << "no command yet is no end";
        app->RunFrame();
        runner.AfterFrame();
    }
    commands << "frames 2\n";
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(runner.BeforeFrame());
        app->RunFrame();
        runner.AfterFrame();
    }
    ASSERT_TRUE(runner.BeforeFrame());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "done: frames 2\n");
    EXPECT_FALSE(runner.ScriptEnded());
    EXPECT_FALSE(runner.Failed());
}

}  // namespace
