#pragma once
// Physics for scene objects: PhysicsBody, BoxCollider and CircleCollider map objects onto the
// PhysicsWorld. Each object in the world has one body: its PhysicsBody's, or a static body shared
// by its colliders when it has none.
//
// Every fixed step, in this order:
//   1. objects moved by code since the last step push their pose (world position and rotation)
//      into their body, and colliders whose fields or object scale changed are rebuilt;
//   2. the world steps;
//   3. dynamic and kinematic bodies write their pose back onto their object;
//   4. trigger notifications: exits, then enters, then stays. Each pair of objects goes to every
//      started, active and enabled component of the trigger's object, then of the other object,
//      naming the other object.
//
// Notification rules:
//   - Enter comes once when a contact begins, Stay on every later step while it lasts (not on the
//     step of the Enter), Exit once when it ends.
//   - A body takes part from the first step on which every component of its object has started;
//     a contact that began earlier is entered then, so a new object never misses its Enter.
//   - Deactivating an object, disabling or removing a collider or PhysicsBody ends its contacts
//     with an Exit on the next step, heard by the side still taking part (colliders that lose
//     their PhysicsBody go on with a static body of their own, so they enter again). An object
//     marked for destruction leaves at once: nothing more is sent to it or about it, not even an
//     Exit. No Exit is ever sent for a contact whose Enter was not.
//   - Handlers may destroy, deactivate, create or move objects and components: bodies are found
//     by id and objects through Refs, and a contact whose body left the world during the step's
//     notifications is not sent afterwards.
//
// Limits: a body or collider on a child of a simulated body follows where its parent was on the
// step before; ObjectAt sees colliders where the last step left them (new ones where they were
// made).
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {

class Application;
class Collider;
class Component;
class PhysicsBody;
class PhysicsWorld;
class SceneObject;
struct TriggerPair;

class PhysicsSystem {
public:
    explicit PhysicsSystem(Application& app);
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// The underlying world (gravity, direct queries). Its user ids are this system's body ids.
    PhysicsWorld& World();
    /// One fixed step (the application calls it after the components' FixedUpdate).
    void FixedStep();
    /// The topmost object whose collider contains a world point (pointer events), or nullptr:
    /// highest SpriteView sortingOrder on the object or its nearest parent with one (0 without),
    /// then the newest body. Do not keep the pointer past the call's frame.
    SceneObject* ObjectAt(Vec2 world) const;
    /// Fixed steps taken so far; the first step is step 1.
    uint64_t StepCount() const { return stepCount; }
    /// The object that a world user id belongs to, or nullptr once it is gone.
    SceneObject* ObjectOf(uint64_t userId) const;

private:
    friend class PhysicsBody;
    friend class Collider;

    struct Entry;
    enum class Contact { Enter, Stay, Exit };

    // Component steps.
    void Attach(PhysicsBody& body);
    void Detach(PhysicsBody& body);
    void Attach(Collider& collider);
    void Detach(Collider& collider);

    Entry* Find(uint64_t id);
    const Entry* Find(uint64_t id) const;
    Entry& CreateEntry(SceneObject& object, PhysicsBody* rigid);
    void AddShape(Entry& entry, Collider& collider);
    void Retire(Entry& entry);
    void Rebuild(PhysicsBody& body);
    void PushPoses();
    void PullPoses();
    void DispatchTriggers();
    bool Ready(uint64_t id);
    bool Notify(const TriggerPair& pair, Contact contact);
    void Send(SceneObject& object, const Ref<SceneObject>& other, Contact contact);
    void RemoveRetired();

    static bool TakesPart(const Component& component);
    static bool AllStarted(const SceneObject& object);

    [[maybe_unused]] Application& app;
    std::unique_ptr<PhysicsWorld> world;
    std::vector<Entry> entries;  // ascending id
    uint64_t nextId = 1;
    uint64_t stepCount = 0;
    using PairKey = std::pair<uint64_t, uint64_t>;  // the two body ids, smaller first
    std::vector<PairKey> heldEnters;                // contacts that began before both sides were ready
    std::vector<PairKey> enteredKeys;               // scratch: this step's enters, sorted
    std::vector<Ref<Component>> listeners;          // scratch for Send
    mutable std::vector<uint64_t> pointHits;        // scratch of ObjectAt: pointer hit-tests every frame
};

}  // namespace engine
