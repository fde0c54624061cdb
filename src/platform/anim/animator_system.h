#pragma once
// Advances every animator once per frame (the frame's animation step, after tweens and before
// end-of-frame destruction) and so runs their events. Animators register themselves while they
// take part (OnEnable to OnDisable); one switched on during the step first advances next frame,
// one switched off or destroyed during the step is not touched again.
#include <cstddef>
#include <vector>

namespace engine {

class Application;
class Animator;

class AnimatorSystem {
public:
    explicit AnimatorSystem(Application& app) : app(app) {}

    /// The frame's animation step: every registered animator advances by the frame time.
    void Advance();
    /// Registers an animator (its OnEnable).
    void Add(Animator* animator);
    /// Unregisters an animator (its OnDisable); safe during Advance.
    void Remove(Animator* animator);
    /// Animators registered.
    size_t Count() const;

private:
    Application& app;
    std::vector<Animator*> animators;  // nullptr: removed during Advance, compacted after it
    bool advancing = false;
    bool holes = false;
};

}  // namespace engine
