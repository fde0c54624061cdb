// Bodies, colliders, motion and point queries of PhysicsWorld.
#include <gtest/gtest.h>

#include <cstddef>

#include "platform/physics/physics_test_support.h"

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, size_t),
                                                         void (*freeHook)(const volatile void*)) __attribute__((weak));

namespace engine::test {
namespace {

// For values that are set and read back, or that must not move at all. Results that come out of
// the contact solver get wider margins of their own.
constexpr float TOLERANCE = 1e-4f;
// User id of the floor, kept apart from the small ids that the tests give to their other bodies.
constexpr uint64_t FLOOR = 100;

// Advances simulated time by count fixed steps: 50 make one second, so the 150 used for settling
// are three seconds.
void Steps(PhysicsWorld& world, int count) {
    for (int i = 0; i < count; ++i) world.Step();
}

// A static floor whose top is at y = 0.
BodyHandle MakeFloor(PhysicsWorld& world) { return MakeBox(world, BodyType::Static, {0, -0.5f}, {20, 1}, FLOOR); }

TEST(PhysicsBodies, StaleHandlesAreHarmless) {
    PhysicsWorld world;
    const BodyHandle body = world.CreateBody({.type = BodyType::Dynamic, .position = {1, 2}, .userId = 7});
    const ColliderHandle collider = world.AddBox(body, {});
    world.DestroyBody(body);

    // Three kinds of dead handle: one whose body was destroyed, a default one, and one whose index
    // was never handed out. Each call below must cope with all three: setters do nothing, getters
    // return the zero value, and adding a collider gives back an invalid handle.
    for (const BodyHandle stale : {body, BodyHandle{}, BodyHandle{999, 0}}) {
        EXPECT_FALSE(world.IsValid(stale));
        world.DestroyBody(stale);
        world.SetLinearVelocity(stale, {1, 1});
        world.SetPosition(stale, {3, 3});
        world.SetAngle(stale, 30);
        world.MoveTo(stale, {4, 4}, 10);
        world.SetEnabled(stale, true);
        EXPECT_FALSE(world.IsValid(world.AddBox(stale, {})));
        EXPECT_FALSE(world.IsValid(world.AddCircle(stale, {})));
        EXPECT_EQ(world.GetUserId(stale), 0u);
        EXPECT_EQ(world.GetTransform(stale), BodyTransform{});
        EXPECT_EQ(world.GetLinearVelocity(stale), Vec2{});
        EXPECT_FALSE(world.IsEnabled(stale));
    }
    // The collider was never removed by itself; destroying its body ended it. Removing it
    // afterwards, or removing an unset handle, must do nothing.
    EXPECT_FALSE(world.IsValid(collider));
    world.RemoveCollider(collider);
    world.RemoveCollider(ColliderHandle{});
    // A step after all these calls shows that none of them left work behind for a body that no
    // longer exists.
    world.Step();

    // The freed slot is reused under a new generation; the old handle must not reach the new body.
    const BodyHandle reused = world.CreateBody({.userId = 8});
    EXPECT_EQ(reused.index, body.index);
    EXPECT_FALSE(world.IsValid(body));
    // Index and slot are the same for both handles, so only the generation can stop this write.
    // The new body must still be at the origin with its own id.
    world.SetPosition(body, {5, 5});
    EXPECT_EQ(world.GetPosition(reused), Vec2{});
    EXPECT_EQ(world.GetUserId(reused), 8u);
}

TEST(PhysicsBodies, CreatedWhereAndHowTheDefinitionSays) {
    PhysicsWorld world;
    // The id has all 64 bits set, so any narrowing on the way through the world would show.
    const BodyHandle body = world.CreateBody(
        {.type = BodyType::Kinematic, .position = {1.5f, -2}, .angle = 30, .userId = 0xFFFF'FFFF'FFFF'FFFFull});
    EXPECT_EQ(world.GetType(body), BodyType::Kinematic);
    EXPECT_EQ(world.GetUserId(body), 0xFFFF'FFFF'FFFF'FFFFull);
    EXPECT_NEAR(world.GetPosition(body).x, 1.5f, TOLERANCE);
    EXPECT_NEAR(world.GetPosition(body).y, -2, TOLERANCE);
    EXPECT_NEAR(world.GetAngle(body), 30, TOLERANCE);

    world.SetPosition(body, {-1, 4});
    // Angles go in and come out in degrees and keep their sign: -45 is read back as -45, not as
    // 315.
    world.SetAngle(body, -45);
    const BodyTransform t = world.GetTransform(body);
    EXPECT_NEAR(t.position.x, -1, TOLERANCE);
    EXPECT_NEAR(t.position.y, 4, TOLERANCE);
    EXPECT_NEAR(t.angle, -45, TOLERANCE);
}

TEST(PhysicsBodies, AnglesTurnCollidersCounterClockwise) {
    // A collider offset along +x ends up along +y when its body turns by 90 degrees.
    PhysicsWorld world;
    const BodyHandle body = world.CreateBody({.type = BodyType::Static, .angle = 90, .userId = 1});
    world.AddCircle(body, {.radius = 0.2f, .offset = {1, 0}});
    EXPECT_EQ(world.QueryPoint({0, 1}), std::vector<uint64_t>{1});
    EXPECT_TRUE(world.QueryPoint({1, 0}).empty());

    // A box's own angle turns it within the body: a 2x0.2 bar at 90 degrees stands upright.
    const BodyHandle bar = world.CreateBody({.type = BodyType::Static, .position = {5, 0}, .userId = 2});
    // Turned upright, the bar covers x 4.9 to 5.1 and y -1 to 1. The point (5, 0.9) is therefore
    // inside, while (5.9, 0), which the unturned bar would cover, is not.
    world.AddBox(bar, {.size = {2, 0.2f}, .angle = 90});
    EXPECT_EQ(world.QueryPoint({5, 0.9f}), std::vector<uint64_t>{2});
    EXPECT_TRUE(world.QueryPoint({5.9f, 0}).empty());
}

// One setting of gravity, scale and damping with the vertical speed it must lead to.
struct FallCase {
    const char* name;
    Vec2 gravity;
    float gravityScale;
    float linearDamping;
    float expectedVy;  // after one second of falling from rest
};

class PhysicsFall : public ::testing::TestWithParam<FallCase> {};

TEST_P(PhysicsFall, VelocityAfterOneSecond) {
    const FallCase& c = GetParam();
    PhysicsWorld world(c.gravity);
    // No type is given, so the case also relies on the definition's default being a body that
    // falls.
    const BodyHandle body = world.CreateBody({.gravityScale = c.gravityScale, .linearDamping = c.linearDamping});
    world.AddCircle(body, {.radius = 0.3f});
    Steps(world, 50);
    EXPECT_NEAR(world.GetLinearVelocity(body).y, c.expectedVy, 0.05f);
    EXPECT_NEAR(world.GetLinearVelocity(body).x, 0, TOLERANCE);
}

// The damped case by numbers: with h = 0.02 and c = 5 each step divides the speed by 1.1, and the
// limit is -9.81 / 5 = -1.962. After 50 steps the share 1 / 1.1^50, about 0.0085, is still
// missing, which gives -1.945.
INSTANTIATE_TEST_SUITE_P(GravityAndDamping, PhysicsFall,
                         ::testing::Values(FallCase{"DefaultGravity", DEFAULT_GRAVITY, 1, 0, -9.81f},
                                           FallCase{"HalfScale", DEFAULT_GRAVITY, 0.5f, 0, -4.905f},
                                           FallCase{"NoGravityScale", DEFAULT_GRAVITY, 0, 0, 0},
                                           FallCase{"CustomGravity", {0, -2}, 1, 0, -2},
                                           // Box2D damping: v' = v / (1 + h c) each step, so v tends to g / c.
                                           FallCase{"DampedTowardsTerminal", DEFAULT_GRAVITY, 1, 5, -1.945f}),
                         [](const ::testing::TestParamInfo<FallCase>& info) { return std::string(info.param.name); });

TEST(PhysicsBodies, GravityCanChangeWhileBodiesRest) {
    PhysicsWorld world;
    EXPECT_EQ(world.GetGravity(), DEFAULT_GRAVITY);
    MakeFloor(world);
    const BodyHandle box = MakeBox(world, BodyType::Dynamic, {0, 0.25f}, {0.5f, 0.5f}, 1);
    Steps(world, 100);
    // The box must really be asleep here, otherwise the change of gravity would have nothing to
    // wake and the test would prove nothing.
    ASSERT_FALSE(world.IsAwake(box));
    world.SetGravity({0, 9.81f});
    EXPECT_EQ(world.GetGravity(), (Vec2{0, 9.81f}));
    // Half a second of upward pull lifts the box by roughly 1.25 units, from 0.25 to about 1.5, so
    // the limit of 1 leaves room.
    Steps(world, 25);
    EXPECT_GT(world.GetPosition(box).y, 1) << "a sleeping body must wake up and fall upwards";
}

TEST(PhysicsSolids, ADynamicBoxComesToRestOnAStaticFloor) {
    PhysicsWorld world;
    MakeFloor(world);
    const BodyHandle box = MakeBox(world, BodyType::Dynamic, {0, 2}, {0.5f, 0.5f}, 1);
    // The fall of 1.75 units takes about 0.6 s of these three seconds; the rest is for settling.
    // At rest the centre lies half a side, 0.25, above the floor.
    Steps(world, 150);
    EXPECT_NEAR(world.GetPosition(box).y, 0.25f, 0.02f);
    EXPECT_NEAR(world.GetLinearVelocity(box).y, 0, 0.01f);
    EXPECT_TRUE(world.TriggerStays().empty()) << "solid contacts are not trigger pairs";
}

TEST(PhysicsSolids, DynamicBodiesStackAndPushEachOther) {
    PhysicsWorld world;
    MakeFloor(world);
    const BodyHandle bottom = MakeBox(world, BodyType::Dynamic, {0, 0.25f}, {0.5f, 0.5f}, 1);
    const BodyHandle top = MakeBox(world, BodyType::Dynamic, {0, 1.5f}, {0.5f, 0.5f}, 2);
    Steps(world, 150);
    EXPECT_NEAR(world.GetPosition(bottom).y, 0.25f, 0.02f);
    // The upper box rests on the lower one: 0.5 for the box below plus its own half side of 0.25.
    // The margin is wider because two contacts add their errors.
    EXPECT_NEAR(world.GetPosition(top).y, 0.75f, 0.03f);
}

TEST(PhysicsSolids, ATriggerNeverBlocks) {
    PhysicsWorld world;
    // The final argument makes this floor a trigger. It has the place and size of the solid one,
    // so only the flag can explain the fall.
    MakeBox(world, BodyType::Static, {0, -0.5f}, {20, 1}, FLOOR, true);
    const BodyHandle box = MakeBox(world, BodyType::Dynamic, {0, 0.25f}, {0.5f, 0.5f}, 1);
    Steps(world, 50);
    // One second of free fall covers nearly 5 units, so the box ends near -4.75; any support from
    // the floor would keep it far above -2.
    EXPECT_LT(world.GetPosition(box).y, -2);
}

TEST(PhysicsSolids, ATriggerAddsNoMass) {
    // Two equal boxes meet head-on; a big trigger on one must not make it the heavier one.
    PhysicsWorld world({0, 0});
    const BodyHandle left = MakeBox(world, BodyType::Dynamic, {-1, 0}, {0.5f, 0.5f}, 1);
    // The circle's area is about 12.6 against 0.25 for the box, so counting it as mass would make
    // the left side many times heavier. It also covers the right box from the start and must not
    // push it.
    world.AddCircle(left, {.radius = 2, .isTrigger = true});
    const BodyHandle right = MakeBox(world, BodyType::Dynamic, {1, 0}, {0.5f, 0.5f}, 2);
    world.SetLinearVelocity(left, {2, 0});
    world.SetLinearVelocity(right, {-2, 0});
    // The gap of 1.5 units closes at 4 units per second, so the boxes meet after about 19 of the
    // 50 steps.
    Steps(world, 50);
    // Equal masses meeting without bounce both stop; a heavier left box would carry on rightwards.
    EXPECT_NEAR(world.GetLinearVelocity(left).x, 0, 0.01f);
    EXPECT_NEAR(world.GetLinearVelocity(right).x, 0, 0.01f);
}

// A restitution and whether a ball dropped with it must come clearly off the floor again.
struct BounceCase {
    float restitution;
    bool bounces;
};

class PhysicsBounce : public ::testing::TestWithParam<BounceCase> {};

TEST_P(PhysicsBounce, DroppedBallBouncesOnlyWhenAskedTo) {
    PhysicsWorld world;
    MakeFloor(world);
    const BodyHandle ball = world.CreateBody({.position = {0, 2}});
    world.AddCircle(ball, {.radius = 0.25f, .restitution = GetParam().restitution});
    float highestAfterImpact = 0;
    bool hit = false;
    for (int i = 0; i < 100; ++i) {
        world.Step();
        // Heights count only from the impact on, since the drop itself starts at 2. Position alone
        // could miss the impact: the ball arrives at almost 6 units per second, over 0.1 per step,
        // and may turn round between two samples without being seen below 0.3. Clear upward speed
        // therefore counts as well.
        hit = hit || world.GetLinearVelocity(ball).y > 0.5f || world.GetPosition(ball).y < 0.3f;
        if (hit) highestAfterImpact = std::max(highestAfterImpact, world.GetPosition(ball).y);
    }
    ASSERT_TRUE(hit);
    // At restitution 0.8 the ball regains 0.64 of its 1.75 units of fall, so its centre rises to
    // about 1.37. Without bounce it stays near 0.25, and 0.8 separates the two.
    EXPECT_EQ(highestAfterImpact > 0.8f, GetParam().bounces);
}

INSTANTIATE_TEST_SUITE_P(Restitution, PhysicsBounce,
                         ::testing::Values(BounceCase{DEFAULT_RESTITUTION, false}, BounceCase{0.8f, true}));

TEST(PhysicsBodies, FixedRotationKeepsABoxFromToppling) {
    for (const bool fixedRotation : {false, true}) {
        PhysicsWorld world;
        MakeFloor(world);
        // Standing on one corner, off balance.
        const BodyHandle box = world.CreateBody({.position = {0, 0.8f}, .angle = 30, .fixedRotation = fixedRotation});
        world.AddBox(box, {.size = {1, 1}});
        Steps(world, 150);
        // A free box may land on any side, so its angle need only be close to a multiple of 90.
        // Adding 1 before the remainder keeps slightly short turns next to the target: 89.6
        // becomes 90.6 and then 0.6, where a plain remainder would give 89.6.
        if (fixedRotation)
            EXPECT_NEAR(world.GetAngle(box), 30, TOLERANCE);
        else
            EXPECT_NEAR(std::fmod(std::fabs(world.GetAngle(box)) + 1, 90.0f), 1, 2) << "lies flat";
    }
}

TEST(PhysicsMoveTo, KinematicBodyArrivesInOneStepAndKeepsItsOwnVelocity) {
    PhysicsWorld world;
    const BodyHandle body = world.CreateBody({.type = BodyType::Kinematic});
    world.AddBox(body, {});
    world.SetLinearVelocity(body, {0, 1});
    world.MoveTo(body, {0.5f, 0.3f}, 20);
    world.MoveTo(body, {1, 0.5f}, 40);  // the last target before a step wins
    // MoveTo only records a target; the position must not change until Step runs.
    EXPECT_EQ(world.GetPosition(body), Vec2{}) << "applied by the next step";
    world.Step();
    const BodyTransform t = world.GetTransform(body);
    EXPECT_NEAR(t.position.x, 1, TOLERANCE);
    EXPECT_NEAR(t.position.y, 0.5f, TOLERANCE);
    EXPECT_NEAR(t.angle, 40, 1e-3f);
    EXPECT_NEAR(world.GetLinearVelocity(body).x, 0, TOLERANCE);
    // The body's own velocity survives the move, although covering one unit in 0.02 s takes 50
    // units per second. It is not added on top either: y arrives at 0.5, not at 0.52.
    EXPECT_NEAR(world.GetLinearVelocity(body).y, 1, TOLERANCE);

    // Too far for one step by velocity: it still arrives exactly.
    world.SetLinearVelocity(body, {});
    world.MoveTo(body, {-7, 3}, 400);
    world.Step();
    EXPECT_EQ(world.GetTransform(body).position, (Vec2{-7, 3}));
    // The angle is not wrapped: 400 stays 400 instead of becoming 40.
    EXPECT_NEAR(world.GetTransform(body).angle, 400, 1e-3f);
    world.Step();
    EXPECT_EQ(world.GetTransform(body).position, (Vec2{-7, 3})) << "a move is not repeated";
}

TEST(PhysicsMoveTo, AKinematicPusherGivesTheBoxItHitsVelocity) {
    PhysicsWorld world;
    MakeFloor(world);
    const BodyHandle box = MakeBox(world, BodyType::Dynamic, {0, 0.25f}, {0.5f, 0.5f}, 1);
    const BodyHandle pusher = MakeBox(world, BodyType::Kinematic, {-1, 0.3f}, {0.5f, 0.5f}, 2);
    Steps(world, 50);  // let the box settle and sleep
    float fastest = 0;
    for (int step = 1; step <= 20; ++step) {
        // A target 0.06 further on is set before each step, because a move is used up by the step
        // that applies it. The faces start 0.5 apart, so they touch in the ninth step.
        world.MoveTo(pusher, {-1 + 0.06f * static_cast<float>(step), 0.3f}, 0);
        world.Step();
        // The peak is kept because friction may slow the box again before the loop ends.
        fastest = std::max(fastest, world.GetLinearVelocity(box).x);
    }
    // The pusher moves at 3 units per second; a teleported pusher would shove by overlap alone.
    EXPECT_GT(fastest, 2.0f);
    EXPECT_GT(world.GetPosition(box).x, 0.1f);
}

TEST(PhysicsMoveTo, ASleepingDynamicBodyWakesAtItsNewPlace) {
    PhysicsWorld world;
    MakeFloor(world);
    const BodyHandle box = MakeBox(world, BodyType::Dynamic, {0, 0.25f}, {0.5f, 0.5f}, 1);
    Steps(world, 100);
    ASSERT_FALSE(world.IsAwake(box));
    world.MoveTo(box, {3, 2}, 0);
    world.Step();
    // The move itself lands exactly; only the later steps let gravity act long enough to measure.
    EXPECT_NEAR(world.GetPosition(box).x, 3, TOLERANCE);
    Steps(world, 20);
    EXPECT_LT(world.GetPosition(box).y, 1.5f) << "it must fall from there";
}

TEST(PhysicsQueryPoint, FindsEveryBodyUnderThePointNewestFirst) {
    PhysicsWorld world;
    const BodyHandle back = world.CreateBody({.type = BodyType::Static, .userId = 1});
    world.AddBox(back, {.size = {4, 4}});
    world.AddCircle(back, {.radius = 1});  // a second collider at the point still names the body once
    const BodyHandle sensor = world.CreateBody({.type = BodyType::Kinematic, .userId = 2});
    world.AddCircle(sensor, {.radius = 0.5f, .offset = {0.5f, 0}, .isTrigger = true});
    const BodyHandle front = world.CreateBody({.type = BodyType::Dynamic, .position = {0.5f, 0}, .userId = 3});
    world.AddBox(front, {.size = {0.4f, 0.4f}});

    // Ids come in reverse order of creation, whatever the body type, and triggers are found like
    // solid colliders.
    EXPECT_EQ(world.QueryPoint({0.5f, 0}), (std::vector<uint64_t>{3, 2, 1}));
    // The sensor's circle covers x 0 to 1 and the front box 0.3 to 0.7, so only the large box
    // reaches this point.
    EXPECT_EQ(world.QueryPoint({-0.3f, 0}), (std::vector<uint64_t>{1}));
    EXPECT_TRUE(world.QueryPoint({2.5f, 0}).empty());

    // From here on no Step runs, so disabling, destroying and teleporting must each show in
    // queries at once.
    world.SetEnabled(front, false);
    EXPECT_EQ(world.QueryPoint({0.5f, 0}), (std::vector<uint64_t>{2, 1}));
    world.DestroyBody(sensor);
    EXPECT_EQ(world.QueryPoint({0.5f, 0}), (std::vector<uint64_t>{1}));
    world.SetPosition(back, {10, 0});
    EXPECT_EQ(world.QueryPoint({10, 0}), (std::vector<uint64_t>{1})) << "follows a teleport at once";
}

// Counts heap allocations through the sanitizer's hook; the tests are built with AddressSanitizer.
int allocationCount = 0;
// The hook stays installed after the test, so this flag limits the count to the stretch being
// measured.
bool countingAllocations = false;
void CountAllocation(const volatile void*, size_t) {
    if (countingAllocations) ++allocationCount;
}
// The hooks are installed as a pair, so frees need a function even though nothing is counted
// there.
void IgnoreFree(const volatile void*) {}

TEST(PhysicsSteadyState, StepsDoNotAllocate) {
    if (!__sanitizer_install_malloc_and_free_hooks) GTEST_SKIP() << "needs the AddressSanitizer build";
    // Static, so that repeated runs in one process install the pair only once.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree) != 0;
    ASSERT_TRUE(installed);

    PhysicsWorld world;
    MakeFloor(world);
    for (int i = 0; i < 4; ++i) MakeBox(world, BodyType::Static, {-6.0f + 4.0f * i, 2}, {1, 1}, 50 + i, true);
    // Resting boxes whose triggers reach the floor and their neighbours, so some pairs always stay.
    for (int i = 0; i < 10; ++i) {
        // Centres are 0.5 apart and boxes 0.4 wide, so they do not touch; a trigger of radius 0.3
        // around y = 0.2 reaches 0.1 below the floor's top.
        const BodyHandle box = MakeBox(world, BodyType::Dynamic, {-5.0f + 0.5f * i, 0.2f}, {0.4f, 0.4f}, 10 + i);
        world.AddCircle(box, {.radius = 0.3f, .isTrigger = true});
    }
    std::vector<BodyHandle> sliders;
    // Sliders with an odd number are triggers and the even ones are solid, so the zones meet both
    // kinds.
    for (int i = 0; i < 4; ++i)
        sliders.push_back(MakeBox(world, BodyType::Kinematic, {-8, 2}, {0.5f, 0.5f}, 20 + i, i % 2));

    // Sliders sweep back and forth through the zones, so pairs keep entering and leaving.
    constexpr int PERIOD = 80;
    auto run = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            for (size_t i = 0; i < sliders.size(); ++i) {
                const float phase = static_cast<float>((step + 10 * i) % PERIOD) / PERIOD;
                // A triangle wave from -8 to 8 and back: phase 0 gives -8, 0.25 gives 0, 0.5 gives
                // 8 and 0.75 gives 0 again. That is 0.4 units per step, less than the 1.5 over
                // which a slider and a zone overlap, so no zone is jumped over. Each slider runs
                // 10 steps ahead of the one before.
                const float x = -8 + 16 * (phase < 0.5f ? 2 * phase : 2 - 2 * phase);
                world.MoveTo(sliders[i], {x, 2}, 0);
            }
            world.Step();
        }
    };
    // Two full periods first, so that buffers can grow to what the pattern needs. The measured run
    // then repeats the same positions and has no reason to grow them.
    run(2 * PERIOD);
    // Without pairs that stay, a count of zero would say little about trigger handling.
    ASSERT_FALSE(world.TriggerStays().empty());
    allocationCount = 0;
    countingAllocations = true;
    run(2 * PERIOD);
    // Counting stops before the check, so that the test framework's own allocations cannot be
    // included.
    countingAllocations = false;
    EXPECT_EQ(allocationCount, 0);
}

}  // namespace
}  // namespace engine::test
