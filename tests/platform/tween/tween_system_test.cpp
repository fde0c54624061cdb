/*
 * Checks the easing curves on their own and then the tween system inside a test application, whose
 * frames advance time by 1/64 s. Tweens are started with a callback, frames are run, and the
 * recorded values or run counts tell what happened. Much of it concerns lifetime: cancelled
 * tweens, destroyed owners and handles that outlive their tween must not run or disturb anything.
 */
#include <gtest/gtest.h>

#include "platform/core/handle.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/tween/easing.h"
#include "platform/tween/tween_system.h"
#include "test_app.h"

using namespace engine;
using testing_support::MakeTestApp;
using testing_support::RunFor;
using testing_support::RunFrames;

namespace {

TEST(Easing, CurvesStartAtZeroEndAtOneAndBackCurvesOvershoot) {
    // Halfway values follow from the formulas: 0.5 cubed is 0.125, and the Out curve mirrors it as
    // 1 - 0.125. InBack gives 2.70158 * 0.125 - 1.70158 * 0.25 = -0.0876975, below the start, and
    // OutBack passes the end by the same amount.
    struct Case {
        Ease ease;
        float mid;  // value at 0.5
    } cases[] = {{Ease::Linear, 0.5f},
                 {Ease::InCubic, 0.125f},
                 {Ease::OutCubic, 0.875f},
                 {Ease::InBack, -0.0876975f},
                 {Ease::OutBack, 1.0876975f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(ApplyEase(c.ease, 0), 0, 1e-6);
        EXPECT_NEAR(ApplyEase(c.ease, 1), 1, 1e-6);
        EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.mid, 1e-5);
    }
}

// `app` has to stay the first member, because the two references below are taken from it.
class TweenTest : public ::testing::Test {
protected:
    std::unique_ptr<Application> app = MakeTestApp();
    TweenSystem& tweens = app->Tweens();
    SceneObject& owner = app->GetWorld().CreateObject("owner");
};

TEST_F(TweenTest, ValueTweenReachesItsTargetAndCompletesOnce) {
    float value = -1;
    int completions = 0;
    tweens.Value(&owner, 0, 10, 0.5f, [&](float v) { value = v; }).OnComplete([&] { ++completions; });
    RunFor(*app, 0.25);
    EXPECT_NEAR(value, 5, 1e-4);
    RunFor(*app, 0.25);
    EXPECT_FLOAT_EQ(value, 10);
    // Further frames after the end would reveal a completion that runs again.
    RunFrames(*app, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayHoldsTheStart) {
    // -1 lies outside the tween's range 0 to 1, so it shows that the callback has not run yet.
    float value = -1;
    tweens.Value(&owner, 0, 1, 1.0f, [&](float v) { value = v; }).SetDelay(0.5f);
    // Stops one frame before the delay ends, after 31 frames; the 33 that follow make 64, or 1 s.
    RunFor(*app, 0.5 - 1.0 / 64);
    EXPECT_EQ(value, -1);
    RunFor(*app, 0.5 + 1.0 / 64);  // 1 s in all: half way through after the delay
    EXPECT_NEAR(value, 0.5f, 1e-4);
}

TEST_F(TweenTest, ColourTweenMovesEveryChannel) {
    Color seen;
    tweens.Value(&owner, Color{1, 1, 1, 1}, Color{0, 0.5f, 0, 0}, 0.5f, [&](Color c) { seen = c; });
    RunFor(*app, 0.5);
    EXPECT_EQ(seen, (Color{0, 0.5f, 0, 0}));
}

TEST_F(TweenTest, CancelAllOfOwnerRunsNoCompletion) {
    // The weights 1, 10 and 100 let the sum tell which callbacks ran: 100 means only the other
    // owner's.
    int completions = 0;
    SceneObject& other = app->GetWorld().CreateObject("other");
    tweens.DelayedCall(&owner, 0.1f, [&] { completions += 1; });
    tweens.Value(&owner, 0, 1, 0.1f, [](float) {}).OnComplete([&] { completions += 10; });
    tweens.DelayedCall(&other, 0.1f, [&] { completions += 100; });
    EXPECT_EQ(tweens.CancelAll(owner), 2);
    RunFor(*app, 0.5);
    EXPECT_EQ(completions, 100);
}

TEST_F(TweenTest, CallsAfterTheirObjectIsGoneDoNothing) {
    int ownedRuns = 0, guardedRuns = 0, freeRuns = 0;
    tweens.DelayedCall(&owner, 0.2f, [&] { ++ownedRuns; });
    tweens.DelayedCallGuarded(Ref<Object>(&owner), 0.2f, [&] { ++guardedRuns; });
    // A call without an owner is tied to no object, so destroying `owner` must not stop it.
    tweens.DelayedCall(nullptr, 0.2f, [&] { ++freeRuns; });
    app->GetWorld().Destroy(owner);
    RunFor(*app, 0.5);
    EXPECT_EQ(ownedRuns, 0);
    EXPECT_EQ(guardedRuns, 0);
    EXPECT_EQ(freeRuns, 1);
}

TEST_F(TweenTest, HandleCancelAndStaleHandle) {
    int runs = 0;
    TweenHandle h = tweens.DelayedCall(nullptr, 0.1f, [&] { ++runs; });
    EXPECT_TRUE(h.IsActive());
    h.Cancel();
    EXPECT_FALSE(h.IsActive());
    TweenHandle reused = tweens.DelayedCall(nullptr, 0.1f, [&] { runs += 10; });
    RunFrames(*app, 1);
    h.Cancel();  // names a finished tween whose slot may be reused: must not touch `reused`
    RunFor(*app, 0.2);
    // 10 means that the cancelled call never ran and the second ran exactly once.
    EXPECT_EQ(runs, 10);
    EXPECT_FALSE(reused.IsActive());
}

// If a tween started by a completion advanced in the same frame, a chain of calls with no delay
// could keep that frame from ending.
TEST_F(TweenTest, TweenStartedByACompletionFirstAdvancesNextFrame) {
    std::vector<uint64_t> frames;
    tweens.DelayedCall(nullptr, 0, [&] {
        frames.push_back(app->GetTime().FrameCount());
        tweens.DelayedCall(nullptr, 0, [&] { frames.push_back(app->GetTime().FrameCount()); });
    });
    RunFrames(*app, 3);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(TweenTest, ThousandsOfLiveTweensReuseTheirSlots) {
    // 4096 slots hold the 4000 tweens of one round. Each round runs 0.2 s, twice a tween's length,
    // so its slots are free again before the next; 12000 tweens must then fit without growth.
    tweens.Reserve(4096);
    const size_t capacity = tweens.Capacity();
    int done = 0;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 4000; ++i) tweens.Value(&owner, 0, 1, 0.1f, [](float) {}).OnComplete([&] { ++done; });
        RunFor(*app, 0.2);
    }
    EXPECT_EQ(done, 12000);
    EXPECT_EQ(tweens.Capacity(), capacity);
}

}  // namespace
