#pragma once
// Sends pointer notifications once per frame (the frame's pointer step): enter and exit as the
// pointer moves over elements, down on a press, drag while held and moving, up on release to the
// pressed element, and click when released over the element that took the press. A press that
// another finger takes over is ended with up and no click. The element under
// the pointer is the topmost UI graphic that takes the pointer and is not under a non-blocking
// group; where no UI element is hit, the topmost world object with a collider.
#include <functional>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {

class Application;
class Canvas;
class SceneObject;

class PointerDispatcher {
public:
    explicit PointerDispatcher(Application& app) : app(app) {}

    /// The frame's pointer step.
    void Dispatch();
    /// The topmost UI element under a screen point, or nullptr.
    SceneObject* UiElementAt(Vec2 screen) const;
    /// What a press at a screen point lands on: the topmost UI element, else the world object.
    SceneObject* HitAt(Vec2 screen) const;
    /// A press and release on `object` at `at` (screen pixels) from something other than the
    /// pointer (a key on the focus): down, up and click go to the handlers of `object` or its
    /// nearest parents, as a tap there would send them; the pointer's own press is left alone.
    void Press(SceneObject& object, Vec2 at);

    /// Finds the topmost world object with a collider at a world point (set by the physics layer).
    std::function<SceneObject*(Vec2 world)> worldHitTest;

private:
    void UpdateHover(SceneObject* hit, Vec2 position, Vec2 delta);
    /// Ends the press: up to the element that took it, and nothing is clicked.
    void ReleaseWithoutClick(Vec2 position, Vec2 delta);

    Application& app;
    Ref<SceneObject> hovered;
    std::vector<Ref<SceneObject>> hoverChain;
    Ref<SceneObject> pressTarget, clickTarget, dragTarget;
    Vec2 pressPosition, lastPosition;
    bool tracking = false;
    // Reused every frame, so the pointer step allocates nothing once warmed up.
    mutable std::vector<Canvas*> canvasScratch;
    std::vector<SceneObject*> chainScratch;
    std::vector<Ref<SceneObject>> previousScratch;
};

}  // namespace engine
