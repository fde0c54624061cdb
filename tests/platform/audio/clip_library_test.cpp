/*
 * Checks when ClipLibrary makes a clip and how often. Recipes registered by name are run either at
 * once by Get or as queued jobs by PrefetchAll and GetIfReady, and a shared counter records each
 * run. The tests use a job system with workers and one without, where queued jobs wait until Pump
 * or WaitIdle runs them. Whichever way a clip is made first, it must be the one that is kept.
 */
#include "platform/audio/clip_library.h"

#include <gtest/gtest.h>

#include <atomic>

#include "platform/core/job_system.h"

namespace engine {
namespace {

struct QuietLog : Log {
    QuietLog() {
        SetCapture(true);
        SetEchoToStderr(false);
    }
};

// Atomic because recipes may run on worker threads while the test reads the count.
std::atomic<int> madeCount{0};

// Sets no name, so a name found on the finished clip must come from the library.
AudioClip CountedClip() {
    ++madeCount;
    AudioClip clip;
    clip.samples = {0.25f, -0.25f, 0.5f};
    return clip;
}

// A clip asked for while its prefetch waits in the queue, with and without worker threads.
class ClipLibraryPrefetch : public ::testing::TestWithParam<int> {
protected:
    // The counter is global and outlives each test, so it starts again here.
    void SetUp() override { madeCount = 0; }

    QuietLog log;
    // The log comes before the jobs and the jobs before the clips, since each takes those above it
    // by reference and is destroyed before them.
    JobSystem jobs{GetParam(), log};
    ClipLibrary clips{log, jobs};
};

INSTANTIATE_TEST_SUITE_P(WorkerCounts, ClipLibraryPrefetch, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("NoThreads") : std::to_string(info.param) + "Workers";
                         });

// Get returns a finished clip even though its prefetch may be waiting or running. After WaitIdle,
// the same pointer must come back, as callers keep it.
TEST_P(ClipLibraryPrefetch, AClipAskedForInFlightIsWholeAndMadeOnce) {
    clips.AddRecipe("Click", CountedClip);
    clips.PrefetchAll();
    const AudioClip* clip = clips.Get("Click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "Click");
    EXPECT_EQ(clip->samples, CountedClip().samples);
    jobs.WaitIdle();
    EXPECT_EQ(clips.Get("Click"), clip) << "the prefetch's completion must not replace the clip handed out";
    EXPECT_EQ(madeCount, 2) << "the recipe ran once for the library (and once above for the comparison)";
}

// The page's case: every job runs on the main thread, inside Pump.
struct ClipLibraryWithoutThreads : ::testing::Test {
    QuietLog log;
    JobSystem jobs{0, log};
    ClipLibrary clips{log, jobs};
};

// Get has to make the clip itself: emptying the queue until the clip appears would also run the
// picture job and hold up the frame.
TEST_F(ClipLibraryWithoutThreads, GettingOneClipRunsNoOtherQueuedWork) {
    clips.AddRecipe("Click", CountedClip);
    clips.PrefetchAll();
    bool pictureMade = false;
    jobs.Submit([&] { pictureMade = true; });
    madeCount = 0;
    ASSERT_NE(clips.Get("Click"), nullptr);
    EXPECT_FALSE(pictureMade) << "a picture queued behind the sound waits for its frame";
    jobs.WaitIdle();
    EXPECT_TRUE(pictureMade);
    EXPECT_EQ(madeCount, 1) << "the queued prefetch is skipped once the clip is made";
}

TEST_F(ClipLibraryWithoutThreads, AClipNotMadeYetIsNotMadeInTheFrameThatAsksIfReady) {
    clips.AddRecipe("Theme", CountedClip);
    clips.AddRecipe("Click", CountedClip);
    madeCount = 0;
    // The named clip goes to the front of the queue, ahead of the others; the single Pump below
    // therefore makes Theme and leaves Click unmade.
    clips.PrefetchAll({"Theme"});
    EXPECT_EQ(clips.GetIfReady("Theme"), nullptr);
    EXPECT_EQ(madeCount, 0) << "asking made nothing";
    jobs.Pump(0);  // one job: the clip named first
    EXPECT_EQ(madeCount, 1);
    const AudioClip* theme = clips.GetIfReady("Theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->name, "Theme");
    EXPECT_FALSE(clips.IsReady("Click"));

    EXPECT_EQ(clips.GetIfReady("Drum"), nullptr) << "unknown: logged, and nothing to wait for";
    // Unknown names count as ready, or a caller that waits for readiness would wait forever.
    EXPECT_TRUE(clips.IsReady("Drum"));
}

// The first request returns nothing but queues the work itself, so asking again later succeeds
// without any PrefetchAll.
TEST_F(ClipLibraryWithoutThreads, AClipAskedForIfReadyWithoutAPrefetchIsQueued) {
    clips.AddRecipe("Theme", CountedClip);
    EXPECT_EQ(clips.GetIfReady("Theme"), nullptr);
    jobs.WaitIdle();
    EXPECT_NE(clips.GetIfReady("Theme"), nullptr);
}

// With workers there is no wait for a later frame: the first request must already return the clip,
// though its prefetch may not have finished.
TEST(ClipLibraryWithThreads, AClipAskedForIfReadyIsHandedOutAtOnce) {
    QuietLog log;
    JobSystem jobs{2, log};
    ClipLibrary clips{log, jobs};
    clips.AddRecipe("Theme", CountedClip);
    clips.PrefetchAll();
    EXPECT_NE(clips.GetIfReady("Theme"), nullptr);
}

}  // namespace
}  // namespace engine
