/*
 * Runs timed value changes and delayed calls from a pool of reusable slots, driven by one pass per
 * Update(). Starting a tween takes a slot and appends its index to the running order; the pass
 * walks that order, feeds eased values to callbacks and fires completions. Ending a tween by any
 * route only marks its slot dead, and the sweep after the pass empties and frees it, so a callback
 * can cancel or start tweens while the pass runs. Handles hold an index and a generation, and act
 * only while both still match a live slot.
 */
#include "platform/tween/tween_system.h"

#include <algorithm>

#include "platform/core/guard.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"

namespace engine {

namespace {
// Absorbs rounding in seconds: 0.3f is stored as about 0.300000012, so an elapsed time of exactly
// 0.3 would otherwise miss its end by a frame.
constexpr double END_EPSILON = 1e-6;
}

// One pool slot. Whoever clears `live` must also lower activeCount and push the index to
// deadIndices exactly once, or the slot leaks or is freed twice.
struct TweenSystem::Tween {
    uint32_t generation = 1;
    bool live = false;        // handed out and not yet finished or cancelled
    bool bornInPass = false;  // created by a callback during Update(); first advances next frame
    Kind kind = Kind::Call;
    Ease ease = Ease::Linear;
    bool hasOwner = false;
    bool hasGuard = false;
    Ref<SceneObject> owner;
    Ref<Object> guard;
    double startTime = 0;
    float delay = 0;
    float duration = 0;
    Color from, to;
    FloatUpdate onFloat;
    ColorUpdate onColor;
    Callback onComplete;
};

TweenSystem::TweenSystem(const Time& t, Log& l) : time(t), log(l) { Reserve(CHUNK); }
TweenSystem::~TweenSystem() = default;

// Rounds up to whole chunks, so 1500 gives 2048 slots. The index lists need no more than that,
// because a slot stands in each at most once between sweeps.
void TweenSystem::Reserve(size_t count) {
    while (Capacity() < count) chunks.push_back(std::make_unique<Tween[]>(CHUNK));
    freeIndices.reserve(Capacity());
    deadIndices.reserve(Capacity());
    bornIndices.reserve(Capacity());
    order.reserve(Capacity());
}

TweenSystem::Tween& TweenSystem::At(uint32_t index) { return chunks[index / CHUNK][index % CHUNK]; }

// The generation check rejects a handle whose slot has since been given to another tween; a
// default handle's 0 matches no fresh slot, as those begin at 1.
TweenSystem::Tween* TweenSystem::Find(uint32_t index, uint32_t generation) {
    if (index >= highWater) return nullptr;
    Tween& t = At(index);
    return t.live && t.generation == generation ? &t : nullptr;
}

// The callbacks are not reset here: Sweep() emptied them before the index became free. `out` stays
// valid when the pool grows, since chunks never move.
TweenHandle TweenSystem::Start(Kind kind, SceneObject* owner, float duration, Tween*& out) {
    uint32_t index;
    if (!freeIndices.empty()) {
        index = freeIndices.back();
        freeIndices.pop_back();
    } else {
        if (highWater == Capacity()) Reserve(Capacity() + CHUNK);  // grows only past the reserve
        index = highWater++;
    }
    Tween& t = At(index);
    t.live = true;
    t.bornInPass = updating;
    if (updating) bornIndices.push_back(index);
    order.push_back(index);
    t.kind = kind;
    t.ease = Ease::Linear;
    t.hasOwner = owner != nullptr;
    t.owner = Ref<SceneObject>(owner);
    t.hasGuard = false;
    t.guard.Reset();
    t.startTime = time.Now();
    t.delay = 0;
    t.duration = duration;
    ++activeCount;
    out = &t;
    return TweenHandle(this, index, t.generation);
}

TweenHandle TweenSystem::Value(SceneObject* owner, float from, float to, float duration, FloatUpdate onUpdate) {
    Tween* t;
    TweenHandle h = Start(Kind::Float, owner, duration, t);
    // A float travels in the red channel, which Update() reads back for this kind.
    t->from = {from, 0, 0, 0};
    t->to = {to, 0, 0, 0};
    t->onFloat = std::move(onUpdate);
    return h;
}

TweenHandle TweenSystem::Value(SceneObject* owner, Color from, Color to, float duration, ColorUpdate onUpdate) {
    Tween* t;
    TweenHandle h = Start(Kind::Color, owner, duration, t);
    t->from = from;
    t->to = to;
    t->onColor = std::move(onUpdate);
    return h;
}

TweenHandle TweenSystem::DelayedCall(SceneObject* owner, float delay, Callback callback) {
    Tween* t;
    // With zero duration the call is finished as soon as its delay has passed; the callback is
    // stored as the completion.
    TweenHandle h = Start(Kind::Call, owner, 0, t);
    t->delay = delay;
    t->onComplete = std::move(callback);
    return h;
}

TweenHandle TweenSystem::DelayedCallGuarded(Ref<Object> guard, float delay, Callback callback) {
    TweenHandle h = DelayedCall(nullptr, delay, std::move(callback));
    Tween& t = At(h.index);
    t.hasGuard = true;
    t.guard = guard;
    return h;
}

// Scans slots rather than `order`, and leaves `order` untouched, so it may run from a callback in
// the middle of a pass.
int TweenSystem::CancelAll(const SceneObject& owner) {
    int count = 0;
    for (uint32_t i = 0; i < highWater; ++i) {
        Tween& t = At(i);
        if (t.live && t.hasOwner && t.owner.Get() == &owner) {
            t.live = false;
            --activeCount;
            deadIndices.push_back(i);
            ++count;
        }
    }
    return count;
}

void TweenSystem::Update() {
    updating = true;
    const double now = time.Now();
    // Callbacks may append to `order` and reallocate it, hence the fixed end and access by
    // position.
    const size_t end = order.size();
    for (size_t n = 0; n < end; ++n) {
        const uint32_t i = order[n];
        Tween& t = At(i);  // chunk storage: stays valid while callbacks start new tweens
        if (!t.live || t.bornInPass) continue;
        if ((t.hasOwner && !t.owner.Get()) || (t.hasGuard && !t.guard.Get())) {
            t.live = false;
            --activeCount;
            deadIndices.push_back(i);
            continue;
        }
        // Negative while the delay runs. Started at 10 with delay 0.5 and duration 2, a tween has
        // -0.25 at 10.25, and 1.0, half way, at 11.5.
        const double elapsed = now - t.startTime - t.delay;
        if (elapsed < -END_EPSILON) continue;
        const bool finished = elapsed + END_EPSILON >= t.duration;
        // No time has passed yet: writing the start value would only undo what other tweens of the
        // same value wrote (a fade restarted every frame from the present alpha).
        if (!finished && elapsed <= END_EPSILON) continue;
        // A finished tween gets exactly 1, however far the frame overshot, and a zero duration is
        // never divided by.
        const float progress = finished || t.duration <= 0 ? 1.0f : static_cast<float>(elapsed / t.duration);
        const float eased = ApplyEase(t.ease, progress);
        bool failed = false;
        auto describe = [&] {
            failed = true;
            return std::string("A tween's update");
        };
        if (t.kind == Kind::Float && t.onFloat) {
            Guarded(log, describe, [&] { t.onFloat(t.from.r + (t.to.r - t.from.r) * eased); });
        } else if (t.kind == Kind::Color && t.onColor) {
            const Color c{t.from.r + (t.to.r - t.from.r) * eased, t.from.g + (t.to.g - t.from.g) * eased,
                          t.from.b + (t.to.b - t.from.b) * eased, t.from.a + (t.to.a - t.from.a) * eased};
            Guarded(log, describe, [&] { t.onColor(c); });
        }
        // An update that cancelled its own tween before failing is already in deadIndices, so
        // `live` is tested first.
        if (failed && t.live) {  // a broken update would fail every frame: end the tween
            t.live = false;
            --activeCount;
            deadIndices.push_back(i);
            continue;
        }
        if (!finished || !t.live) continue;  // an update may have cancelled it
        // Cleared before the completion runs, so inside it the handle is inactive and Cancel()
        // does nothing.
        t.live = false;
        --activeCount;
        deadIndices.push_back(i);
        if (t.onComplete) {
            Callback done = std::move(t.onComplete);
            Guarded(
                log, [] { return std::string("A tween's completion or delayed call"); }, [&] { done(); });
        }
    }
    updating = false;
    Sweep();
}

// Indices leave `order` before they are freed; a reused slot would otherwise be listed twice and
// advance twice a frame. remove_if keeps the starting order of the rest.
void TweenSystem::Sweep() {
    if (!deadIndices.empty())
        order.erase(std::remove_if(order.begin(), order.end(), [this](uint32_t i) { return !At(i).live; }),
                    order.end());
    for (uint32_t i : deadIndices) {
        Tween& t = At(i);
        t.onFloat.Reset();
        t.onColor.Reset();
        t.onComplete.Reset();
        t.owner.Reset();
        t.guard.Reset();
        ++t.generation;
        freeIndices.push_back(i);
    }
    deadIndices.clear();
    for (uint32_t i : bornIndices) At(i).bornInPass = false;
    bornIndices.clear();
}

// ---- handle ----

bool TweenHandle::IsActive() const { return system && system->Find(index, generation); }

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // The delay counts from the tween's start, not from this call: setting 3 one second in leaves
    // two seconds to wait.
    if (auto* t = system ? system->Find(index, generation) : nullptr) t->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* t = system ? system->Find(index, generation) : nullptr) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(SmallFunction<void()> callback) {
    // Replaces any earlier completion, including the callback of a delayed call.
    if (auto* t = system ? system->Find(index, generation) : nullptr) t->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Cancel() {
    auto* t = system ? system->Find(index, generation) : nullptr;
    if (!t) return;
    t->live = false;
    --system->activeCount;
    system->deadIndices.push_back(index);
}

}  // namespace engine
