/*
 * Steps the registered animators in the order they were added; a removal during the step leaves a
 * null slot, swept out once the loop ends.
 */
#include "platform/anim/animator_system.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/app/application.h"
#include "platform/core/guard.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"

namespace engine {

void AnimatorSystem::Advance() {
    const float seconds = app.GetTime().DeltaTime();
    advancing = true;
    // Events may switch animators on (appended, next frame) or off (nulled in place).
    const size_t count = animators.size();
    // Indexed, as an Add from an event can reallocate the vector and invalidate iterators.
    for (size_t i = 0; i < count; ++i)
        if (Animator* animator = animators[i]; animator && !(animator->decoration && app.LightGraphics()))
            Guarded(
                app.GetLog(), [&] { return "The animation step of '" + animator->Owner().Name() + "'"; },
                [&] { animator->Advance(seconds); });
    advancing = false;
    if (holes) {
        animators.erase(std::remove(animators.begin(), animators.end(), nullptr), animators.end());
        holes = false;
    }
}

void AnimatorSystem::Add(Animator* animator) { animators.push_back(animator); }

void AnimatorSystem::Remove(Animator* animator) {
    if (advancing) {
        // Erasing here would shift later animators down a slot, so the running loop would skip one
        // and could read past the end.
        std::replace(animators.begin(), animators.end(), animator, static_cast<Animator*>(nullptr));
        holes = true;
        return;
    }
    animators.erase(std::remove(animators.begin(), animators.end(), animator), animators.end());
}

// Slots nulled during a step don't count: 5 slots with 2 nulled give 3.
size_t AnimatorSystem::Count() const {
    return animators.size() - static_cast<size_t>(std::count(animators.begin(), animators.end(), nullptr));
}

}  // namespace engine
