#pragma once
// Value tweens and delayed calls.
//
// A tween either has an owner object - cancelled by CancelAll(owner) and dropped silently once the
// owner is destroyed - or is free-standing. A free-standing call may name a guard object: it does
// nothing once the guard is gone. Cancelling never runs completions.
//
// Tweens live in a chunked pool sized up front (Reserve), so starting and finishing tweens in the
// steady state allocates nothing; callbacks are SmallFunctions with inline storage. A tween begins
// at the game time it is created; one created during Update() first advances on the next frame.
// Tweens advance in the order they were started, so when two write the same value the newer one
// writes last.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/small_function.h"
#include "platform/tween/easing.h"

namespace engine {

class Log;
class SceneObject;
class Time;
class TweenSystem;

/// Handle to a started tween; stays harmless after the tween ends (IsActive() turns false).
class TweenHandle {
public:
    TweenHandle() = default;
    /// Still waiting or running.
    bool IsActive() const;
    /// Waits this long before the tween starts moving.
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    /// Runs once when the tween reaches its end (never when cancelled).
    TweenHandle& OnComplete(SmallFunction<void()> callback);
    /// Stops the tween without running its completion.
    void Cancel();

private:
    friend class TweenSystem;
    TweenHandle(TweenSystem* s, uint32_t i, uint32_t g) : system(s), index(i), generation(g) {}
    TweenSystem* system = nullptr;
    uint32_t index = 0;
    uint32_t generation = 0;
};

class TweenSystem {
public:
    using FloatUpdate = SmallFunction<void(float)>;
    using ColorUpdate = SmallFunction<void(Color)>;
    using Callback = SmallFunction<void()>;

    /// Callbacks that fail are logged to `log` and the tween ends.
    TweenSystem(const Time& time, Log& log);
    ~TweenSystem();

    /// Makes room for at least `count` live tweens without further allocation.
    void Reserve(size_t count);
    size_t Capacity() const { return chunks.size() * CHUNK; }
    size_t ActiveCount() const { return activeCount; }

    /// Tweens a float from `from` to `to` over `duration` seconds, calling `onUpdate` each frame.
    TweenHandle Value(SceneObject* owner, float from, float to, float duration, FloatUpdate onUpdate);
    /// Tweens a colour channel-wise.
    TweenHandle Value(SceneObject* owner, Color from, Color to, float duration, ColorUpdate onUpdate);
    /// Calls `callback` after `delay` seconds; cancelled with `owner` (nullptr: free-standing).
    TweenHandle DelayedCall(SceneObject* owner, float delay, Callback callback);
    /// A free-standing call that runs only if `guard` still exists when it comes due.
    TweenHandle DelayedCallGuarded(Ref<Object> guard, float delay, Callback callback);

    /// Cancels every tween owned by `owner`, without completions. Returns how many.
    int CancelAll(const SceneObject& owner);

    /// Advances every tween to the present game time and runs due updates and completions.
    void Update();

private:
    friend class TweenHandle;
    enum class Kind : unsigned char { Float, Color, Call };
    struct Tween;
    static constexpr size_t CHUNK = 1024;

    Tween* Find(uint32_t index, uint32_t generation);
    Tween& At(uint32_t index);
    TweenHandle Start(Kind kind, SceneObject* owner, float duration, Tween*& out);
    void Sweep();

    const Time& time;
    Log& log;
    std::vector<std::unique_ptr<Tween[]>> chunks;
    std::vector<uint32_t> freeIndices;
    std::vector<uint32_t> deadIndices;
    std::vector<uint32_t> bornIndices;
    std::vector<uint32_t> order;  // live tweens in the order they were started
    uint32_t highWater = 0;
    size_t activeCount = 0;
    bool updating = false;
};

}  // namespace engine
