#pragma once
// Background work for the engine: decoding and rasterising pictures, decoding sounds. Natively the
// work runs on a few worker threads; where there are no threads (the browser build) the same jobs
// run in slices on the main thread inside Pump(), so callers write one code path for both.
//
// Threading rules:
//  - Submit() may be called from any thread, including from inside a job.
//  - Pump(), WaitIdle(), Pending() and the destructor belong to the main thread (the thread that
//    constructed the JobSystem). Completions always run there, inside Pump() or WaitIdle().
//  - Work must not touch the Log or anything else that is main-thread only; gather messages in a
//    LogBuffer and write them out in the completion.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"

namespace engine {

/// Messages gathered where the Log cannot be used (a worker thread), written out later on the main
/// thread. A buffer belongs to one thread at a time; hand it over with its result.
class LogBuffer {
public:
    /// Adds an information line.
    void Info(std::string text) { entries.push_back({LogLevel::Info, std::move(text)}); }
    /// Adds a warning line.
    void Warning(std::string text) { entries.push_back({LogLevel::Warning, std::move(text)}); }
    /// Adds an error line.
    void Error(std::string text) { entries.push_back({LogLevel::Error, std::move(text)}); }
    /// Appends every message of another buffer, keeping their order.
    void Append(const LogBuffer& other) { entries.insert(entries.end(), other.entries.begin(), other.entries.end()); }
    /// Writes the messages to the log in order and empties the buffer. Main thread only.
    void FlushTo(Log& log);
    /// True when nothing was gathered.
    bool Empty() const { return entries.empty(); }
    /// True when at least one message is an error.
    bool HasError() const;
    /// Everything gathered, in order.
    const std::vector<Log::Entry>& Entries() const { return entries; }

private:
    std::vector<Log::Entry> entries;
};

class JobSystem {
public:
    using Work = std::function<void()>;
    using Completion = std::function<void()>;

    /// Starts workerCount threads; 0 starts none and runs the work itself inside Pump() and
    /// WaitIdle(). The log receives one error line for every job whose work throws. `workerExit`
    /// (may be empty) runs on each worker thread as it ends, to free what libraries keep per
    /// thread (SDL frees its own only on threads it started).
    JobSystem(int workerCount, Log& log, std::function<void()> workerExit = {});
    /// Drops queued work that has not started and every pending completion, then joins the workers
    /// once the jobs already running return. Main thread.
    ~JobSystem();
    JobSystem(const JobSystem&) = delete;
    JobSystem& operator=(const JobSystem&) = delete;

    /// A worker count that suits this machine: the cores left beside the main thread, 1 to 4; 0
    /// in a browser build without threads.
    static int DefaultWorkerCount();

    /// Queues work; onDone (may be empty) runs on the main thread after the work has returned,
    /// during a later Pump() or WaitIdle(). Any thread.
    void Submit(Work work, Completion onDone = {});
    /// As Submit, for work made ahead of need (the game's sounds): it is taken only when no other
    /// work waits, so a scene's pictures are not queued behind it. Any thread.
    void SubmitInBackground(Work work, Completion onDone = {});
    /// Once per frame, main thread: runs the completions of jobs that have finished. Without
    /// worker threads it first runs queued work until budgetSeconds is spent (at least one job, so
    /// loading always advances).
    void Pump(double budgetSeconds);
    /// Main thread: blocks until every submitted job, including those submitted by completions,
    /// has run its work and its completion.
    void WaitIdle();
    /// False when the work runs on the main thread inside Pump(): long work should then be split
    /// into jobs of a few milliseconds each, so the frames between them stay on time.
    bool HasWorkers() const { return !workers.empty(); }
    /// Jobs submitted whose completion has not run yet (for loading progress). Main thread.
    std::size_t Pending() const { return pending.load(); }
    /// Of those, the jobs submitted in the background. Main thread.
    std::size_t PendingInBackground() const { return pendingInBackground.load(); }

private:
    struct Job {
        Work work;
        Completion onDone;
        bool inBackground = false;
    };
    struct Finished {
        Completion onDone;
        std::string failure;  // what the work threw, empty when it returned normally
        bool inBackground = false;
    };

    void WorkerLoop();
    void Queue(Job job);
    /// Moves the next job to run into `job`, background work last; false when none waits. Under
    /// the mutex.
    bool TakeNext(Job& job);
    static std::string RunWork(Work& work);
    /// Runs completions gathered so far; returns how many ran.
    std::size_t RunCompletions();
    /// Runs one queued job on the calling (main) thread; false when the queue was empty.
    bool RunOneInline();
    void AssertMainThread() const;

    Log& log;
    const std::function<void()> workerExit;
    const std::thread::id mainThread;
    std::vector<std::thread> workers;

    mutable std::mutex mutex;
    std::condition_variable workAvailable;  // workers wait here for jobs or shutdown
    std::condition_variable jobFinished;    // WaitIdle waits here
    std::deque<Job> queue;
    std::deque<Job> backgroundQueue;
    std::vector<Finished> finished;
    int running = 0;
    bool stopping = false;
    std::atomic<std::size_t> pending{0};
    std::atomic<std::size_t> pendingInBackground{0};
};

}  // namespace engine
