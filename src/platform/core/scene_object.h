#pragma once
// SceneObject and its Transform. An object owns its components and its children; a Scene owns
// its root objects. Objects are created through World (or SceneObject::CreateChild) and destroyed
// with World::Destroy, which removes them at the end of the frame.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {

class Scene;

/// Local placement (position, rotation in degrees about z, scale) and the derived world placement.
class Transform {
public:
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 p) { localPosition = p; }
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees) { localRotation = degrees; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 s) { localScale = s; }

    /// World position (z is carried through unchanged from the local z plus the parents' z).
    Vec3 Position() const;
    /// Moves the object so that its world position becomes `p`.
    void SetPosition(Vec3 p);
    /// World rotation in degrees (sum of the chain; exact for uniform scales).
    float Rotation() const;
    void SetRotation(float degrees);
    /// Product of the scales up the chain.
    Vec3 LossyScale() const;

    Affine2 LocalMatrix() const;
    Affine2 WorldMatrix() const;

    SceneObject& Owner() const { return *owner; }
    SceneObject* Parent() const;

private:
    friend class SceneObject;
    SceneObject* owner = nullptr;
    Vec3 localPosition;
    float localRotation = 0;
    Vec3 localScale{1, 1, 1};
};

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string t) { tag = std::move(t); }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    /// The object's own switch.
    bool ActiveSelf() const { return activeSelf; }
    /// Active itself and every parent active.
    bool ActiveInHierarchy() const;
    /// Runs OnEnable/OnDisable for the components whose participation changes, and stops the
    /// timed routines of a subtree that goes inactive.
    void SetActive(bool on);

    /// Marked for destruction this frame (still present until the end of the frame).
    bool IsDestroyMarked() const { return destroyMarked; }

    SceneObject* Parent() const { return parent; }
    /// Makes this object a child of `newParent` (nullptr: a root of its scene). With
    /// `keepWorldPlacement` the world position, rotation and scale stay where they are.
    void SetParent(SceneObject* newParent, bool keepWorldPlacement = true);
    size_t ChildCount() const { return children.size(); }
    SceneObject& Child(size_t index) const { return *children[index]; }
    /// Direct child by name, or nullptr.
    SceneObject* FindChild(const std::string& childName) const;
    /// Descendant by a "a/b/c" path of names below this object, or nullptr.
    SceneObject* FindPath(const std::string& path) const;
    /// Creates an empty child object (runs nothing; components added to it run their steps).
    SceneObject& CreateChild(std::string childName);

    World& GetWorld() const;
    Application& App() const;

    /// Adds a component. Its Awake runs at once when the object is active and no creation batch
    /// is open; inside a batch (template instantiation, scene build) it runs when the batch closes.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }
    /// First component of type T (or derived), or nullptr. Components marked for removal count
    /// until the end of the frame.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// First T on this object or any descendant, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// Every T on this object and its descendants, depth first, appended to `out`.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : children) child->GetComponentsInChildren(out, includeInactive);
    }
    /// First component of an engine kind, as T (which must be that kind), or nullptr. A fast path
    /// for the engine's per-frame UI loops.
    template <class T>
    T* FindKind(Component::Kind kind) const {
        for (const auto& c : components)
            if (c->IsKind(kind)) return static_cast<T*>(c.get());
        return nullptr;
    }
    size_t ComponentCount() const { return components.size(); }
    Component& ComponentAt(size_t index) const { return *components[index]; }

private:
    friend class World;
    friend class Scene;
    friend class Transform;

    SceneObject(World& world, Scene& scene, std::string name);
    void AttachComponent(std::unique_ptr<Component> component);
    void PropagateActiveChange(bool wasActive);

    World* world;
    Scene* scene;
    SceneObject* parent = nullptr;
    std::string name;
    std::string tag;
    Transform transform;
    bool activeSelf = true;
    bool destroyMarked = false;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
};

}  // namespace engine
