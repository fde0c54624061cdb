/*
 * Wraps one Box2D world behind slot handles and keeps its own record of which bodies touch through
 * a trigger. Bodies and colliders live in reusable slots; each Box2D object carries its slot index
 * as user data, so a query result leads back to the slot. Step() turns queued moves into
 * velocities or teleports, runs the simulation, puts borrowed velocities back and then compares
 * this step's trigger overlaps with the last step's to fill the enter, stay and exit lists.
 * Destroying a body or collider raises its slot's generation, which is what makes old handles
 * stale.
 */
#include "platform/physics/physics_world.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

constexpr float DEG_TO_RAD = b2_pi / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / b2_pi;
constexpr int32 VELOCITY_ITERATIONS = 8;
constexpr int32 POSITION_ITERATIONS = 3;
// Box2D clamps a body's motion per step to b2_maxTranslation and b2_maxRotation; a MoveTo beyond a
// safe share of that could not arrive in one step by velocity, so it teleports.
constexpr float MAX_VELOCITY_MOVE = 0.9f * b2_maxTranslation;
constexpr float MAX_VELOCITY_TURN = 0.9f * b2_maxRotation;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: return b2_dynamicBody;
    }
    // Reached only by a value outside the enumerators; it becomes a static body.
    return b2_staticBody;
}

BodyType FromB2(b2BodyType type) {
    switch (type) {
        case b2_staticBody: return BodyType::Static;
        case b2_kinematicBody: return BodyType::Kinematic;
        case b2_dynamicBody: return BodyType::Dynamic;
    }
    return BodyType::Static;
}

// Box2D offers no const access to user data, though reading it changes nothing.
uint32_t SlotOf(const b2Body* body) { return static_cast<uint32_t>(const_cast<b2Body*>(body)->GetUserData().pointer); }
uint32_t SlotOf(const b2Fixture* fixture) {
    return static_cast<uint32_t>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Child 0 is the whole shape for boxes and circles. The proxy points into the shape rather than
// copying it, so the shape must outlive the distance call.
void SetProxy(b2DistanceProxy& proxy, const b2Shape* shape) {
    proxy.Set(shape, 0);
    // Box2D pads polygons with a thin collision skin; overlaps should match the drawn size exactly.
    if (shape->GetType() == b2Shape::e_polygon) proxy.m_radius = 0;
}

/// True when the two shapes overlap or touch at the given transforms.
bool ShapesOverlap(const b2Shape* a, const b2Transform& xfA, const b2Shape* b, const b2Transform& xfB) {
    // Circles are most triggers; they need no iterative distance search.
    if (a->GetType() == b2Shape::e_circle && b->GetType() == b2Shape::e_circle) {
        const auto* ca = static_cast<const b2CircleShape*>(a);
        const auto* cb = static_cast<const b2CircleShape*>(b);
        const b2Vec2 d = b2Mul(xfB, cb->m_p) - b2Mul(xfA, ca->m_p);
        const float reach = ca->m_radius + cb->m_radius;
        // Squared lengths avoid a square root, and equality counts as touching: two circles of
        // radius 0.5 with centres exactly 1 apart overlap (1 <= 1).
        return b2Dot(d, d) <= reach * reach;
    }
    b2DistanceInput input;
    SetProxy(input.proxyA, a);
    SetProxy(input.proxyB, b);
    input.transformA = xfA;
    input.transformB = xfB;
    // Subtracts the proxy radii from the result. A circle is a point plus its radius, so without
    // this only its centre would be tested; boxes contribute 0 after SetProxy.
    input.useRadii = true;
    b2SimplexCache cache;
    // Box2D reads the cache as a starting guess, so an empty one has to be marked as such before
    // the first call.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // Overlapping shapes give a distance of 0; the small tolerance lets shapes that just touch
    // count despite rounding.
    return output.distance < 10.0f * b2_epsilon;
}

// Gives the same key for either order of the two slots: (7, 3) and (3, 7) both become 3 in the
// high half and 7 in the low half. The cast comes before the shift because shifting a 32-bit value
// by 32 is undefined.
uint64_t PairKey(uint32_t a, uint32_t b) {
    const uint32_t lo = std::min(a, b), hi = std::max(a, b);
    return (static_cast<uint64_t>(lo) << 32) | hi;
}

}  // namespace

// Trigger overlaps are found by our own queries after each step, so Box2D never needs to build
// (and narrow-phase every step) a contact that involves a sensor.
class PhysicsWorld::ContactFilter final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return false;
        // Solid pairs still go through Box2D's usual category, mask and group rules.
        return b2ContactFilter::ShouldCollide(a, b);
    }
};

// Collects what one trigger collider overlaps. A body with several touching colliders is pushed
// once for each of them; UpdateTriggers reduces these to one record per pair. Returning true keeps
// the query going, while false would end it at the first candidate.
class PhysicsWorld::TriggerQuery final : public b2QueryCallback {
public:
    TriggerQuery(const b2Fixture* trigger, const b2AABB& box, std::vector<Overlap>& out)
        : trigger(trigger), triggerBody(trigger->GetBody()), box(box), out(out) {}

    bool ReportFixture(b2Fixture* fixture) override {
        const b2Body* other = fixture->GetBody();
        // Colliders on the trigger's own body are skipped, so a body never pairs with itself.
        if (other == triggerBody) return true;
        // The broad phase answers with padded boxes; most candidates fail on their exact box.
        b2AABB otherBox;
        fixture->GetShape()->ComputeAABB(&otherBox, other->GetTransform(), 0);
        if (!b2TestOverlap(box, otherBox)) return true;
        if (!ShapesOverlap(trigger->GetShape(), triggerBody->GetTransform(), fixture->GetShape(),
                           other->GetTransform()))
            return true;
        const uint32_t triggerSlot = SlotOf(triggerBody), otherSlot = SlotOf(other);
        out.push_back({PairKey(triggerSlot, otherSlot), triggerSlot, otherSlot});
        return true;
    }

private:
    const b2Fixture* trigger;
    const b2Body* triggerBody;
    b2AABB box;
    std::vector<Overlap>& out;
};

// Box2D keeps only a pointer to the filter, so the filter must outlive the world. The member order
// ensures it: contactFilter is declared first and therefore destroyed last.
PhysicsWorld::PhysicsWorld(Vec2 gravity)
    : contactFilter(std::make_unique<ContactFilter>()), world(std::make_unique<b2World>(ToB2(gravity))) {
    world->SetContactFilter(contactFilter.get());
}

// Defined here because the unique_ptr members need the complete ContactFilter and b2World types to
// delete them.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vec2 gravity) {
    world->SetGravity(ToB2(gravity));
    // A resting body would otherwise sleep through the change.
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

Vec2 PhysicsWorld::GetGravity() const { return FromB2(world->GetGravity()); }

// The order matters: queued moves must be velocities or new transforms before Box2D integrates,
// and triggers must be tested at the transforms the step ended with.
void PhysicsWorld::Step() {
    ApplyPendingMoves();
    world->Step(FIXED_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    RestoreVelocities();
    UpdateTriggers();
}

// Reuses a freed slot when there is one. Its generation was raised when the previous body was
// destroyed, so handles to that body do not reach the new one.
BodyHandle PhysicsWorld::CreateBody(const BodyDef& def) {
    uint32_t index;
    if (!freeBodies.empty()) {
        index = freeBodies.back();
        freeBodies.pop_back();
    } else {
        index = static_cast<uint32_t>(bodies.size());
        bodies.emplace_back();
    }
    b2BodyDef bodyDef;
    bodyDef.type = ToB2(def.type);
    bodyDef.position = ToB2(def.position);
    bodyDef.angle = def.angle * DEG_TO_RAD;
    bodyDef.gravityScale = def.gravityScale;
    bodyDef.linearDamping = def.linearDamping;
    bodyDef.fixedRotation = def.fixedRotation;
    bodyDef.userData.pointer = index;

    // Taken only after the vector may have grown, since growth moves the slots and would leave the
    // reference dangling.
    BodySlot& slot = bodies[index];
    slot.body = world->CreateBody(&bodyDef);
    slot.userId = def.userId;
    // Keeps counting across reused slots, so creation order stays right where the slot index would
    // not show it.
    slot.sequence = nextSequence++;
    slot.movePending = false;
    return {index, slot.generation};
}

void PhysicsWorld::DestroyBody(BodyHandle handle) {
    b2Body* body = Find(handle);
    if (!body) return;
    // Box2D deletes the fixtures together with the body, so their slots are released first, while
    // the list can still be walked. FreeCollider leaves the fixture list itself alone.
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        FreeCollider(SlotOf(fixture));
    // Forget its pairs now so the next step reports neither stays nor exits for it.
    const uint32_t index = handle.index;
    // A record left behind would also be taken for a pair of whichever body reuses this slot.
    // Removal keeps the remaining records in key order, which the merge in UpdateTriggers relies
    // on.
    overlaps.erase(std::remove_if(overlaps.begin(), overlaps.end(),
                                  [index](const Overlap& o) { return o.triggerBody == index || o.otherBody == index; }),
                   overlaps.end());
    world->DestroyBody(body);
    BodySlot& slot = bodies[index];
    slot.body = nullptr;
    slot.movePending = false;
    // Makes each outstanding handle stale, including one still waiting in pendingMoves, which
    // ApplyPendingMoves then skips.
    ++slot.generation;
    freeBodies.push_back(index);
}

bool PhysicsWorld::IsValid(BodyHandle body) const { return Find(body) != nullptr; }

BodyType PhysicsWorld::GetType(BodyHandle handle) const {
    const b2Body* body = Find(handle);
    return body ? FromB2(body->GetType()) : BodyType::Static;
}

uint64_t PhysicsWorld::GetUserId(BodyHandle handle) const { return Find(handle) ? bodies[handle.index].userId : 0; }

void PhysicsWorld::SetEnabled(BodyHandle handle, bool enabled) {
    // Disabling takes the body's fixtures out of the broad phase, so neither trigger nor point
    // queries find them; UpdateTriggers separately skips triggers on a disabled body.
    if (b2Body* body = Find(handle)) body->SetEnabled(enabled);
}

bool PhysicsWorld::IsEnabled(BodyHandle handle) const {
    const b2Body* body = Find(handle);
    return body && body->IsEnabled();
}

void PhysicsWorld::SetLinearVelocity(BodyHandle handle, Vec2 velocity) {
    b2Body* body = Find(handle);
    if (!body || body->GetType() == b2_staticBody) return;
    body->SetLinearVelocity(ToB2(velocity));
    // Box2D wakes a body by itself only for a non-zero velocity; this covers zero as well.
    body->SetAwake(true);
}

Vec2 PhysicsWorld::GetLinearVelocity(BodyHandle handle) const {
    const b2Body* body = Find(handle);
    return body ? FromB2(body->GetLinearVelocity()) : Vec2{};
}

void PhysicsWorld::SetPosition(BodyHandle handle, Vec2 position) {
    b2Body* body = Find(handle);
    if (!body) return;
    // Changes the position at once and leaves angle and velocity alone. A MoveTo already queued is
    // not cancelled and still applies at the next step.
    body->SetTransform(ToB2(position), body->GetAngle());
    body->SetAwake(true);
}

Vec2 PhysicsWorld::GetPosition(BodyHandle handle) const {
    const b2Body* body = Find(handle);
    return body ? FromB2(body->GetPosition()) : Vec2{};
}

void PhysicsWorld::SetAngle(BodyHandle handle, float degrees) {
    b2Body* body = Find(handle);
    if (!body) return;
    body->SetTransform(body->GetPosition(), degrees * DEG_TO_RAD);
    body->SetAwake(true);
}

float PhysicsWorld::GetAngle(BodyHandle handle) const {
    const b2Body* body = Find(handle);
    return body ? body->GetAngle() * RAD_TO_DEG : 0.0f;
}

void PhysicsWorld::MoveTo(BodyHandle handle, Vec2 position, float angle) {
    if (!Find(handle)) return;
    BodySlot& slot = bodies[handle.index];
    // A body is queued once, however often it is moved before the step; later calls only overwrite
    // the target below. The flag is cleared when the move is applied or the body destroyed.
    if (!slot.movePending) pendingMoves.push_back(handle);
    slot.movePending = true;
    slot.moveTarget = position;
    slot.moveAngle = angle;
}

BodyTransform PhysicsWorld::GetTransform(BodyHandle handle) const {
    const b2Body* body = Find(handle);
    if (!body) return {};
    return {FromB2(body->GetPosition()), body->GetAngle() * RAD_TO_DEG};
}

bool PhysicsWorld::IsAwake(BodyHandle handle) const {
    const b2Body* body = Find(handle);
    return body && body->IsAwake();
}

ColliderHandle PhysicsWorld::AddBox(BodyHandle body, const BoxColliderDef& def) {
    assert(def.size.x > 0 && def.size.y > 0 && "a box collider needs a positive size");
    b2PolygonShape shape;
    // SetAsBox takes half extents, so a size of 2 by 1 is passed as 1 and 0.5.
    shape.SetAsBox(def.size.x * 0.5f, def.size.y * 0.5f, ToB2(def.offset), def.angle * DEG_TO_RAD);
    b2FixtureDef fixtureDef;
    // Pointing at a local shape is fine because CreateFixture clones it.
    fixtureDef.shape = &shape;
    fixtureDef.isSensor = def.isTrigger;
    fixtureDef.friction = def.friction;
    fixtureDef.restitution = def.restitution;
    fixtureDef.density = def.density;
    return AddCollider(body, fixtureDef);
}

ColliderHandle PhysicsWorld::AddCircle(BodyHandle body, const CircleColliderDef& def) {
    assert(def.radius > 0 && "a circle collider needs a positive radius");
    b2CircleShape shape;
    shape.m_radius = def.radius;
    shape.m_p = ToB2(def.offset);
    b2FixtureDef fixtureDef;
    fixtureDef.shape = &shape;
    fixtureDef.isSensor = def.isTrigger;
    fixtureDef.friction = def.friction;
    fixtureDef.restitution = def.restitution;
    fixtureDef.density = def.density;
    return AddCollider(body, fixtureDef);
}

// Shared end of AddBox and AddCircle: claims a slot, creates the fixture and lists it if it is a
// trigger. On a stale body it returns a default handle, whose index is beyond the slots and so is
// not valid.
ColliderHandle PhysicsWorld::AddCollider(BodyHandle handle, const b2FixtureDef& def) {
    b2Body* body = Find(handle);
    if (!body) return {};
    uint32_t index;
    if (!freeColliders.empty()) {
        index = freeColliders.back();
        freeColliders.pop_back();
    } else {
        index = static_cast<uint32_t>(colliders.size());
        colliders.emplace_back();
    }
    b2FixtureDef fixtureDef = def;
    fixtureDef.userData.pointer = index;
    // A trigger is a detector, not part of the object's bulk: it must not change how the body moves.
    if (def.isSensor) fixtureDef.density = 0;

    ColliderSlot& slot = colliders[index];
    slot.fixture = body->CreateFixture(&fixtureDef);
    slot.body = handle.index;
    slot.triggerListIndex = NOT_TRIGGER;
    if (def.isSensor) {
        // The slot remembers its place in the dense trigger list, so FreeCollider can remove it
        // without a search.
        slot.triggerListIndex = static_cast<uint32_t>(triggerColliders.size());
        triggerColliders.push_back(index);
    }
    return {index, slot.generation};
}

void PhysicsWorld::RemoveCollider(ColliderHandle handle) {
    if (!IsValid(handle)) return;
    b2Fixture* fixture = colliders[handle.index].fixture;
    b2Body* body = fixture->GetBody();
    // Clears the slot's fixture pointer, hence the copy taken above. The overlap records stay, so
    // the next step can report an exit for a pair that no longer touches.
    FreeCollider(handle.index);
    body->DestroyFixture(fixture);
}

bool PhysicsWorld::IsValid(ColliderHandle handle) const {
    return handle.index < colliders.size() && colliders[handle.index].fixture &&
           colliders[handle.index].generation == handle.generation;
}

// Releases the slot only; destroying the fixture is left to the caller.
void PhysicsWorld::FreeCollider(uint32_t index) {
    ColliderSlot& slot = colliders[index];
    if (slot.triggerListIndex != NOT_TRIGGER) {
        // Fills the gap with the last entry: freeing slot 4 from [4, 9, 2] leaves [2, 9], and slot
        // 2 now records place 0. If the freed slot is itself last, it is written over itself and
        // then popped, so its own index may be reset only afterwards.
        const uint32_t moved = triggerColliders.back();
        triggerColliders[slot.triggerListIndex] = moved;
        colliders[moved].triggerListIndex = slot.triggerListIndex;
        triggerColliders.pop_back();
    }
    slot.fixture = nullptr;
    slot.triggerListIndex = NOT_TRIGGER;
    ++slot.generation;
    freeColliders.push_back(index);
}

std::vector<uint64_t> PhysicsWorld::QueryPoint(Vec2 point) const {
    std::vector<uint64_t> result;
    QueryPoint(point, result);
    return result;
}

// Uses the shared pointHits scratch even though it is const, so two calls must not run at the same
// time.
void PhysicsWorld::QueryPoint(Vec2 point, std::vector<uint64_t>& out) const {
    class PointQuery final : public b2QueryCallback {
    public:
        PointQuery(b2Vec2 point, const std::vector<BodySlot>& bodies, std::vector<PointHit>& hits)
            : point(point), bodies(bodies), hits(hits) {}
        bool ReportFixture(b2Fixture* fixture) override {
            // The broad phase works with padded boxes, so each candidate is tested against its
            // real shape.
            if (fixture->TestPoint(point)) {
                const BodySlot& slot = bodies[SlotOf(fixture->GetBody())];
                hits.push_back({slot.sequence, slot.userId});
            }
            return true;
        }

    private:
        b2Vec2 point;
        const std::vector<BodySlot>& bodies;
        std::vector<PointHit>& hits;
    };

    pointHits.clear();
    out.clear();
    PointQuery query(ToB2(point), bodies, pointHits);
    b2AABB box;
    box.lowerBound = ToB2(point);
    box.upperBound = ToB2(point);
    world->QueryAABB(&query, box);

    // Newest first also puts the hits of one body next to each other, so comparing neighbours
    // removes repeats: sequences 7, 4, 7 sort to 7, 7, 4 and give two ids. Sequences are compared
    // because nothing here makes user ids unique.
    std::sort(pointHits.begin(), pointHits.end(),
              [](const PointHit& a, const PointHit& b) { return a.sequence > b.sequence; });
    for (size_t i = 0; i < pointHits.size(); ++i)
        if (i == 0 || pointHits[i].sequence != pointHits[i - 1].sequence) out.push_back(pointHits[i].userId);
}

// Gate for the calls that take a body handle: returns nullptr for an index out of range, an older
// generation or an empty slot.
b2Body* PhysicsWorld::Find(BodyHandle handle) const {
    if (handle.index >= bodies.size()) return nullptr;
    const BodySlot& slot = bodies[handle.index];
    return slot.generation == handle.generation ? slot.body : nullptr;
}

void PhysicsWorld::ApplyPendingMoves() {
    velocityRestores.clear();
    for (const BodyHandle handle : pendingMoves) {
        b2Body* body = Find(handle);
        // The body was destroyed after the move was queued. Its slot may already hold a new body,
        // whose own pending flag must be left alone.
        if (!body) continue;
        BodySlot& slot = bodies[handle.index];
        slot.movePending = false;
        const b2Vec2 target = ToB2(slot.moveTarget);
        const float targetAngle = slot.moveAngle * DEG_TO_RAD;
        if (body->GetType() == b2_kinematicBody) {
            const b2Vec2 delta = target - body->GetPosition();
            // Angles are not wrapped, so going from 350 to 10 degrees is a turn of -340, not 20;
            // that is over the limit and teleports.
            const float turn = targetAngle - body->GetAngle();
            if (delta.Length() <= MAX_VELOCITY_MOVE && std::fabs(turn) <= MAX_VELOCITY_TURN) {
                // Saves the body's own velocity before it is replaced, for RestoreVelocities to
                // put back after the step.
                velocityRestores.push_back(
                    {handle.index, FromB2(body->GetLinearVelocity()), body->GetAngularVelocity()});
                // The velocity that covers the distance in exactly one step: 0.1 units in 0.02
                // seconds is 5 units per second.
                body->SetLinearVelocity((1.0f / FIXED_STEP) * delta);
                body->SetAngularVelocity(turn / FIXED_STEP);
                body->SetAwake(true);
                continue;
            }
        }
        // Static and dynamic bodies, and kinematic ones with too far to go, are placed directly.
        // SetTransform does not wake a body, so that is done separately.
        body->SetTransform(target, targetAngle);
        body->SetAwake(true);
    }
    pendingMoves.clear();
}

// Without this a kinematic body would keep travelling at the borrowed velocity on later steps. The
// slots are used without a generation check because Step() destroys no body between saving and
// restoring.
void PhysicsWorld::RestoreVelocities() {
    for (const VelocityRestore& restore : velocityRestores) {
        b2Body* body = bodies[restore.body].body;
        body->SetLinearVelocity(ToB2(restore.velocity));
        body->SetAngularVelocity(restore.angularVelocity);
    }
    velocityRestores.clear();
}

// Rebuilds the overlap set from scratch, sorts it by pair and merges it with the previous step's
// set: a key only in the new set is an enter, a key only in the old one an exit.
void PhysicsWorld::UpdateTriggers() {
    currentOverlaps.clear();
    for (const uint32_t index : triggerColliders) {
        const b2Fixture* trigger = colliders[index].fixture;
        const b2Body* body = trigger->GetBody();
        if (!body->IsEnabled()) continue;
        b2AABB box;
        trigger->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
        TriggerQuery query(trigger, box, currentOverlaps);
        world->QueryAABB(&query, box);
    }
    std::sort(currentOverlaps.begin(), currentOverlaps.end(), [](const Overlap& a, const Overlap& b) {
        // Ties are ordered by trigger slot, so when both bodies have a touching trigger, a new
        // pair gives the role to the lower slot regardless of query order.
        return a.key != b.key ? a.key < b.key : a.triggerBody < b.triggerBody;
    });

    enters.clear();
    stays.clear();
    exits.clear();
    // Walk both key-sorted sets together, compacting the new one to a record per pair in place
    // (the write position never passes the read position), then keep it for the next step.
    size_t before = 0;
    std::vector<Overlap>& next = currentOverlaps;
    size_t write = 0;
    // Handles one group of equal keys per turn. With old keys A, C and new keys A, A, B: A is
    // found in both and stays, B enters, and C is left over after the loop and exits.
    for (size_t i = 0; i < next.size();) {
        const uint64_t key = next[i].key;
        size_t groupEnd = i + 1;
        while (groupEnd < next.size() && next[groupEnd].key == key) ++groupEnd;
        while (before < overlaps.size() && overlaps[before].key < key) exits.push_back(MakePair(overlaps[before++]));
        Overlap chosen = next[i];
        if (before < overlaps.size() && overlaps[before].key == key) {
            // Keep the trigger role the pair already had while that trigger still touches.
            for (size_t j = i; j < groupEnd; ++j)
                if (next[j].triggerBody == overlaps[before].triggerBody) chosen = next[j];
            ++before;
        } else {
            enters.push_back(MakePair(chosen));
        }
        // Pairs that just entered are listed here too.
        stays.push_back(MakePair(chosen));
        next[write++] = chosen;
        i = groupEnd;
    }
    while (before < overlaps.size()) exits.push_back(MakePair(overlaps[before++]));
    // Drops the leftover records behind the compacted ones, so the kept set has one record per
    // pair, still in key order.
    next.resize(write);
    // Swapping keeps both buffers' memory for the next step.
    overlaps.swap(next);
}

// Reads the current generations, which fit exits too: DestroyBody removes a body's records, so
// both slots of a stored overlap still hold the bodies that touched.
TriggerPair PhysicsWorld::MakePair(const Overlap& overlap) const {
    const BodySlot& trigger = bodies[overlap.triggerBody];
    const BodySlot& other = bodies[overlap.otherBody];
    return {
        trigger.userId, other.userId, {overlap.triggerBody, trigger.generation}, {overlap.otherBody, other.generation}};
}

}  // namespace engine
