// The application's worker threads leave nothing behind when they end: SDL keeps an error text for
// every thread that sets one (a picture that fails to decode on a worker) and frees it by itself
// only on threads it started. The sanitizer build's leak check at exit fails this test otherwise.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>

#include "platform/core/job_system.h"
#include "test_app.h"

namespace {

TEST(ApplicationWorkers, AnSdlErrorSetOnAWorkerLeavesNothingBehind) {
    auto app = testing_support::MakeTestApp();
    ASSERT_TRUE(app->Jobs().HasWorkers());
    std::atomic<int> failed{0};
    for (int i = 0; i < 16; ++i)
        app->Jobs().Submit([&failed, i] {
            SDL_SetError("picture %d cannot be decoded", i);
            ++failed;
        });
    app->Jobs().WaitIdle();
    EXPECT_EQ(failed.load(), 16);
    app.reset();  // the workers end here
}

}  // namespace
