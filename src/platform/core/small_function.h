/*
 * Builds the callable directly in a byte buffer inside the object and reaches it through two
 * function pointers picked at construction, when its real type is still known. One pointer calls
 * it; the other moves or destroys it. Both are null in an empty object, and moving from an object
 * leaves it empty, so a stored callable has one owner at a time.
 */
#pragma once
// A move-only callable with inline storage and no heap allocation, for tween callbacks that are
// created and dropped in the thousands. A callable that does not fit is a compile error.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, size_t CAPACITY = 56>
class SmallFunction;

template <class R, class... Args, size_t CAPACITY>
class SmallFunction<R(Args...), CAPACITY> {
public:
    SmallFunction() = default;
    SmallFunction(std::nullptr_t) {}
    // Excludes SmallFunction itself, so that moving one picks the move constructor instead of
    // wrapping it inside another.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, SmallFunction>>>
    SmallFunction(F&& f) {
        using Fn = std::decay_t<F>;
        static_assert(sizeof(Fn) <= CAPACITY, "callable too large for SmallFunction; capture less or use a Ref");
        static_assert(alignof(Fn) <= alignof(std::max_align_t), "over-aligned callable");
        // The move operations are noexcept and run this constructor, so a throw there would end
        // the program.
        static_assert(std::is_nothrow_move_constructible_v<Fn>, "callable must be nothrow movable");
        new (storage) Fn(std::forward<F>(f));
        invoke = [](void* s, Args... args) -> R { return (*static_cast<Fn*>(s))(std::forward<Args>(args)...); };
        // With a destination it moves the callable there and destroys the source; with a null
        // destination it only destroys.
        manage = [](void* dst, void* src) {
            if (dst) new (dst) Fn(std::move(*static_cast<Fn*>(src)));
            static_cast<Fn*>(src)->~Fn();
        };
    }
    SmallFunction(SmallFunction&& other) noexcept { MoveFrom(other); }
    SmallFunction& operator=(SmallFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    SmallFunction(const SmallFunction&) = delete;
    SmallFunction& operator=(const SmallFunction&) = delete;
    ~SmallFunction() { Reset(); }

    explicit operator bool() const { return invoke != nullptr; }
    // Calling an empty object would go through a null pointer, so test it with operator bool
    // first.
    R operator()(Args... args) { return invoke(storage, std::forward<Args>(args)...); }
    void Reset() {
        if (manage) manage(nullptr, storage);
        invoke = nullptr;
        manage = nullptr;
    }

private:
    void MoveFrom(SmallFunction& other) {
        // Expects this object to be empty already, which the constructor and the Reset in
        // operator= ensure; an empty source therefore leaves it empty.
        if (!other.invoke) return;
        other.manage(storage, other.storage);
        invoke = other.invoke;
        manage = other.manage;
        other.invoke = nullptr;
        other.manage = nullptr;
    }

    alignas(std::max_align_t) unsigned char storage[CAPACITY];
    R (*invoke)(void*, Args...) = nullptr;
    void (*manage)(void*, void*) = nullptr;
};

}  // namespace engine
