/*
 * Checks when routines owned by a component run and what ends them. StartRoutine runs the body up
 * to its first co_await, and the frames the app runs resume it from there. The bodies write times
 * or frame numbers into vectors held by the test, so the size of a vector tells how often its
 * routine ran.
 */
#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/routine/routine.h"
#include "test_app.h"

using namespace engine;
using testing_support::MakeTestApp;
using testing_support::RunFor;
using testing_support::RunFrames;

namespace {

class Host : public Component {};

// The parameters are references that live on across the waits, so the vector must outlive the last
// resumption. It also waits after its last entry: 3 steps of 0.25 s record at 0, 0.25 and 0.5 s
// and end at 0.75 s.
Routine CountSteps(std::vector<double>& at, const Time& time, int steps, float wait) {
    for (int i = 0; i < steps; ++i) {
        at.push_back(time.Now());
        co_await Seconds{wait};
    }
}

// Has no end of its own, so it runs until something stops it.
Routine EveryFrame(std::vector<uint64_t>& frames, const Time& time) {
    for (;;) {
        frames.push_back(time.FrameCount());
        co_await NextFrame{};
    }
}

Routine Failing() {
    // Puts the throw into a later frame, outside the StartRoutine call.
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

class RoutineTest : public ::testing::Test {
protected:
    // A fixed step of 1/64 s makes 0.25 s exactly 16 frames, so the times can be compared as
    // equal.
    std::unique_ptr<Application> app = MakeTestApp(testing_support::FrameTime(1.0f / 64));
    SceneObject& object = app->GetWorld().CreateObject("host");
    Host& host = object.AddComponent<Host>();
};

TEST_F(RoutineTest, RunsAtOnceThenAfterEachWait) {
    std::vector<double> at;
    RunFrames(*app, 1);
    const double start = app->GetTime().Now();
    host.StartRoutine(CountSteps(at, app->GetTime(), 3, 0.25f));
    ASSERT_EQ(at.size(), 1u);  // ran up to its first wait inside StartRoutine
    RunFor(*app, 1.0);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_DOUBLE_EQ(at[1] - start, 0.25);
    EXPECT_DOUBLE_EQ(at[2] - start, 0.5);
    EXPECT_EQ(app->Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    std::vector<uint64_t> frames;
    host.StartRoutine(EveryFrame(frames, app->GetTime()));
    RunFrames(*app, 3);
    // The 0 comes from inside StartRoutine, before any frame had run.
    EXPECT_EQ(frames, (std::vector<uint64_t>{0, 1, 2, 3}));
}

TEST_F(RoutineTest, StopsByHandleOnDestroyAndOnDeactivation) {
    std::vector<uint64_t> a, b, c;
    RoutineHandle byHandle = host.StartRoutine(EveryFrame(a, app->GetTime()));
    SceneObject& other = app->GetWorld().CreateObject("other");
    other.AddComponent<Host>().StartRoutine(EveryFrame(b, app->GetTime()));
    SceneObject& third = app->GetWorld().CreateObject("third");
    third.AddComponent<Host>().StartRoutine(EveryFrame(c, app->GetTime()));

    byHandle.Stop();
    app->GetWorld().Destroy(other);
    third.SetActive(false);
    RunFrames(*app, 3);
    EXPECT_EQ(a.size(), 1u);
    EXPECT_EQ(b.size(), 2u);  // ran in the frame of its destruction
    // Deactivation stops the routine at once, leaving just the entry made at the start.
    EXPECT_EQ(c.size(), 1u);
    EXPECT_FALSE(byHandle.IsRunning());
    EXPECT_EQ(app->Routines().RunningCount(), 0u);
    third.SetActive(true);
    RunFrames(*app, 1);
    EXPECT_EQ(c.size(), 1u);  // reactivation does not revive a stopped routine
}

TEST_F(RoutineTest, FailingRoutineIsLoggedAndEnded) {
    host.StartRoutine(Failing());
    RunFrames(*app, 2);
    EXPECT_TRUE(testing_support::Logged(*app, "A timed routine failed: boom"));
    EXPECT_EQ(app->Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, InactiveOwnerStartsNothing) {
    object.SetActive(false);
    std::vector<uint64_t> frames;
    EXPECT_FALSE(host.StartRoutine(EveryFrame(frames, app->GetTime())).IsRunning());
    // Creating the routine does not run its body; StartRoutine does, and here it refused.
    EXPECT_TRUE(frames.empty());
}

}  // namespace
