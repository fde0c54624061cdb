#include "platform/app/script_runner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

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

// A press is down and up within its frame; a key given SECONDS is held (steering reads it) for
// that many frames' time, then let go.
TEST(ScriptRunner, AKeyWithSecondsIsHeldThatLongAndAPressIsNot) {
    auto app = testing_support::MakeTestApp(testing_support::FrameTime(0.25f));
    std::stringstream commands("key right 0.5\nkey right\nframes 1\n");
    engine::ScriptRunner runner(*app, commands, false);
    app->Start();
    std::vector<float> steering;
    while (runner.BeforeFrame()) {
        app->RunFrame();
        steering.push_back(app->Input().Steering().x);
        runner.AfterFrame();
    }
    EXPECT_FALSE(runner.Failed());
    EXPECT_EQ(steering, (std::vector<float>{1, 1, 0, 0})) << "held for two frames, then a press that steers nothing";
}

}  // namespace
