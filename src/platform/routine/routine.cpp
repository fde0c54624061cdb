/*
 * Runs coroutines in reusable slots, one frame step at a time. Start moves the coroutine into a
 * slot and Steps it to its first wait; await_transform records that wait in the promise, and
 * Resume Steps the routines whose WaitOver holds. Outside the scheduler's destructor, routines
 * finish through End, which destroys the coroutine and raises the slot's generation so that old
 * handles stop matching. A routine stopped while executing is only marked, and Step ends it once
 * it suspends or finishes.
 */
#include "platform/routine/routine.h"

#include <string>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"

namespace engine {

namespace {
// Absorbs rounding in time sums: a wake time of 0.5000000005 counts as reached at 0.5 instead of
// one frame late.
constexpr double WAKE_EPSILON = 1e-6;
}

coro::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Wait::Frame;
    suspendFrame = clock->FrameCount();
    return {};
}

coro::suspend_always Routine::promise_type::await_transform(Seconds s) {
    wait = Wait::Time;
    wakeTime = clock->Now() + s.seconds;
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

// Still holds a coroutine only if it was never started or moved from.
Routine::~Routine() {
    if (handle) handle.destroy();
}

bool RoutineHandle::IsRunning() const { return scheduler && scheduler->IsRunning(*this); }
void RoutineHandle::Stop() {
    if (scheduler) scheduler->Stop(*this);
}

RoutineScheduler::RoutineScheduler(const Time& t, Log& l) : time(t), log(l) {}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries)
        if (e.live) e.coroutine.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    // On refusal the by-value routine still owns its coroutine and destroys it on return.
    if (!owner.IsActiveAndEnabled() || !routine.handle) return {};
    uint32_t index;
    if (!freeIndices.empty()) {
        index = freeIndices.back();
        freeIndices.pop_back();
    } else {
        index = static_cast<uint32_t>(entries.size());
        entries.emplace_back();
    }
    Entry& e = entries[index];
    e.coroutine = routine.handle;
    // The slot owns the coroutine now; left set, the parameter's destructor would destroy it too.
    routine.handle = {};
    // Must be set before the first Step, because the first co_await reads the clock.
    e.coroutine.promise().clock = &time;
    e.owner = Ref<Component>(owner);
    e.live = true;
    e.stopRequested = false;
    ++running;
    // Made before Step, which may end the routine and raise the generation, or grow entries and
    // leave e dangling.
    const RoutineHandle handle(this, index, e.generation);
    Step(index);
    return handle;
}

void RoutineScheduler::Step(uint32_t index) {
    entries[index].executing = true;
    Handle coroutine = entries[index].coroutine;
    coroutine.resume();  // may start routines (entries can grow) or stop this one
    Entry& e = entries[index];
    e.executing = false;
    if (coroutine.done() && coroutine.promise().error) {
        try {
            std::rethrow_exception(coroutine.promise().error);
        } catch (const std::exception& ex) {
            log.Error(std::string("A timed routine failed: ") + ex.what());
        } catch (...) {
            log.Error("A timed routine failed");
        }
    }
    // Comes after executing is cleared, or End would only mark the routine again.
    if (coroutine.done() || e.stopRequested) End(index);
}

void RoutineScheduler::End(uint32_t index) {
    Entry& e = entries[index];
    if (!e.live) return;
    if (e.executing) {  // cannot free a frame that is running; Step ends it on return
        e.stopRequested = true;
        return;
    }
    e.coroutine.destroy();
    e.coroutine = {};
    e.owner.Reset();
    e.live = false;
    // A handle to slot 3, generation 1, no longer matches once the slot is at 2, even when another
    // routine uses it.
    ++e.generation;
    freeIndices.push_back(index);
    --running;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (IsRunning(handle)) End(handle.index);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.scheduler != this || handle.index >= entries.size()) return false;
    const Entry& e = entries[handle.index];
    return e.live && !e.stopRequested && e.generation == handle.generation;
}

void RoutineScheduler::StopAllOwnedBy(const Component& owner) {
    for (uint32_t i = 0; i < entries.size(); ++i)
        if (entries[i].live && entries[i].owner.Get() == &owner) End(i);
}

bool RoutineScheduler::WaitOver(const Routine::promise_type& promise) const {
    switch (promise.wait) {
        // Strictly later: a routine that suspends in frame 10 resumes in frame 11 at the earliest,
        // even if Resume runs again in frame 10.
        case Routine::promise_type::Wait::Frame: return time.FrameCount() > promise.suspendFrame;
        case Routine::promise_type::Wait::Time: return time.Now() + WAKE_EPSILON >= promise.wakeTime;
        case Routine::promise_type::Wait::None: return true;
    }
    return true;
}

void RoutineScheduler::Resume() {
    // Slots appended while routines run here are left for the next call.
    const size_t count = entries.size();
    for (uint32_t i = 0; i < count; ++i) {
        Entry& e = entries[i];
        if (!e.live || e.stopRequested) continue;
        Component* owner = e.owner.Get();
        // Checked before the wait, so a routine whose owner is gone or inactive ends even with
        // time left to wait.
        if (!owner || !owner->Owner().ActiveInHierarchy()) {
            End(i);
            continue;
        }
        if (!WaitOver(e.coroutine.promise())) continue;
        Step(i);
    }
}

}  // namespace engine
