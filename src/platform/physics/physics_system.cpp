/*
 * Keeps a list of entries, one per body, that link scene objects to the physics world in both
 * directions. An entry is named by an id that is also its body's user id, so components, trigger
 * pairs and point hits reach it through Find even after the list has moved in memory. A body
 * leaves in two stages: Retire disables it and cuts its links, and RemoveRetired destroys it after
 * a step that could still report its exits. Components may attach and detach between steps or from
 * within trigger handlers.
 */
#include "platform/physics/physics_system.h"

#include <algorithm>
#include <cassert>

#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"
#include "platform/render/sprite_view.h"

namespace engine {

namespace {

// The PhysicsBody fields a body is built from, kept as a value so that PushPoses can compare them
// with the component's current ones and rebuild on any difference.
struct BodySettings {
    BodyType type = BodyType::Static;
    float gravityScale = 1;
    float linearDamping = 0;
    bool fixedRotation = false;
    constexpr bool operator==(const BodySettings&) const = default;
};

BodySettings SettingsOf(const PhysicsBody& body) {
    return {body.type, body.gravityScale, body.linearDamping, body.fixedRotation};
}

BodyTransform PoseOf(const SceneObject& object) {
    const Transform& t = object.GetTransform();
    return {t.Position().XY(), t.Rotation()};
}

Vec2 ScaleOf(const SceneObject& object) { return object.GetTransform().LossyScale().XY(); }

/// Marked for destruction itself or through a parent.
bool IsGone(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (o->IsDestroyMarked()) return true;
    return false;
}

// minmax yields references, which the return type copies into values. Trigger 7 with other 3 and
// trigger 3 with other 7 both give {3, 7}, so a pair is found again whichever side is the trigger.
std::pair<uint64_t, uint64_t> KeyOf(const TriggerPair& pair) {
    return std::minmax(pair.triggerUserId, pair.otherUserId);
}

ColliderHandle BuildShape(PhysicsWorld& world, BodyHandle body, const ColliderShape& shape) {
    using Kind = ColliderShape::Kind;
    switch (shape.kind) {
        case Kind::Box:
            return world.AddBox(body, {.size = shape.size,
                                       .offset = shape.offset,
                                       .isTrigger = shape.isTrigger,
                                       .friction = shape.friction,
                                       .restitution = shape.restitution,
                                       .density = shape.density});
        case Kind::Circle:
            return world.AddCircle(body, {.radius = shape.radius,
                                          .offset = shape.offset,
                                          .isTrigger = shape.isTrigger,
                                          .friction = shape.friction,
                                          .restitution = shape.restitution,
                                          .density = shape.density});
        case Kind::None: break;
    }
    // Kind None ends here: the collider stays listed on its entry without a fixture, and PushPoses
    // builds one once the scaled size is large enough.
    return {};
}

int SortingOrderOf(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (const auto* view = o->GetComponent<SpriteView>()) return view->sortingOrder;
    return 0;
}

}  // namespace

// An entry owns neither the object nor its components. Its Refs can come back empty, so the result
// of Get is tested before use.
struct PhysicsSystem::Entry {
    uint64_t id = 0;  // also the body's user id in the world
    Ref<SceneObject> object;
    Ref<PhysicsBody> rigid;
    bool implicit = true;  // the static body of colliders on an object without a PhysicsBody
    BodyHandle body;
    BodySettings settings;     // what a PhysicsBody's body was built with
    BodyTransform objectPose;  // the object's pose when object and body last agreed
    BodyTransform bodyPose;    // the body's pose after the last step, or where it was put
    std::vector<Ref<Collider>> colliders;
    // The value of stepCount when the entry was retired; RemoveRetired waits until the count has
    // passed it.
    uint64_t retiredAtStep = 0;
    bool retired = false;  // out of the world, disabled until its exits have been reported
    // False until the first PullPoses after creation; while false, a pose change places the body
    // directly instead of queueing a MoveTo.
    bool stepped = false;
    // Latched by Ready: once the object's components have started, one added later does not hold
    // its contacts back.
    bool ready = false;
};

PhysicsSystem::PhysicsSystem(Application& a) : app(a), world(std::make_unique<PhysicsWorld>()) {}
PhysicsSystem::~PhysicsSystem() = default;

PhysicsWorld& PhysicsSystem::World() { return *world; }

void PhysicsSystem::FixedStep() {
    // Counted before anything else, because retiring records this number. A body retired between
    // steps 4 and 5 carries 4, reports its exits in step 5 and is destroyed at the end of it; one
    // retired by a handler during step 5 carries 5 and stays through step 6.
    ++stepCount;
    PushPoses();
    world->Step();
    PullPoses();
    DispatchTriggers();
    RemoveRetired();
}

// ---- bodies and colliders ----

PhysicsSystem::Entry* PhysicsSystem::Find(uint64_t id) {
    return const_cast<Entry*>(static_cast<const PhysicsSystem*>(this)->Find(id));
}

const PhysicsSystem::Entry* PhysicsSystem::Find(uint64_t id) const {
    // The binary search needs ascending ids: CreateEntry appends growing ones and RemoveRetired
    // erases without reordering. The result points into the vector, so do not keep it across a
    // call that may create or remove entries.
    const auto it = std::lower_bound(entries.begin(), entries.end(), id,
                                     [](const Entry& e, uint64_t value) { return e.id < value; });
    return it != entries.end() && it->id == id ? &*it : nullptr;
}

PhysicsSystem::Entry& PhysicsSystem::CreateEntry(SceneObject& object, PhysicsBody* rigid) {
    const BodyTransform pose = PoseOf(object);
    BodyDef def;
    def.type = BodyType::Static;
    def.position = pose.position;
    def.angle = pose.angle;
    // Must be the same number as entry.id below, since Find resolves the user ids that the world
    // reports.
    def.userId = nextId;
    if (rigid) {
        def.type = rigid->type;
        def.gravityScale = rigid->gravityScale;
        def.linearDamping = rigid->linearDamping;
        def.fixedRotation = rigid->fixedRotation;
    }
    Entry entry;
    entry.id = nextId++;
    entry.object = Ref<SceneObject>(object);
    entry.rigid = Ref<PhysicsBody>(rigid);
    entry.implicit = rigid == nullptr;
    entry.body = world->CreateBody(def);
    if (rigid) entry.settings = SettingsOf(*rigid);
    // Both poses start equal to where the body is made, so the first PushPoses acts only if code
    // has moved the object since.
    entry.objectPose = entry.bodyPose = pose;
    entries.push_back(std::move(entry));
    return entries.back();
}

void PhysicsSystem::Attach(PhysicsBody& body) {
    if (body.bodyId != 0) return;
    SceneObject& object = body.Owner();
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* other = dynamic_cast<const PhysicsBody*>(&object.ComponentAt(i));
        assert((!other || other == &body || other->bodyId == 0) && "an object has at most one PhysicsBody in use");
        (void)other;
    }
    const Entry& entry = CreateEntry(object, &body);
    const uint64_t id = entry.id;
    body.bodyId = id;
    body.handle = entry.body;
    // Brings back the velocity saved by Detach or set while out of the world; the world ignores it
    // for a static body.
    world->SetLinearVelocity(body.handle, body.velocity);
    // Colliders already in the world sit on the object's own static body; they move onto this one.
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* collider = dynamic_cast<Collider*>(&object.ComponentAt(i));
        // A collider skipped here can still attach itself from its own OnEnable, where it finds
        // this body through bodyId.
        if (!collider || !TakesPart(*collider)) continue;
        // When the last collider leaves the shared static body, this call also retires that body,
        // so its old contacts end while the new body begins its own.
        Detach(*collider);
        AddShape(*Find(id), *collider);
    }
}

void PhysicsSystem::Detach(PhysicsBody& body) {
    if (body.bodyId == 0) return;
    Entry* entry = Find(body.bodyId);
    // Has to be read before the handle is cleared; the next Attach hands it to the new body.
    if (world->IsValid(body.handle)) body.velocity = world->GetLinearVelocity(body.handle);
    // Cleared before the colliders attach again below. Otherwise Attach would find this retired
    // entry through bodyId for each of them and give every collider a separate static body instead
    // of a shared one.
    body.bodyId = 0;
    body.handle = {};
    if (!entry) return;
    // A copy, because Retire clears the entry's own list and the Attach calls below may move the
    // entry.
    const std::vector<Ref<Collider>> colliders = entry->colliders;
    Retire(*entry);
    // Colliders still taking part (only the body went) keep working on a static body of their own.
    for (const Ref<Collider>& ref : colliders)
        if (Collider* collider = ref.Get(); collider && TakesPart(*collider)) Attach(*collider);
}

void PhysicsSystem::Rebuild(PhysicsBody& body) {
    Entry* entry = Find(body.bodyId);
    assert(entry && "rebuilding a body that is not in the world");
    body.velocity = world->GetLinearVelocity(body.handle);
    // Retire resets the bodyId of each listed collider, so Attach can put them straight onto the
    // new body with no static body in between. The body's own bodyId must be cleared as well, or
    // Attach returns at its first line.
    Retire(*entry);
    body.bodyId = 0;
    body.handle = {};
    Attach(body);  // takes every collider of the object that is taking part
}

void PhysicsSystem::Attach(Collider& collider) {
    if (collider.bodyId != 0) return;
    SceneObject& object = collider.Owner();
    uint64_t target = 0;
    // A PhysicsBody in the world takes precedence over a sibling collider's body, so this search
    // runs first and the next one only when it finds nothing.
    for (size_t i = 0; i < object.ComponentCount() && target == 0; ++i)
        if (const auto* body = dynamic_cast<const PhysicsBody*>(&object.ComponentAt(i))) target = body->bodyId;
    // Without a body of its own the object's colliders share one static body.
    for (size_t i = 0; i < object.ComponentCount() && target == 0; ++i)
        if (const auto* other = dynamic_cast<const Collider*>(&object.ComponentAt(i)); other && other != &collider)
            target = other->bodyId;
    Entry* entry = target != 0 ? Find(target) : nullptr;
    // A retired entry's body is disabled and due for destruction, so a collider must not join it
    // and gets a fresh static body.
    if (!entry || entry->retired) entry = &CreateEntry(object, nullptr);
    AddShape(*entry, collider);
}

void PhysicsSystem::Detach(Collider& collider) {
    if (collider.bodyId == 0) return;
    Entry* entry = Find(collider.bodyId);
    world->RemoveCollider(collider.handle);
    collider.bodyId = 0;
    collider.handle = {};
    collider.built = {};
    if (!entry) return;
    auto& list = entry->colliders;
    // Empty Refs are dropped along with this collider, so they cannot keep an otherwise unused
    // static body in the world.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Ref<Collider>& ref) { return !ref || ref.Get() == &collider; }),
               list.end());
    // The shared static body exists only for its colliders; a PhysicsBody's body stays in the
    // world even with none.
    if (entry->implicit && list.empty()) Retire(*entry);
}

void PhysicsSystem::AddShape(Entry& entry, Collider& collider) {
    collider.built = collider.ShapeFor(ScaleOf(collider.Owner()));
    collider.handle = BuildShape(*world, entry.body, collider.built);
    // Set even when the shape has kind None. The collider then counts as attached but not as being
    // in the world, which is why IsInWorld tests both bodyId and built.
    collider.bodyId = entry.id;
    entry.colliders.emplace_back(collider);
}

void PhysicsSystem::Retire(Entry& entry) {
    if (entry.retired) return;
    entry.retired = true;
    entry.retiredAtStep = stepCount;
    // Disabled rather than destroyed, so the next step reports its contacts as exits.
    world->SetEnabled(entry.body, false);
    for (const Ref<Collider>& ref : entry.colliders)
        if (Collider* collider = ref.Get()) {
            collider->bodyId = 0;
            collider->handle = {};
            collider->built = {};
        }
    // The fixtures themselves stay on the disabled body until DestroyBody. Only the links are cut,
    // so the colliders can join another body before this one is gone.
    entry.colliders.clear();
}

void PhysicsSystem::RemoveRetired() {
    // Kept one step after retiring, so that step could report the exits.
    auto due = [this](const Entry& e) { return e.retired && e.retiredAtStep < stepCount; };
    bool any = false;
    for (const Entry& e : entries)
        if (due(e)) {
            // DestroyBody forgets the body's remaining pairs without an exit, so held enters
            // naming this id are erased here too; no later exit would clear them.
            world->DestroyBody(e.body);
            any = true;
            if (!heldEnters.empty())
                heldEnters.erase(std::remove_if(heldEnters.begin(), heldEnters.end(),
                                                [&](const PairKey& k) { return k.first == e.id || k.second == e.id; }),
                                 heldEnters.end());
        }
    if (any) entries.erase(std::remove_if(entries.begin(), entries.end(), due), entries.end());
}

// ---- the step ----

void PhysicsSystem::PushPoses() {
    // Indices, not references: a rebuild appends an entry.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].retired) continue;
        SceneObject* object = entries[i].object.Get();
        if (!object) {
            Retire(entries[i]);
            continue;
        }
        if (IsGone(*object)) {
            // Disabled but not retired: its colliders stay attached until their own hooks detach
            // them, while the body already takes no part in this step.
            world->SetEnabled(entries[i].body, false);
            continue;
        }
        if (!entries[i].implicit) {
            PhysicsBody* body = entries[i].rigid.Get();
            if (!body) {
                Retire(entries[i]);
                continue;
            }
            if (SettingsOf(*body) != entries[i].settings) {
                Rebuild(*body);  // the new entry comes later in this loop
                continue;
            }
        }
        Entry& entry = entries[i];
        const BodyTransform pose = PoseOf(*object);
        if (pose != entry.objectPose) {
            if (entry.stepped) {
                world->MoveTo(entry.body, pose.position, pose.angle);
            } else {
                // Placed after creation, before it ever moved: no sweep from where it was made.
                world->SetPosition(entry.body, pose.position);
                world->SetAngle(entry.body, pose.angle);
            }
            // bodyPose is set to the target ahead of the step, so a body that lands exactly there
            // is not written back to the object by PullPoses.
            entry.objectPose = entry.bodyPose = pose;
        }
        const Vec2 scale = ScaleOf(*object);
        for (const Ref<Collider>& ref : entry.colliders) {
            Collider* collider = ref.Get();
            if (!collider) continue;
            // Comparing whole shapes catches field and scale changes alike. A circle of radius 0.5
            // whose object grows from scale 1 to 2 now asks for radius 1, differs from built and
            // gets a new fixture.
            const ColliderShape shape = collider->ShapeFor(scale);
            if (shape == collider->built) continue;
            world->RemoveCollider(collider->handle);
            collider->built = shape;
            collider->handle = BuildShape(*world, entry.body, shape);
        }
    }
}

void PhysicsSystem::PullPoses() {
    for (Entry& entry : entries) {
        // Set before the filters below, so static bodies count as stepped too and their later
        // moves go through MoveTo.
        entry.stepped = true;
        if (entry.retired || entry.implicit || world->GetType(entry.body) == BodyType::Static) continue;
        SceneObject* object = entry.object.Get();
        if (!object || IsGone(*object)) continue;
        const BodyTransform pose = world->GetTransform(entry.body);
        // A body at rest leaves its object's transform untouched.
        if (pose == entry.bodyPose) continue;
        Transform& transform = object->GetTransform();
        transform.SetPosition({pose.position.x, pose.position.y, transform.Position().z});
        transform.SetRotation(pose.angle);
        entry.bodyPose = pose;
        // Read back rather than assumed, so rounding through parents never looks like a move by code.
        entry.objectPose = PoseOf(*object);
    }
}

// ---- trigger notifications ----

bool PhysicsSystem::TakesPart(const Component& component) {
    return component.enabledCalled && component.IsActiveAndEnabled();
}

bool PhysicsSystem::AllStarted(const SceneObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        // Components not taking part are passed over, so a disabled one does not hold back the
        // object's enters.
        if (TakesPart(component) && !component.started) return false;
    }
    return true;
}

bool PhysicsSystem::Ready(uint64_t id) {
    Entry* entry = Find(id);
    if (!entry) return false;
    if (!entry->ready) {
        const SceneObject* object = entry->object.Get();
        entry->ready = object && AllStarted(*object);
    }
    return entry->ready;
}

void PhysicsSystem::DispatchTriggers() {
    // The world's lists change only in Step, so handlers cannot disturb these spans.
    const auto enters = world->TriggerEnters();
    const auto stays = world->TriggerStays();
    const auto exits = world->TriggerExits();
    if (enters.empty() && stays.empty() && exits.empty()) return;

    auto held = [this](const PairKey& key) { return std::find(heldEnters.begin(), heldEnters.end(), key); };

    for (const TriggerPair& pair : exits) {
        if (auto it = held(KeyOf(pair)); it != heldEnters.end()) {
            heldEnters.erase(it);  // its enter was never sent, so neither is its exit
            continue;
        }
        Notify(pair, Contact::Exit);
    }

    // An enter that could not go out yet stays held, so its exit is not sent either.
    enteredKeys.clear();
    for (const TriggerPair& pair : enters) {
        enteredKeys.push_back(KeyOf(pair));
        // Notify can also fail here, for instance when an earlier handler has just disabled one of
        // the bodies. The pair is then held like an unready one, and the exit in a later step is
        // swallowed with it.
        if (!Ready(pair.triggerUserId) || !Ready(pair.otherUserId) || !Notify(pair, Contact::Enter))
            heldEnters.push_back(KeyOf(pair));
    }
    std::sort(enteredKeys.begin(), enteredKeys.end());

    for (const TriggerPair& pair : stays) {
        const PairKey key = KeyOf(pair);
        // The world lists a new pair under stays as well as enters. Without this skip it would get
        // Enter and Stay in one step.
        if (std::binary_search(enteredKeys.begin(), enteredKeys.end(), key)) continue;
        // A held pair gets its delayed Enter in place of a Stay. If it began in step 3 and both
        // sides are ready by step 5, Enter goes out in step 5 and Stay from step 6 on.
        if (auto it = held(key); it != heldEnters.end()) {
            if (Ready(pair.triggerUserId) && Ready(pair.otherUserId) && Notify(pair, Contact::Enter))
                heldEnters.erase(it);  // handlers cannot reach this list
            continue;
        }
        Notify(pair, Contact::Stay);
    }
}

bool PhysicsSystem::Notify(const TriggerPair& pair, Contact contact) {
    const Entry* a = Find(pair.triggerUserId);
    const Entry* b = Find(pair.otherUserId);
    if (!a || !b) return false;
    // A body that left the world since the step (a handler disabled or deactivated it) is no
    // longer in contact; exits are exactly about such bodies.
    if (contact != Contact::Exit && (!world->IsEnabled(a->body) || !world->IsEnabled(b->body))) return false;
    // Copies: handlers may add entries, which moves them.
    const Ref<SceneObject> first = a->object, second = b->object;
    SceneObject* objectA = first.Get();
    SceneObject* objectB = second.Get();
    if (!objectA || !objectB || IsGone(*objectA) || IsGone(*objectB)) return false;
    Send(*objectA, second, contact);
    // Resolved again, because a handler on the first object may have destroyed the second.
    if (SceneObject* o = second.Get()) Send(*o, first, contact);
    // True even if the second object vanished meanwhile: the first side was sent its Enter, so the
    // contact must not be held and lose its Exit.
    return true;
}

void PhysicsSystem::Send(SceneObject& object, const Ref<SceneObject>& other, Contact contact) {
    // A snapshot: handlers may add components to this object.
    listeners.clear();
    for (size_t i = 0; i < object.ComponentCount(); ++i) listeners.emplace_back(object.ComponentAt(i));
    for (const Ref<Component>& ref : listeners) {
        Component* component = ref.Get();
        // Tested just before each call, since an earlier handler may have disabled or removed this
        // component.
        if (!component || !component->started || !component->IsActiveAndEnabled()) continue;
        SceneObject* target = other.Get();
        if (!target) return;
        switch (contact) {
            case Contact::Enter: component->OnTriggerEnter(*target); break;
            case Contact::Stay: component->OnTriggerStay(*target); break;
            case Contact::Exit: component->OnTriggerExit(*target); break;
        }
    }
}

// ---- queries ----

SceneObject* PhysicsSystem::ObjectAt(Vec2 point) const {
    SceneObject* best = nullptr;
    int bestOrder = 0;
    // Newest first, so the first of equal sorting orders is the newest.
    world->QueryPoint(point, pointHits);
    for (const uint64_t id : pointHits) {
        const Entry* entry = Find(id);
        if (!entry || entry->retired) continue;
        SceneObject* object = entry->object.Get();
        // An object marked for destruction keeps its enabled body until the next PushPoses, so the
        // world can still report it here.
        if (!object || IsGone(*object) || !object->ActiveInHierarchy()) continue;
        const int order = SortingOrderOf(*object);
        if (!best || order > bestOrder) {
            best = object;
            bestOrder = order;
        }
    }
    return best;
}

SceneObject* PhysicsSystem::ObjectOf(uint64_t userId) const {
    // Retired entries still answer until RemoveRetired drops them.
    const Entry* entry = Find(userId);
    return entry ? entry->object.Get() : nullptr;
}

}  // namespace engine
