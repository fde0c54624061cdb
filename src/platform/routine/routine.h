#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   Routine Blink(SpriteView& view) {
//       for (;;) { view.visible = !view.visible; co_await Seconds{0.5f}; }
//   }
//   handle = StartRoutine(Blink(view));
//
// A routine runs at once up to its first co_await, then resumes in the routine step of later
// frames: `co_await NextFrame{}` on the next frame, `co_await Seconds{t}` on the first frame at
// least t seconds of game time later. It ends when it returns, when stopped by handle, or when its
// owner is destroyed or its object deactivated.
#include <cstdint>
#include <exception>
#include <vector>

#include "platform/core/handle.h"
#include "platform/routine/coroutine.h"

namespace engine {

class Component;
class Log;
class Time;
class RoutineScheduler;

struct NextFrame {};
struct Seconds {
    float seconds = 0;
};

class Routine {
public:
    struct promise_type {
        enum class Wait : unsigned char { None, Frame, Time };
        const engine::Time* clock = nullptr;
        Wait wait = Wait::None;
        double wakeTime = 0;
        uint64_t suspendFrame = 0;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        coro::suspend_always await_transform(NextFrame);
        coro::suspend_always await_transform(Seconds s);
    };

    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

private:
    friend class RoutineScheduler;
    explicit Routine(coro::coroutine_handle<promise_type> h) : handle(h) {}
    coro::coroutine_handle<promise_type> handle;
};

/// Names a running routine; harmless once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    void Stop();

private:
    friend class RoutineScheduler;
    RoutineHandle(RoutineScheduler* s, uint32_t i, uint32_t g) : scheduler(s), index(i), generation(g) {}
    RoutineScheduler* scheduler = nullptr;
    uint32_t index = 0;
    uint32_t generation = 0;
};

class RoutineScheduler {
public:
    RoutineScheduler(const Time& time, Log& log);
    ~RoutineScheduler();

    /// Starts `routine` on `owner`, running it at once up to its first wait. An owner that is not
    /// active and enabled starts nothing and gets an empty handle.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;
    /// Ends every routine `owner` started.
    void StopAllOwnedBy(const Component& owner);
    /// Resumes every routine whose wait is over (the frame's routine step).
    void Resume();
    size_t RunningCount() const { return running; }

private:
    using Handle = coro::coroutine_handle<Routine::promise_type>;
    struct Entry {
        Handle coroutine;
        Ref<Component> owner;
        uint32_t generation = 1;
        bool live = false;
        bool executing = false;
        bool stopRequested = false;
    };

    /// Runs the routine until its next wait; ends it if it finished, failed or was stopped.
    void Step(uint32_t index);
    void End(uint32_t index);
    bool WaitOver(const Routine::promise_type& promise) const;

    const Time& time;
    Log& log;
    std::vector<Entry> entries;
    std::vector<uint32_t> freeIndices;
    size_t running = 0;
};

}  // namespace engine
