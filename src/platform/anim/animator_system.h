#pragma once
// Advances every animator once per frame (the frame's animation step) and runs their events.
#include <vector>

namespace engine {

class Application;
class Animator;

class AnimatorSystem {
public:
    explicit AnimatorSystem(Application& app) : app(app) {}

    /// The frame's animation step.
    void Advance();
    void Add(Animator* animator);
    void Remove(Animator* animator);

private:
    Application& app;
    std::vector<Animator*> animators;
};

}  // namespace engine
