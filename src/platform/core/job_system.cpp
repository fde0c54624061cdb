/*
 * Carries each job from one of two queues, through execution, to a finished list whose completions
 * the main thread runs. With workers, WorkerLoop does the executing; without them, Pump and
 * WaitIdle do it through RunOneInline, and both routes fill the same list. One mutex guards the
 * queues, the finished list, the running count and the stop flag, and it is released while work or
 * a completion runs, so either may submit more jobs.
 */
#include "platform/core/job_system.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <exception>
#include <utility>

namespace engine {

void LogBuffer::FlushTo(Log& log) {
    for (const Log::Entry& entry : entries) log.Write(entry.level, entry.text);
    entries.clear();
}

bool LogBuffer::HasError() const {
    return std::any_of(entries.begin(), entries.end(), [](const Log::Entry& e) { return e.level == LogLevel::Error; });
}

JobSystem::JobSystem(int workerCount, Log& log_, std::function<void()> workerExit_)
    : log(log_), workerExit(std::move(workerExit_)), mainThread(std::this_thread::get_id()) {
    // Clamped first, since a negative count cast to size_t would ask for an enormous reservation.
    workers.reserve(static_cast<std::size_t>(std::max(workerCount, 0)));
    // Threads start in the body, not the initialiser list, because the mutex, queues and flags are
    // declared after `workers` and must exist before a worker uses them.
    for (int i = 0; i < workerCount; ++i)
        workers.emplace_back([this] {
            WorkerLoop();
            if (workerExit) workerExit();
        });
}

JobSystem::~JobSystem() {
    AssertMainThread();
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Set under the mutex so that a worker between testing its wait condition and going to
        // sleep cannot miss the shutdown.
        stopping = true;
        queue.clear();
        backgroundQueue.clear();
    }
    workAvailable.notify_all();
    // Joined without the mutex held: a worker finishing its job must take it again to store the
    // result.
    for (std::thread& worker : workers) worker.join();
    // Completions left now would act on a world that is being torn down.
    finished.clear();
}

int JobSystem::DefaultWorkerCount() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 0;  // a browser build without threads: starting a worker would throw
#endif
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency() may report 0, which gives -1 and clamps to 1; 3 cores give 2 and 8
    // give 4.
    return std::clamp(cores - 1, 1, 4);
}

void JobSystem::Submit(Work work, Completion onDone) { Queue({std::move(work), std::move(onDone), false}); }

void JobSystem::SubmitInBackground(Work work, Completion onDone) { Queue({std::move(work), std::move(onDone), true}); }

void JobSystem::Queue(Job job) {
    // Counted before the job becomes visible, so its completion cannot lower the counter first.
    pending.fetch_add(1);
    if (job.inBackground) pendingInBackground.fetch_add(1);
    {
        std::lock_guard<std::mutex> lock(mutex);
        (job.inBackground ? backgroundQueue : queue).push_back(std::move(job));
    }
    workAvailable.notify_one();
}

bool JobSystem::TakeNext(Job& job) {
    std::deque<Job>& from = queue.empty() ? backgroundQueue : queue;
    if (from.empty()) return false;
    job = std::move(from.front());
    from.pop_front();
    return true;
}

std::string JobSystem::RunWork(Work& work) {
    try {
        if (work) work();
    } catch (const std::exception& e) {
        // An empty string means success to the caller, so an exception with an empty message gets
        // a substitute text.
        return e.what()[0] ? e.what() : "unknown exception";
    } catch (...) {
        return "unknown exception";
    }
    return {};
}

void JobSystem::WorkerLoop() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        workAvailable.wait(lock, [this] { return stopping || !queue.empty() || !backgroundQueue.empty(); });
        if (stopping) return;
        Job job;
        TakeNext(job);
        // Raised under the same lock that took the job; otherwise WaitIdle could see empty queues
        // and nothing running while this job was in flight.
        ++running;
        lock.unlock();
        std::string failure = RunWork(job.work);
        job.work = nullptr;  // release captures on the worker, not later on the main thread
        lock.lock();
        --running;
        finished.push_back({std::move(job.onDone), std::move(failure), job.inBackground});
        jobFinished.notify_all();
    }
}

bool JobSystem::RunOneInline() {
    Job job;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!TakeNext(job)) return false;
    }
    std::string failure = RunWork(job.work);
    std::lock_guard<std::mutex> lock(mutex);
    finished.push_back({std::move(job.onDone), std::move(failure), job.inBackground});
    return true;
}

std::size_t JobSystem::RunCompletions() {
    std::vector<Finished> ready;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Swapped out so completions run without the mutex, which Submit needs.
        ready.swap(finished);
    }
    // Completions may submit more work; that work is picked up by a later pass, not this one.
    for (Finished& done : ready) {
        if (!done.failure.empty()) log.Error("background job failed: " + done.failure);
        if (done.onDone) done.onDone();
        // Lowered after the completion, so jobs it submits are counted before this one is removed.
        pending.fetch_sub(1);
        if (done.inBackground) pendingInBackground.fetch_sub(1);
    }
    return ready.size();
}

void JobSystem::Pump(double budgetSeconds) {
    AssertMainThread();
    if (workers.empty()) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point end =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budgetSeconds));
        // The job runs before the clock is read, so even a zero budget completes one.
        while (RunOneInline() && Clock::now() < end) {}
    }
    RunCompletions();
}

void JobSystem::WaitIdle() {
    AssertMainThread();
    for (;;) {
        if (workers.empty()) {
            while (RunOneInline()) {}
        }
        RunCompletions();
        std::unique_lock<std::mutex> lock(mutex);
        if (queue.empty() && backgroundQueue.empty() && running == 0 && finished.empty()) return;
        if (workers.empty()) continue;  // a completion queued more work for us to run
        // Wakes for each finished job too, because its completion may queue work the remaining
        // wait depends on.
        jobFinished.wait(
            lock, [this] { return !finished.empty() || (queue.empty() && backgroundQueue.empty() && running == 0); });
    }
}

void JobSystem::AssertMainThread() const {
    assert(std::this_thread::get_id() == mainThread &&
           "JobSystem: Pump, WaitIdle and destruction are main-thread only");
}

}  // namespace engine
