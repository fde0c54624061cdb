/*
 * Takes components from creation to removal and calls their steps on the way. A new component
 * joins `components`, waits in pendingAwake if a batch is open, then in pendingStart, and gets
 * updates only once started. Removal has two stages: destruction steps run while the tree still
 * stands, then ReleaseTree clears the raw pointers to it and the owner's list frees it. The steps
 * are component code that may create, disable or destroy other things, so the queues are swapped
 * into locals, the update loops go by index, and removed entries in `components` turn null until
 * Compact.
 */
#include "platform/core/world.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/core/guard.h"
#include "platform/core/time.h"

namespace engine {

namespace {
constexpr double TIME_EPSILON = 1e-6;
constexpr int MAX_START_ROUNDS = 16;  // Starts that instantiate more objects settle within a frame

// Removes every occurrence and does nothing if there is none, so callers need not know which
// queues hold the pointer.
template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

/// "Update of Player on 'Player'", for failure messages.
std::string StepName(const char* step, const Component& c) {
    return std::string(step) + " of " + c.TypeName() + " on '" + c.Owner().Name() + "'";
}

/// Pre-order walk over a subtree.
template <class F>
void ForSubtree(SceneObject& root, F&& visit) {
    // The child count is read again on each turn, so children appended during the walk are visited
    // too. `visit` must not free the object it is given.
    visit(root);
    for (size_t i = 0; i < root.ChildCount(); ++i) ForSubtree(root.Child(i), visit);
}
}  // namespace

// Both scenes exist from here on, so CreateObject and ForEachObject use them without a null check.
// ReplaceActiveScene swaps only the active one.
World::World(Application* application) : app(application) {
    activeScene = std::make_unique<Scene>(*this, "", -1);
    persistentScene = std::make_unique<Scene>(*this, "Persistent", -1);
}

// Destruction steps need the scenes and the handle table, and those members are still alive while
// this body runs.
World::~World() { DestroyEverything(); }

void World::Register(Object& object) {
    object.slot = handles.Acquire(&object);
    object.generation = object.slot->generation;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    if (parent) return parent->CreateChild(std::move(name));
    // Plain `new`, because make_unique cannot reach the private constructor that World may call as
    // a friend.
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, *activeScene, std::move(name)));
    activeScene->roots.push_back(std::move(object));
    return *activeScene->roots.back();
}

SceneObject& World::Instantiate(const Template& tmpl, SceneObject* parent) {
    // Declared first so that it closes last: Awake and OnEnable run once the tree is built, yet
    // before the caller gets the reference. Inside an outer batch they wait for that one.
    Batch batch(*this);
    SceneObject& root = CreateObject(tmpl.name, parent);
    if (tmpl.build) tmpl.build(root);
    return root;
}

SceneObject& World::Instantiate(const Template& tmpl, SceneObject* parent, Vec3 worldPosition) {
    Batch batch(*this);
    SceneObject& root = CreateObject(tmpl.name, parent);
    if (tmpl.build) tmpl.build(root);
    // Done while the batch is open, so Awake already sees the final position.
    root.GetTransform().SetPosition(worldPosition);
    return root;
}

void World::Destroy(SceneObject& object, float delaySeconds) {
    if (delaySeconds > 0) {
        // Kept as a Ref because the object may be gone before its time. It is not marked
        // meanwhile: at time 10 a delay of 2 stores 12, and FlushDestroyed calls Destroy then.
        delayedDestroys.push_back({Ref<SceneObject>(object), app ? app->GetTime().Now() + delaySeconds : 0});
        return;
    }
    if (object.destroyMarked) return;
    object.destroyMarked = true;
    destroyQueue.push_back(&object);
}

void World::Destroy(Component& component) {
    if (component.destroyMarked) return;
    component.destroyMarked = true;
    componentDestroyQueue.push_back(&component);
}

// ---- creation steps ----

void World::OnComponentAttached(Component& c) {
    Register(c);
    c.creationSerial = nextSerial++;
    components.push_back(&c);
    // Whether the object is active is left to CloseBatch, since that can change before the batch
    // ends.
    if (batchDepth > 0) {
        pendingAwake.push_back(&c);
        return;
    }
    // Awake stays undone here; OnObjectActivated finds the component by its clear `awoken` flag.
    if (!c.owner->ActiveInHierarchy()) return;
    AwakeComponent(c);
    if (c.enabled) EnableComponent(c);
}

void World::Call(Component& c, const char* step, void (Component::*method)()) {
    // Without an application there is no log, so the step runs bare and an exception reaches the
    // caller.
    if (!app) {
        (c.*method)();
        return;
    }
    Guarded(
        app->GetLog(), [&] { return StepName(step, c); }, [&] { (c.*method)(); });
}

void World::AwakeComponent(Component& c) {
    if (c.awoken) return;
    // Set before the call, so an Awake that leads back here does not run twice.
    c.awoken = true;
    Call(c, "Awake", &Component::Awake);
}

void World::EnableComponent(Component& c) {
    if (c.enabledCalled || c.destroyMarked) return;
    c.enabledCalled = true;
    Call(c, "OnEnable", &Component::OnEnable);
    QueueStart(c);
}

void World::DisableComponent(Component& c) {
    if (!c.enabledCalled) return;
    // Clearing the flag lets a later EnableComponent run OnEnable again and queue a Start that was
    // skipped.
    c.enabledCalled = false;
    Call(c, "OnDisable", &Component::OnDisable);
}

void World::QueueStart(Component& c) {
    if (c.started || c.startQueued) return;
    c.startQueued = true;
    pendingStart.push_back(&c);
}

void World::CloseBatch() {
    // Nested batches only count down: with two open, the inner close goes from 2 to 1 and returns,
    // and the outer one reaches 0 and runs the steps.
    if (--batchDepth > 0) return;
    std::vector<Component*> batch;
    // Awake may instantiate more and close a batch of its own, so this one works on a private
    // list.
    batch.swap(pendingAwake);
    // Every creation step of the batch runs before any OnEnable of it.
    for (Component* c : batch)
        if (c->owner->ActiveInHierarchy() && !c->destroyMarked) AwakeComponent(*c);
    // Tested afresh, because an Awake above may have disabled a component or deactivated its
    // object. A component listed twice is stopped by `enabledCalled`.
    for (Component* c : batch)
        if (c->awoken && c->enabled && c->owner->ActiveInHierarchy()) EnableComponent(*c);
}

void World::OnObjectActivated(SceneObject& object) {
    // Holds back the first Awake of new components until the walk is over. Those already awoken
    // get OnEnable during the walk.
    Batch batch(*this);
    ForSubtree(object, [&](SceneObject& o) {
        if (!o.ActiveInHierarchy()) return;
        for (auto& c : o.components) {
            if (!c->awoken)
                pendingAwake.push_back(c.get());
            else if (c->enabled)
                EnableComponent(*c);
        }
    });
}

void World::OnObjectDeactivated(SceneObject& object) {
    ForSubtree(object, [&](SceneObject& o) {
        for (auto& c : o.components) {
            // Does nothing for components that never had OnEnable, so inactive parts of the
            // subtree need no test.
            DisableComponent(*c);
            if (app) app->Routines().StopAllOwnedBy(*c);
        }
    });
}

// ---- frame steps ----

void World::RunFixedUpdates() {
    // Fixed before the loop: with 10 entries, two components added by a step land at 10 and 11 and
    // wait for the next pass.
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        if (c && c->started && c->IsActiveAndEnabled()) Call(*c, "FixedUpdate", &Component::FixedUpdate);
    }
}

void World::RunStarts() {
    for (int round = 0; round < MAX_START_ROUNDS && !pendingStart.empty(); ++round) {
        std::vector<Component*> due;
        due.swap(pendingStart);
        for (Component* c : due) {
            // Cleared before the test, so a component skipped as inactive can be queued again by
            // EnableComponent.
            c->startQueued = false;
            if (c->started || !c->IsActiveAndEnabled()) continue;  // queued again when enabled
            c->started = true;
            Call(*c, "Start", &Component::Start);
        }
    }
}

void World::RunUpdates() {
    inUpdatePass = true;
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        if (c && c->started && c->IsActiveAndEnabled()) Call(*c, "Update", &Component::Update);
    }
    inUpdatePass = false;
}

void World::FlushDestroyed(double now) {
    for (size_t i = 0; i < delayedDestroys.size();) {
        // The tolerance absorbs rounding in the summed frame times, which could otherwise delay a
        // removal by a frame.
        if (delayedDestroys[i].when <= now + TIME_EPSILON) {
            if (SceneObject* target = delayedDestroys[i].target.Get()) Destroy(*target);
            // The last entry fills the gap and `i` stays put, so the moved entry is tested next.
            delayedDestroys[i] = delayedDestroys.back();
            delayedDestroys.pop_back();
        } else {
            ++i;
        }
    }

    // Destruction steps may destroy more; keep going until the queues are empty.
    while (!componentDestroyQueue.empty() || !destroyQueue.empty()) {
        std::vector<Component*> doomedComponents;
        doomedComponents.swap(componentDestroyQueue);
        for (Component* c : doomedComponents) {
            if (!c->IsAlive()) continue;
            DisableComponent(*c);
            if (app) app->Routines().StopAllOwnedBy(*c);
            if (c->awoken) Call(*c, "OnDestroy", &Component::OnDestroy);
            SceneObject& owner = *c->owner;
            EraseValue(pendingStart, c);
            EraseValue(pendingAwake, c);
            std::replace(components.begin(), components.end(), c, static_cast<Component*>(nullptr));
            needsCompaction = true;
            handles.Release(c->slot);
            c->slot = nullptr;
            auto& list = owner.components;
            // Frees the component, so the queues, the list and the handle had to let go of it
            // first.
            list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
        }

        std::vector<Ref<SceneObject>> doomed;
        for (SceneObject* o : destroyQueue) doomed.emplace_back(o);
        destroyQueue.clear();
        for (auto& ref : doomed) {
            SceneObject* o = ref.Get();
            if (!o) continue;  // went with an ancestor
            RunDestructionSteps(*o);
        }
        // Removal waits until all doomed objects have run their steps, so an OnDestroy can still
        // reach the others.
        for (auto& ref : doomed)
            if (SceneObject* o = ref.Get()) RemoveNow(*o);
    }
    if (needsCompaction) Compact();
}

void World::RunDestructionSteps(SceneObject& object) {
    ForSubtree(object, [&](SceneObject& o) {
        // The whole subtree is disabled and its routines stopped before the first OnDestroy in it.
        for (auto& c : o.components) {
            DisableComponent(*c);
            if (app) app->Routines().StopAllOwnedBy(*c);
        }
    });
    ForSubtree(object, [&](SceneObject& o) {
        for (auto& c : o.components)
            if (c->awoken && c->IsAlive()) {
                c->destroyMarked = true;
                Call(*c, "OnDestroy", &Component::OnDestroy);
            }
    });
}

void World::ReleaseTree(SceneObject& object) {
    ForSubtree(object, [&](SceneObject& o) {
        for (auto& c : o.components) {
            if (!c->IsAlive()) continue;
            // A destruction step may have queued these again, and the memory is about to be freed.
            EraseValue(pendingStart, c.get());
            EraseValue(pendingAwake, c.get());
            EraseValue(componentDestroyQueue, c.get());
            handles.Release(c->slot);
            c->slot = nullptr;
        }
        EraseValue(destroyQueue, &o);
        handles.Release(o.slot);
        o.slot = nullptr;
    });
    // One pass for the whole tree. It reads the components, so it must come before they are freed.
    for (Component*& c : components)
        if (c && !c->IsAlive()) c = nullptr;
    needsCompaction = true;
}

void World::RemoveNow(SceneObject& object) {
    ReleaseTree(object);
    // A child is owned by its parent, a root by its scene. The erase frees the object with all it
    // owns, so `object` must not be used afterwards.
    auto& from = object.parent ? object.parent->children : object.scene->roots;
    from.erase(std::remove_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &object; }), from.end());
}

void World::Compact() {
    // std::remove keeps the order of the rest, so updates still run in creation order.
    components.erase(std::remove(components.begin(), components.end(), nullptr), components.end());
    needsCompaction = false;
}

// ---- scenes ----

void World::ReplaceActiveScene(std::string name, int buildIndex) {
    // A separate list, because RemoveNow erases from the scene's own.
    std::vector<Ref<SceneObject>> roots;
    for (auto& r : activeScene->roots) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (SceneObject* o = r.Get()) RunDestructionSteps(*o);
    for (auto& r : roots)
        if (SceneObject* o = r.Get()) RemoveNow(*o);
    activeScene->roots.clear();
    Compact();
    activeScene = std::make_unique<Scene>(*this, std::move(name), buildIndex);
}

void World::MoveToPersistent(SceneObject& root) {
    if (root.scene == persistentScene.get()) return;
    // Detaching first puts the object among its scene's roots, where the loop looks for it.
    root.SetParent(nullptr, true);
    auto& from = root.scene->roots;
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (it->get() != &root) continue;
        std::unique_ptr<SceneObject> moved = std::move(*it);
        from.erase(it);
        persistentScene->roots.push_back(std::move(moved));
        break;
    }
    // RemoveNow finds a root's list through `scene`, and the old scene may be replaced, so
    // descendants must be switched as well.
    ForSubtree(root, [&](SceneObject& o) { o.scene = persistentScene.get(); });
}

void World::DestroyEverything() {
    // The active scene goes first, so its OnDestroy steps can still reach persistent objects.
    for (Scene* scene : {activeScene.get(), persistentScene.get()}) {
        if (!scene) continue;
        std::vector<Ref<SceneObject>> roots;
        for (auto& r : scene->roots) roots.emplace_back(r.get());
        for (auto& r : roots)
            if (SceneObject* o = r.Get()) RunDestructionSteps(*o);
        for (auto& r : roots)
            if (SceneObject* o = r.Get()) RemoveNow(*o);
        scene->roots.clear();
    }
    Compact();
    pendingStart.clear();
    pendingAwake.clear();
    destroyQueue.clear();
    componentDestroyQueue.clear();
    delayedDestroys.clear();
}

size_t World::ObjectCount() const {
    size_t count = 0;
    ForEachObject([&](SceneObject&, int) { ++count; });
    return count;
}

SceneObject* World::FindWithTag(const std::string& tag) const {
    SceneObject* found = nullptr;
    // The walk cannot stop early; after a match the remaining objects are visited but ignored.
    ForEachObject([&](SceneObject& o, int) {
        if (!found && o.ActiveInHierarchy() && o.Tag() == tag) found = &o;
    });
    return found;
}

void World::ForEachObject(const std::function<void(SceneObject&, int)>& visit) const {
    // A std::function, since the lambda has to call itself by name.
    std::function<void(SceneObject&, int)> walk = [&](SceneObject& o, int depth) {
        visit(o, depth);
        for (size_t i = 0; i < o.ChildCount(); ++i) walk(o.Child(i), depth + 1);
    };
    for (Scene* scene : {activeScene.get(), persistentScene.get()})
        for (size_t i = 0; i < scene->RootCount(); ++i) walk(scene->Root(i), 0);
}

}  // namespace engine
