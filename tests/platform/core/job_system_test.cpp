/*
 * Exercises a job queue in which work runs on worker threads, or on the main thread when there are
 * none, while completions run on the main thread. Submit queues a pair of work and completion;
 * Pump runs what is due within a time budget, and WaitIdle continues until nothing is pending.
 * Parameterised tests repeat each behaviour with 0 and 3 workers, and the others fix the count
 * because they depend on exact order. State touched by work is atomic or locked where workers may
 * exist, while state touched only by completions is plain.
 */
#include "platform/core/job_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/wait_until.h"

namespace engine {
namespace {

using testing_support::WaitUntil;

// Keeps messages in memory so that a test can read back the errors it provokes, without printing
// them among the test results.
struct QuietLog : Log {
    QuietLog() {
        SetCapture(true);
        SetEchoToStderr(false);
    }
};

// Every behaviour must hold with worker threads and in the browser's no-thread mode.
class JobSystemModes : public ::testing::TestWithParam<int> {
protected:
    // Declared before `jobs` because members are destroyed in reverse order: the log must still
    // exist while the job system shuts down.
    QuietLog log;
    JobSystem jobs{GetParam(), log};
    const std::thread::id mainThread = std::this_thread::get_id();
};

INSTANTIATE_TEST_SUITE_P(WorkerCounts, JobSystemModes, ::testing::Values(0, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("NoThreads") : std::to_string(info.param) + "Workers";
                         });

TEST_P(JobSystemModes, EveryJobRunsAndItsCompletionRunsOnTheMainThread) {
    constexpr int JOBS = 40;
    std::atomic<int> worked{0};
    std::atomic<int> workOnMainThread{0};
    std::vector<int> completed;
    bool completionOffMainThread = false;
    for (int i = 0; i < JOBS; ++i) {
        // `i` is copied into the completion because the loop variable has moved on or gone by the
        // time it runs; the rest outlives WaitIdle and can be captured by reference.
        jobs.Submit(
            [&] {
                ++worked;
                if (std::this_thread::get_id() == mainThread) ++workOnMainThread;
            },
            [&, i] {
                completed.push_back(i);
                completionOffMainThread |= std::this_thread::get_id() != mainThread;
            });
    }
    // A job counts as pending until its completion has run, so this is 40 even if the workers have
    // already finished some of the work.
    EXPECT_EQ(jobs.Pending(), static_cast<std::size_t>(JOBS));
    jobs.WaitIdle();

    EXPECT_EQ(worked.load(), JOBS);
    EXPECT_EQ(completed.size(), static_cast<std::size_t>(JOBS));
    EXPECT_FALSE(completionOffMainThread);
    EXPECT_EQ(jobs.Pending(), 0u);
    // Without threads the main thread does the work; with them it must not.
    EXPECT_EQ(workOnMainThread.load(), GetParam() == 0 ? JOBS : 0);
}

TEST_P(JobSystemModes, WaitIdleAlsoWaitsForJobsSubmittedByJobsAndCompletions) {
    std::atomic<int> steps{0};
    // The four steps are the first work, the job it submits, and the work and completion of the
    // job submitted by its completion.
    jobs.Submit(
        [&] {
            ++steps;
            jobs.Submit([&] { ++steps; });  // from inside the work (a worker thread when there are workers)
        },
        [&] { jobs.Submit([&] { ++steps; }, [&] { ++steps; }); });
    jobs.WaitIdle();
    EXPECT_EQ(steps.load(), 4);
    EXPECT_EQ(jobs.Pending(), 0u);
}

TEST_P(JobSystemModes, WorkThatThrowsIsLoggedAndItsCompletionStillRuns) {
    bool completed = false;
    // An exception leaving a thread's function would end the whole program, so it has to be caught
    // around the work.
    jobs.Submit([] { throw std::runtime_error("decoder exploded"); }, [&] { completed = true; });
    jobs.WaitIdle();
    EXPECT_TRUE(completed);  // so whoever counts finished jobs (a loading bar) is not left waiting
    ASSERT_EQ(log.Captured().size(), 1u);
    EXPECT_EQ(log.Captured()[0].level, LogLevel::Error);
    EXPECT_NE(log.Captured()[0].text.find("decoder exploded"), std::string::npos);
}

TEST_P(JobSystemModes, PumpRunsFinishedCompletionsAndNothingRunsThemEarlier) {
    std::atomic<bool> workDone{false};
    bool completed = false;
    jobs.Submit([&] { workDone = true; }, [&] { completed = true; });
    // Without workers nothing runs before Pump, so waiting here would only time out. With them,
    // the short sleep gives a completion that wrongly ran early time to show itself.
    if (GetParam() > 0) {
        ASSERT_TRUE(WaitUntil([&] { return workDone.load(); })) << "a worker ran the job";
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(completed);  // completions wait for the main thread's Pump
    // `workDone` is set inside the work, slightly before the job can be queued as finished, so one
    // Pump may come too soon. The frame limit keeps a failure from hanging.
    for (int frame = 0; frame < 1000 && !completed; ++frame) {
        jobs.Pump(0.001);
        if (!completed) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(workDone);
    EXPECT_TRUE(completed);
}

TEST(JobSystemNoThreads, PumpRunsAtLeastOneJobAndLeavesTheRestForLaterFrames) {
    QuietLog log;
    JobSystem jobs(0, log);
    int worked = 0, completed = 0;
    for (int i = 0; i < 3; ++i) jobs.Submit([&] { ++worked; }, [&] { ++completed; });

    jobs.Pump(0.0);  // no budget still makes progress
    EXPECT_EQ(worked, 1);
    EXPECT_EQ(completed, 1);  // a job's completion runs in the same Pump as its work
    EXPECT_EQ(jobs.Pending(), 2u);

    jobs.Pump(10.0);  // a generous budget finishes the queue
    EXPECT_EQ(worked, 3);
    EXPECT_EQ(completed, 3);
}

TEST(JobSystemNoThreads, BackgroundWorkWaitsBehindEveryOtherJobEvenOnesQueuedLater) {
    QuietLog log;
    JobSystem jobs(0, log);
    std::vector<std::string> order;
    // Queued first, yet expected last: both picture jobs must overtake it.
    jobs.SubmitInBackground([&] { order.push_back("sound"); });
    jobs.Submit([&] {
        order.push_back("picture band");
        jobs.Submit([&] { order.push_back("next band"); });  // queued by the work: still ahead
    });
    EXPECT_EQ(jobs.Pending(), 2u);
    EXPECT_EQ(jobs.PendingInBackground(), 1u);

    // With no budget each Pump runs a single job, so these two take "picture band" and the "next
    // band" it queued.
    jobs.Pump(0.0);
    jobs.Pump(0.0);
    EXPECT_EQ(jobs.PendingInBackground(), 1u) << "the sound has not run while a picture waited";
    jobs.WaitIdle();
    EXPECT_EQ(order, (std::vector<std::string>{"picture band", "next band", "sound"}));
    EXPECT_EQ(jobs.Pending(), 0u);
    EXPECT_EQ(jobs.PendingInBackground(), 0u);
}

TEST_P(JobSystemModes, BackgroundWorkRunsAndCompletesLikeAnyOther) {
    std::atomic<int> worked{0};
    int completed = 0;
    for (int i = 0; i < 8; ++i) jobs.SubmitInBackground([&] { ++worked; }, [&] { ++completed; });
    jobs.WaitIdle();
    EXPECT_EQ(worked.load(), 8);
    EXPECT_EQ(completed, 8);
    EXPECT_EQ(jobs.PendingInBackground(), 0u);
}

TEST_P(JobSystemModes, TheWorkerExitStepRunsOnceOnEachWorkerAsItEnds) {
    // Several workers may end at the same moment, so the list they append to needs a lock.
    std::mutex mutex;
    std::vector<std::thread::id> exits;
    {
        JobSystem withExit(GetParam(), log, [&] {
            std::lock_guard<std::mutex> lock(mutex);
            exits.push_back(std::this_thread::get_id());
        });
        for (int i = 0; i < 20; ++i) withExit.Submit([] {});
        withExit.WaitIdle();
        EXPECT_TRUE(exits.empty()) << "not before the workers end";
    }
    std::sort(exits.begin(), exits.end());
    // With the ids sorted, unique returns the end only if no two neighbours are equal. With no
    // workers the list must be empty, so the main thread never runs the exit step.
    EXPECT_EQ(std::unique(exits.begin(), exits.end()), exits.end()) << "once per thread";
    EXPECT_EQ(exits.size(), static_cast<std::size_t>(GetParam()));
    EXPECT_EQ(std::find(exits.begin(), exits.end(), mainThread), exits.end());
}

TEST(JobSystemThreads, DestroyingWithQueuedWorkReturnsAndRunsNoCompletion) {
    QuietLog log;
    std::atomic<bool> release{false};
    std::atomic<bool> firstStarted{false};
    bool anyCompletion = false;
    std::thread releaser;
    {
        // A single worker, held up by the first job, guarantees that the five later jobs are still
        // queued when the destructor starts.
        JobSystem jobs(1, log);
        jobs.Submit(
            [&] {
                firstStarted = true;
                WaitUntil([&] { return release.load(); });
            },
            [&] { anyCompletion = true; });
        for (int i = 0; i < 5; ++i) jobs.Submit([] {}, [&] { anyCompletion = true; });
        EXPECT_TRUE(WaitUntil([&] { return firstStarted.load(); })) << "the worker started the first job";
        // The release has to come from another thread because the main thread is about to block in
        // the destructor, waiting for the running job.
        releaser = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            release = true;
        });
    }  // the destructor waits for the running job, drops the queued ones
    releaser.join();
    EXPECT_FALSE(anyCompletion);
}

}  // namespace
}  // namespace engine
