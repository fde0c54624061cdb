#pragma once
// Rigid bodies, colliders, trigger overlap reports and point queries over Box2D 2.4.
//
// Units: 1 world unit = 108 reference pixels; objects are 0.3-3 units. Angles are degrees,
// counter-clockwise. The caller steps the world once per fixed step (FIXED_STEP seconds).
//
// Bodies and colliders are reached by handles (slot index + generation). A handle whose body or
// collider is gone is stale: every call taking it is a harmless no-op and getters return defaults.
//
// Triggers do not use Box2D's sensor contacts, which are never created between two non-dynamic
// bodies and miss a sleeping body moved by its transform. Instead, after every Step() each trigger
// collider queries the broad phase at its body's current transform and tests the candidate shapes
// exactly. So every body-type combination reports (static, kinematic, dynamic, static with static;
// moved by velocity, by MoveTo or by SetPosition), triggers see other triggers, sleeping bodies keep
// reporting, and an object that jumps onto a zone reports the zone it lands on. A zone that an
// object passes over entirely within one step is not reported.
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/math.h"

class b2World;
class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

enum class BodyType : uint8_t { Static, Kinematic, Dynamic };

struct BodyHandle {
    uint32_t index = std::numeric_limits<uint32_t>::max();
    uint32_t generation = 0;
    constexpr bool operator==(const BodyHandle&) const = default;
};

struct ColliderHandle {
    uint32_t index = std::numeric_limits<uint32_t>::max();
    uint32_t generation = 0;
    constexpr bool operator==(const ColliderHandle&) const = default;
};

/// Friction and bounce of a collider unless set: things grip a little and do not bounce.
inline constexpr float DEFAULT_FRICTION = 0.4f;
inline constexpr float DEFAULT_RESTITUTION = 0.0f;
inline constexpr float DEFAULT_DENSITY = 1.0f;
inline constexpr Vec2 DEFAULT_GRAVITY = {0.0f, -9.81f};

struct BodyDef {
    BodyType type = BodyType::Dynamic;
    Vec2 position{};
    float angle = 0;  ///< degrees, counter-clockwise
    float gravityScale = 1;
    float linearDamping = 0;
    bool fixedRotation = false;
    uint64_t userId = 0;  ///< reported in trigger pairs and point queries
};

/// A trigger collider reports overlaps and never pushes anything; it adds no mass to its body.
struct BoxColliderDef {
    Vec2 size{1, 1};  ///< full width and height
    Vec2 offset{};    ///< centre in the body's frame
    float angle = 0;  ///< degrees, relative to the body
    bool isTrigger = false;
    float friction = DEFAULT_FRICTION;
    float restitution = DEFAULT_RESTITUTION;
    float density = DEFAULT_DENSITY;
};

struct CircleColliderDef {
    float radius = 0.5f;
    Vec2 offset{};
    bool isTrigger = false;
    float friction = DEFAULT_FRICTION;
    float restitution = DEFAULT_RESTITUTION;
    float density = DEFAULT_DENSITY;
};

struct BodyTransform {
    Vec2 position{};
    float angle = 0;  ///< degrees, counter-clockwise
    constexpr bool operator==(const BodyTransform&) const = default;
};

/// Two bodies whose colliders overlap, at least one of them through a trigger collider of
/// `triggerBody`. A pair of bodies is reported once per step however many colliders overlap; when
/// both bodies have a trigger touching the other, one of them is `triggerBody` and stays so for as
/// long as its trigger keeps touching.
struct TriggerPair {
    uint64_t triggerUserId = 0;
    uint64_t otherUserId = 0;
    BodyHandle triggerBody;
    BodyHandle otherBody;
    constexpr bool operator==(const TriggerPair&) const = default;
};

class PhysicsWorld {
public:
    static constexpr float FIXED_STEP = 0.02f;

    /// An empty world with the given gravity (units per second squared).
    explicit PhysicsWorld(Vec2 gravity = DEFAULT_GRAVITY);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Changes gravity for every body (scaled by each body's gravity scale).
    void SetGravity(Vec2 gravity);
    /// Current gravity.
    Vec2 GetGravity() const;

    /// Advances FIXED_STEP seconds: applies pending MoveTo targets, simulates, then rebuilds the
    /// trigger enter / stay / exit lists (invalidating spans taken from them).
    void Step();

    /// Creates a body with no colliders yet.
    BodyHandle CreateBody(const BodyDef& def);
    /// Destroys the body and its colliders. Its trigger pairs vanish without an exit report, and
    /// the handle becomes stale. Safe while walking the trigger lists (they are not touched).
    void DestroyBody(BodyHandle body);
    /// True while the body exists.
    bool IsValid(BodyHandle body) const;
    /// The body's type (Static for a stale handle).
    BodyType GetType(BodyHandle body) const;
    /// The user id given at creation (0 for a stale handle).
    uint64_t GetUserId(BodyHandle body) const;
    /// A disabled body neither collides nor overlaps; its pairs end with an exit on the next Step().
    void SetEnabled(BodyHandle body, bool enabled);
    /// False when disabled or stale.
    bool IsEnabled(BodyHandle body) const;

    /// Sets the velocity (units per second) and wakes the body; ignored for static bodies.
    void SetLinearVelocity(BodyHandle body, Vec2 velocity);
    /// Current velocity in units per second.
    Vec2 GetLinearVelocity(BodyHandle body) const;
    /// Teleports the body now and wakes it.
    void SetPosition(BodyHandle body, Vec2 position);
    /// Current position of the body's origin.
    Vec2 GetPosition(BodyHandle body) const;
    /// Turns the body now (degrees, counter-clockwise) and wakes it.
    void SetAngle(BodyHandle body, float degrees);
    /// Current angle in degrees, counter-clockwise, not wrapped.
    float GetAngle(BodyHandle body) const;
    /// For an object moved by its transform: the body is at `position`, `angle` (degrees) by the
    /// end of the next Step(); the last call before a step wins. A kinematic body gets the velocity
    /// that reaches the target in that step, so it pushes dynamic bodies properly, and then gets its
    /// own velocity back; a jump too far for one step (over 1.8 units or 81 degrees) teleports
    /// instead. Static and dynamic bodies are teleported at the start of the step and woken; a
    /// dynamic body keeps its velocity. Objects moved this way every step should be kinematic.
    void MoveTo(BodyHandle body, Vec2 position, float angle);
    /// Position and angle after the last step, for copying back onto the object.
    BodyTransform GetTransform(BodyHandle body) const;
    /// False while Box2D lets the body sleep (and for stale handles).
    bool IsAwake(BodyHandle body) const;

    /// Adds a box collider to the body; returns a stale handle when the body is stale.
    ColliderHandle AddBox(BodyHandle body, const BoxColliderDef& def);
    /// Adds a circle collider to the body; returns a stale handle when the body is stale.
    ColliderHandle AddCircle(BodyHandle body, const CircleColliderDef& def);
    /// Removes one collider; pairs it alone held end with an exit on the next Step().
    void RemoveCollider(ColliderHandle collider);
    /// True while the collider and its body exist.
    bool IsValid(ColliderHandle collider) const;

    // The three trigger lists change only in Step(), so bodies may be created, destroyed or moved
    // while walking them; a body destroyed since the step may still appear in them.

    /// Pairs that began overlapping during the last Step().
    std::span<const TriggerPair> TriggerEnters() const { return enters; }
    /// Every pair overlapping after the last Step(), including those that just entered.
    std::span<const TriggerPair> TriggerStays() const { return stays; }
    /// Pairs that stopped overlapping during the last Step() (both bodies still exist).
    std::span<const TriggerPair> TriggerExits() const { return exits; }

    /// User ids of the enabled bodies with a collider (solid or trigger) containing `point`, each
    /// body once, newest body first (physics has no depth; the caller orders by drawing order).
    std::vector<uint64_t> QueryPoint(Vec2 point) const;
    /// The same into `out` (cleared first), reusing its memory: no allocation once warmed up.
    void QueryPoint(Vec2 point, std::vector<uint64_t>& out) const;

private:
    struct PointHit {
        uint64_t sequence;
        uint64_t userId;
    };
    mutable std::vector<PointHit> pointHits;  // scratch of QueryPoint
    struct BodySlot {
        b2Body* body = nullptr;
        uint32_t generation = 0;
        uint64_t userId = 0;
        uint64_t sequence = 0;  // creation order, for QueryPoint
        bool movePending = false;
        Vec2 moveTarget{};
        float moveAngle = 0;
    };
    struct ColliderSlot {
        b2Fixture* fixture = nullptr;
        uint32_t generation = 0;
        uint32_t body = 0;
        uint32_t triggerListIndex = NOT_TRIGGER;
    };
    // A body pair overlapping through a trigger; key orders and identifies the unordered pair.
    struct Overlap {
        uint64_t key = 0;
        uint32_t triggerBody = 0;
        uint32_t otherBody = 0;
    };
    struct VelocityRestore {
        uint32_t body = 0;
        Vec2 velocity{};
        float angularVelocity = 0;
    };
    class ContactFilter;
    class TriggerQuery;

    static constexpr uint32_t NOT_TRIGGER = std::numeric_limits<uint32_t>::max();

    b2Body* Find(BodyHandle body) const;
    ColliderHandle AddCollider(BodyHandle body, const b2FixtureDef& def);
    void FreeCollider(uint32_t index);
    void ApplyPendingMoves();
    void RestoreVelocities();
    void UpdateTriggers();
    TriggerPair MakePair(const Overlap& overlap) const;

    std::unique_ptr<ContactFilter> contactFilter;
    std::unique_ptr<b2World> world;
    std::vector<BodySlot> bodies;
    std::vector<uint32_t> freeBodies;
    std::vector<ColliderSlot> colliders;
    std::vector<uint32_t> freeColliders;
    std::vector<uint32_t> triggerColliders;  // dense list of trigger collider slots
    std::vector<BodyHandle> pendingMoves;
    std::vector<VelocityRestore> velocityRestores;
    std::vector<Overlap> overlaps;         // after the last step, sorted by key
    std::vector<Overlap> currentOverlaps;  // scratch for the step being built
    std::vector<TriggerPair> enters, stays, exits;
    uint64_t nextSequence = 0;
};

}  // namespace engine
