#pragma once
// World: every live object and component, and the order in which their steps run.
//
// Creation order. Components created together - one template instantiation, one scene build - form
// a creation batch: all their Awake steps run before the batch closes (so before Instantiate
// returns), and only then their OnEnable steps; their Start steps run later, before their first
// Update. A component added outside a batch runs Awake (and OnEnable) at once.
// A component on an inactive object runs Awake when the object first becomes active.
//
// Destruction. Destroy marks; the objects are removed at the end of the frame (FlushDestroyed),
// after OnDisable and OnDestroy. Until then they keep their place; afterwards every Ref to them
// reads as empty.
//
// Updates run in creation order; components created during the update pass start next frame (a
// scene built at the end of a frame starts then, before it is drawn: application.h).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/scene.h"
#include "platform/core/template.h"

namespace engine {

class Application;

class World {
public:
    explicit World(Application* app);
    ~World();

    Application& App() const { return *app; }

    /// The scene new objects go to.
    Scene& ActiveScene() { return *activeScene; }
    /// Destroys every object of the active scene (now, with their destruction steps) and starts
    /// a new empty one with the given name and build index.
    void ReplaceActiveScene(std::string name, int buildIndex);
    /// Moves a root object (and its subtree) to the persistent scene.
    void MoveToPersistent(SceneObject& root);

    /// Creates an empty object, a root of the active scene or a child of `parent`.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Builds a fresh instance of `tmpl` as a child of `parent` (or a root), keeping the
    /// template's own local placement, then runs the creation steps of all its components.
    SceneObject& Instantiate(const Template& tmpl, SceneObject* parent = nullptr);
    /// The same, placed at a world position.
    SceneObject& Instantiate(const Template& tmpl, SceneObject* parent, Vec3 worldPosition);

    /// Marks `object` for removal at the end of this frame, or after `delaySeconds` of game time.
    void Destroy(SceneObject& object, float delaySeconds = 0);
    /// Marks one component for removal at the end of this frame.
    void Destroy(Component& component);

    /// Opens a creation batch; creation steps are held until the outermost batch closes.
    class Batch {
    public:
        explicit Batch(World& w) : world(w) { ++world.batchDepth; }
        ~Batch() { world.CloseBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        World& world;
    };

    /// Frame steps, called by the application in its fixed order.
    void RunFixedUpdates();
    void RunStarts();
    void RunUpdates();
    void FlushDestroyed(double now);
    /// Destroys every object of both scenes now (shutdown).
    void DestroyEverything();

    /// Calls `visit` for every component taking part this frame (active and enabled), in
    /// creation order. Used by engine systems (physics, drawing) that walk their components.
    size_t ComponentCount() const { return components.size(); }
    size_t ObjectCount() const;

    /// The first object, in the walk below, that is active in the hierarchy and carries `tag`;
    /// nullptr when there is none. Do not keep the pointer past the frame.
    SceneObject* FindWithTag(const std::string& tag) const;
    /// Depth-first walk over the active scene's roots, then the persistent scene's.
    void ForEachObject(const std::function<void(SceneObject&, int depth)>& visit) const;

private:
    friend class SceneObject;
    friend class Component;

    void Register(Object& object);
    void OnComponentAttached(Component& component);
    /// Runs one step of a component; a failure is logged and the loop goes on.
    void Call(Component& component, const char* step, void (Component::*method)());
    void AwakeComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void QueueStart(Component& component);
    void CloseBatch();
    void OnObjectActivated(SceneObject& object);
    void OnObjectDeactivated(SceneObject& object);
    void RemoveNow(SceneObject& object);
    void RunDestructionSteps(SceneObject& object);
    void ReleaseTree(SceneObject& object);
    void Compact();

    struct DelayedDestroy {
        Ref<SceneObject> target;
        double when;
    };

    Application* app;
    HandleTable handles;
    std::unique_ptr<Scene> activeScene;
    std::unique_ptr<Scene> persistentScene;
    std::vector<Component*> components;    // creation order; nullptr after removal until compaction
    std::vector<Component*> pendingAwake;  // held by an open batch
    std::vector<Component*> pendingStart;
    std::vector<SceneObject*> destroyQueue;
    std::vector<Component*> componentDestroyQueue;
    std::vector<DelayedDestroy> delayedDestroys;
    uint64_t nextSerial = 1;
    int batchDepth = 0;
    bool inUpdatePass = false;
    bool needsCompaction = false;
};

}  // namespace engine
