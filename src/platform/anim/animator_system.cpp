#include "platform/anim/animator_system.h"

#include <algorithm>

namespace engine {

void AnimatorSystem::Advance() { (void)app; }

void AnimatorSystem::Add(Animator* animator) { animators.push_back(animator); }

void AnimatorSystem::Remove(Animator* animator) {
    animators.erase(std::remove(animators.begin(), animators.end(), animator), animators.end());
}

}  // namespace engine
