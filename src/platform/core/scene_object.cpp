/*
 * Implements the object tree: placement, active state, lookup and moves between parents. World
 * placement is not cached; each query walks the parent links, so a change to an ancestor shows at
 * once in its descendants. An object is owned by its parent's child list or, without a parent, by
 * its scene's root list, and SetParent moves that ownership along with the links. Changes to the
 * active flag or the parent end in PropagateActiveChange, which tells the world only when the
 * effective state differs.
 */
#include "platform/core/scene_object.h"

#include <cmath>

#include "platform/core/scene.h"
#include "platform/core/world.h"

namespace engine {

// ---- Transform ----

SceneObject* Transform::Parent() const { return owner->parent; }

Affine2 Transform::LocalMatrix() const { return Affine2::TRS(localPosition.XY(), localRotation, localScale.XY()); }

Affine2 Transform::WorldMatrix() const {
    Affine2 m = LocalMatrix();
    // Ancestors multiply from the left, so a point passes through the object's own transform
    // first. A child at x 3 under a parent at x 10 with scale 2 lands at 2 * 3 + 10 = 16.
    for (SceneObject* p = owner->parent; p; p = p->parent) m = p->transform.LocalMatrix() * m;
    return m;
}

Vec3 Transform::Position() const {
    const Affine2 m = WorldMatrix();
    float z = localPosition.z;
    // Depth is a plain sum, untouched by the ancestors' scale or rotation.
    for (SceneObject* p = owner->parent; p; p = p->parent) z += p->transform.localPosition.z;
    return {m.tx, m.ty, z};
}

void Transform::SetPosition(Vec3 p) {
    SceneObject* parent = owner->parent;
    if (!parent) {
        localPosition = p;
        return;
    }
    // Undoes the parent's placement: with the parent at x 10 and scale 2, world x 16 is stored as
    // (16 - 10) / 2 = 3. For a parent with zero determinant Inverse() returns the identity, so x
    // and y are stored as given.
    const Vec2 local = parent->transform.WorldMatrix().Inverse().Apply(p.XY());
    localPosition = {local.x, local.y, p.z - parent->transform.Position().z};
}

float Transform::Rotation() const {
    float r = localRotation;
    // The sum is not wrapped: 350 under 20 reads as 370.
    for (SceneObject* p = owner->parent; p; p = p->parent) r += p->transform.localRotation;
    return r;
}

void Transform::SetRotation(float degrees) {
    SceneObject* parent = owner->parent;
    localRotation = parent ? degrees - parent->transform.Rotation() : degrees;
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale;
    for (SceneObject* p = owner->parent; p; p = p->parent) {
        const Vec3 ps = p->transform.localScale;
        // Multiplied axis by axis without regard to rotation: under a parent scaled (2, 1), a
        // child turned 90 degrees still reports 2 for x, although its x axis lies along the
        // parent's y.
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

// ---- SceneObject ----

SceneObject::SceneObject(World& w, Scene& s, std::string n) : world(&w), scene(&s), name(std::move(n)) {
    transform.owner = this;
    // The parent link is still null during registration; CreateChild sets it afterwards.
    world->Register(*this);
}

SceneObject::~SceneObject() = default;

World& SceneObject::GetWorld() const { return *world; }
Application& SceneObject::App() const { return world->App(); }

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent)
        if (!o->activeSelf) return false;
    return true;
}

void SceneObject::SetActive(bool on) {
    if (activeSelf == on) return;
    // Must be read before the flag changes, as the old state cannot be recovered later.
    const bool wasActive = ActiveInHierarchy();
    activeSelf = on;
    PropagateActiveChange(wasActive);
}

void SceneObject::PropagateActiveChange(bool wasActive) {
    const bool nowActive = ActiveInHierarchy();
    // Switching an object under an inactive ancestor changes its own flag but not its effective
    // state, so the world hears nothing.
    if (wasActive == nowActive) return;
    if (nowActive)
        world->OnObjectActivated(*this);
    else
        world->OnObjectDeactivated(*this);
}

SceneObject* SceneObject::FindChild(const std::string& childName) const {
    for (const auto& c : children)
        if (c->name == childName) return c.get();
    return nullptr;
}

SceneObject* SceneObject::FindPath(const std::string& path) const {
    const SceneObject* at = this;
    size_t start = 0;
    // For "a/b" the first pass looks up "a" and moves start to 2, the second looks up "b" and
    // stops. A part that is not found makes `at` null and ends the search.
    while (at && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        at = at->FindChild(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<SceneObject*>(at);
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    auto child = std::unique_ptr<SceneObject>(new SceneObject(*world, *scene, std::move(childName)));
    child->parent = this;
    children.push_back(std::move(child));
    // The list holds pointers, so this reference stays valid when the list grows.
    return *children.back();
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlacement) {
    if (newParent == parent) return;
    for (SceneObject* p = newParent; p; p = p->parent)
        if (p == this) return;  // cannot become its own descendant

    // Active state and world placement are captured before the move, because both are computed
    // through the old parent chain.
    const bool wasActive = ActiveInHierarchy();
    const Affine2 worldMatrix = transform.WorldMatrix();
    const float worldZ = transform.Position().z;
    const float worldRotation = transform.Rotation();

    // Detach from the present owner of the unique_ptr.
    std::unique_ptr<SceneObject> self;
    // Exactly one list owns the object; it leaves this one and joins the end of the new one, so
    // sibling order can change.
    auto& from = parent ? parent->children : scene->roots;
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (it->get() == this) {
            self = std::move(*it);
            from.erase(it);
            break;
        }
    }
    parent = newParent;
    Scene& targetScene = newParent ? *newParent->scene : *scene;
    (newParent ? newParent->children : targetScene.roots).push_back(std::move(self));
    if (&targetScene != scene) {
        // The whole subtree must follow, since scene decides which root list a later detach
        // searches and which scene new children join.
        std::vector<SceneObject*> stack{this};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            o->scene = &targetScene;
            for (auto& c : o->children) stack.push_back(c.get());
        }
    }

    if (keepWorldPlacement) {
        const Affine2 parentWorld = newParent ? newParent->transform.WorldMatrix() : Affine2{};
        // Solves parentWorld * local = worldMatrix for the local matrix under the new parent.
        const Affine2 local = parentWorld.Inverse() * worldMatrix;
        const float sx = std::sqrt(local.a * local.a + local.b * local.b);
        // The determinant carries the sign: scale (2, -3) gives sx 2 and determinant -6, so sy is
        // -3. A zero sx would divide by zero, so sy becomes 0.
        const float sy = sx != 0 ? local.Determinant() / sx : 0;
        const float parentZ = newParent ? newParent->transform.Position().z : 0;
        const float parentRotation = newParent ? newParent->transform.Rotation() : 0;
        transform.localPosition = {local.tx, local.ty, worldZ - parentZ};
        transform.localRotation = worldRotation - parentRotation;
        transform.localScale = {sx, sy, transform.localScale.z};
    }
    // Comes last so the world is notified with the new parent, scene and placement in effect.
    PropagateActiveChange(wasActive);
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    // Set before the world is told, so the component already knows its object by then.
    component->owner = this;
    Component& c = *component;
    components.push_back(std::move(component));
    world->OnComponentAttached(c);
}

// ---- Scene ----

SceneObject* Scene::FindRoot(const std::string& rootName) const {
    for (const auto& r : roots)
        if (r->Name() == rootName) return r.get();
    return nullptr;
}

}  // namespace engine
