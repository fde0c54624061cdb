#pragma once
// BindRef: a callback that calls a method of an object for as long as the object lives. Buttons,
// pointer events, tweens and events keep their callbacks longer than the objects those call, so
// the callback holds a Ref and does nothing once its target is gone.
#include "platform/core/handle.h"

namespace engine {

/// A callable that runs `(target->*method)(args...)` while `target` lives and does nothing after.
/// Whatever its caller passes (a pointer event, a toggle's value) is ignored; `args` are copies.
template <class T, class Method, class... Args>
auto BindRef(Ref<T> target, Method method, Args... args) {
    return [target, method, args...](auto&&...) {
        if (T* t = target.Get()) (t->*method)(args...);
    };
}

/// The same for an object at hand.
template <class T, class Method, class... Args>
auto BindRef(T& target, Method method, Args... args) {
    return BindRef(Ref<T>(&target), method, args...);
}

}  // namespace engine
