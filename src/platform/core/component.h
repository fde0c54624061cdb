#pragma once
// Component: a piece of behaviour on a SceneObject. The world calls its steps in a fixed order
// (see world.h): Awake when created, OnEnable/OnDisable when it starts or stops taking part,
// Start before its first Update, Update every frame, FixedUpdate every physics step, OnDestroy
// when removed at the end of a frame.
#include <optional>
#include <string>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/routine/routine.h"

namespace engine {

class Application;
class SceneObject;
class Transform;
class World;
class InspectSink;

class Component : public Object {
public:
    ~Component() override = default;

    /// The object this component sits on; valid for the component's whole life.
    SceneObject& Owner() const { return *owner; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    Application& App() const;

    /// The component's own switch.
    bool IsEnabled() const { return enabled; }
    /// Switching runs OnEnable/OnDisable when the object is active in the hierarchy.
    void SetEnabled(bool on);
    /// Enabled, its object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;

    /// Starts a timed routine owned by this component (see routine.h).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle) { handle.Stop(); }

    /// Type name without namespaces, for tools and the `tree` listing.
    std::string TypeName() const;
    /// A text that tools print for this component (a text field's string); none by default.
    virtual std::optional<std::string> InspectText() const { return std::nullopt; }
    /// The component's on-screen rectangle in screen pixels (top-left origin), if it has one.
    virtual std::optional<Rect> ScreenRect() const { return std::nullopt; }

    /// Engine kinds that hot loops look up without a dynamic_cast (UI layout, groups, drawing).
    enum Kind : uint8_t { KIND_RECT = 1, KIND_GROUP = 2, KIND_GRAPHIC = 4, KIND_CANVAS = 8 };
    bool IsKind(Kind k) const { return (kinds & k) != 0; }

protected:
    Component() = default;
    explicit Component(uint8_t kindBits) : kinds(kindBits) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Trigger contacts of this object's colliders, naming the other object.
    virtual void OnTriggerEnter(SceneObject& /*other*/) {}
    virtual void OnTriggerStay(SceneObject& /*other*/) {}
    virtual void OnTriggerExit(SceneObject& /*other*/) {}

private:
    friend class World;
    friend class SceneObject;
    friend class PhysicsSystem;

    SceneObject* owner = nullptr;
    uint8_t kinds = 0;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable ran and OnDisable has not
    bool destroyMarked = false;
    bool startQueued = false;
    uint64_t creationSerial = 0;
};

}  // namespace engine
