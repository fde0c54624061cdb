// Trigger enter / stay / exit reports across body types and ways of moving.
#include <gtest/gtest.h>

#include "platform/physics/physics_test_support.h"

namespace engine::test {
namespace {

constexpr uint64_t MOVER = 1;
constexpr uint64_t ZONE = 2;

enum class Motion { Velocity, MoveTo, SetPosition };

struct CrossingCase {
    const char* name;
    BodyType moverType;
    Motion motion;
    bool moverIsTrigger;
    BodyType zoneType;
    bool zoneIsTrigger;
};

// A 0.5-wide mover crosses a 1-wide zone at the origin at 0.1 units per step, starting at x = -2.02:
// its edges first reach the zone on step 13 (x = -0.72) and last touch it on step 27 (x = 0.68).
constexpr float START_X = -2.02f;
constexpr float STEP_DISTANCE = 0.1f;
constexpr int FIRST_OVERLAP_STEP = 13;
constexpr int LAST_OVERLAP_STEP = 27;
constexpr int STEPS = 35;

class TriggerCrossing : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(TriggerCrossing, EntersOnceStaysEveryStepAndExitsOnce) {
    const CrossingCase& c = GetParam();
    PhysicsWorld world;
    // Gravity off for the mover so only the chosen motion moves it; a dynamic zone is left to fall
    // asleep, which a contact-based trigger would miss.
    const BodyHandle mover = MakeBox(world, c.moverType, {START_X, 0}, {0.5f, 0.5f}, MOVER, c.moverIsTrigger, 0);
    MakeBox(world, c.zoneType, {0, 0}, {1, 1}, ZONE, c.zoneIsTrigger, 0);
    if (c.motion == Motion::Velocity) world.SetLinearVelocity(mover, {STEP_DISTANCE / PhysicsWorld::FIXED_STEP, 0});

    TriggerRecord record;
    for (int step = 1; step <= STEPS; ++step) {
        const Vec2 next{START_X + STEP_DISTANCE * static_cast<float>(step), 0};
        if (c.motion == Motion::MoveTo) world.MoveTo(mover, next, 0);
        if (c.motion == Motion::SetPosition) world.SetPosition(mover, next);
        world.Step();
        record.Capture(world);
    }

    ASSERT_NEAR(world.GetPosition(mover).x, START_X + STEP_DISTANCE * STEPS, 1e-3f);
    // With triggers on both bodies either one may be named the trigger, but only one of them.
    const IdPair pair = c.zoneIsTrigger ? IdPair{ZONE, MOVER} : IdPair{MOVER, ZONE};
    const IdPair flipped{pair.second, pair.first};
    EXPECT_EQ(TriggerRecord::StepsNaming(record.enters, MOVER), std::vector<int>{FIRST_OVERLAP_STEP});
    EXPECT_EQ(TriggerRecord::StepsNaming(record.stays, MOVER), StepRange(FIRST_OVERLAP_STEP, LAST_OVERLAP_STEP));
    EXPECT_EQ(TriggerRecord::StepsNaming(record.exits, MOVER), std::vector<int>{LAST_OVERLAP_STEP + 1});
    if (!(c.zoneIsTrigger && c.moverIsTrigger)) {
        EXPECT_EQ(TriggerRecord::StepsWith(record.stays, flipped), std::vector<int>{});
        EXPECT_EQ(TriggerRecord::StepsWith(record.enters, pair), std::vector<int>{FIRST_OVERLAP_STEP});
    }
}

INSTANTIATE_TEST_SUITE_P(
    BodyTypesAndMotions, TriggerCrossing,
    ::testing::Values(
        // A dynamic body steered by velocity entering a static trigger zone.
        CrossingCase{"DynamicVelocityIntoStaticTrigger", BodyType::Dynamic, Motion::Velocity, false, BodyType::Static,
                     true},
        // Kinematic obstacles sliding by velocity into a kinematic body's trigger, and the reverse.
        CrossingCase{"KinematicVelocityIntoKinematicTrigger", BodyType::Kinematic, Motion::Velocity, false,
                     BodyType::Kinematic, true},
        CrossingCase{"KinematicTriggerByVelocityOverKinematic", BodyType::Kinematic, Motion::Velocity, true,
                     BodyType::Kinematic, false},
        CrossingCase{"KinematicVelocityIntoStaticTrigger", BodyType::Kinematic, Motion::Velocity, false,
                     BodyType::Static, true},
        // A transform-moved trigger (the crab, the brush) meeting kinematic and static solids.
        CrossingCase{"KinematicTriggerByMoveToOverKinematic", BodyType::Kinematic, Motion::MoveTo, true,
                     BodyType::Kinematic, false},
        CrossingCase{"KinematicTriggerByMoveToOverStatic", BodyType::Kinematic, Motion::MoveTo, true, BodyType::Static,
                     false},
        // Objects moved only by their transform entering static zones.
        CrossingCase{"KinematicMoveToIntoStaticTrigger", BodyType::Kinematic, Motion::MoveTo, false, BodyType::Static,
                     true},
        CrossingCase{"StaticMoveToIntoStaticTrigger", BodyType::Static, Motion::MoveTo, false, BodyType::Static, true},
        CrossingCase{"DynamicMoveToIntoStaticTrigger", BodyType::Dynamic, Motion::MoveTo, false, BodyType::Static,
                     true},
        CrossingCase{"DynamicSetPositionIntoStaticTrigger", BodyType::Dynamic, Motion::SetPosition, false,
                     BodyType::Static, true},
        CrossingCase{"StaticSetPositionIntoKinematicTrigger", BodyType::Static, Motion::SetPosition, false,
                     BodyType::Kinematic, true},
        // A moving trigger over a sleeping dynamic body, and trigger against trigger.
        CrossingCase{"DynamicTriggerByVelocityOverSleepingDynamic", BodyType::Dynamic, Motion::Velocity, true,
                     BodyType::Dynamic, false},
        CrossingCase{"KinematicTriggerIntoStaticTrigger", BodyType::Kinematic, Motion::Velocity, true, BodyType::Static,
                     true}),
    [](const ::testing::TestParamInfo<CrossingCase>& info) { return std::string(info.param.name); });

// An object moved by its transform may land on a zone from farther than its own width in one step.
class TriggerJump : public ::testing::TestWithParam<BodyType> {};

TEST_P(TriggerJump, ReportsTheZoneItLandsOnAndLeavesTheOneItLeft) {
    constexpr uint64_t ZONE_A = 10, ZONE_B = 11;
    PhysicsWorld world;
    const BodyHandle mover = MakeBox(world, GetParam(), {-6, 0}, {0.5f, 0.5f}, MOVER, false, 0);
    MakeBox(world, BodyType::Static, {0, 0}, {1, 1}, ZONE_A, true);
    MakeBox(world, BodyType::Static, {5, 0}, {1, 1}, ZONE_B, true);
    world.Step();
    EXPECT_TRUE(world.TriggerStays().empty());

    world.MoveTo(mover, {0, 0}, 0);
    world.Step();
    EXPECT_EQ(Ids(world.TriggerEnters()), (std::vector<IdPair>{{ZONE_A, MOVER}}));

    world.MoveTo(mover, {5, 0}, 0);
    world.Step();
    EXPECT_EQ(Ids(world.TriggerExits()), (std::vector<IdPair>{{ZONE_A, MOVER}}));
    EXPECT_EQ(Ids(world.TriggerEnters()), (std::vector<IdPair>{{ZONE_B, MOVER}}));
    EXPECT_EQ(Ids(world.TriggerStays()), (std::vector<IdPair>{{ZONE_B, MOVER}}));
}

INSTANTIATE_TEST_SUITE_P(BodyTypes, TriggerJump,
                         ::testing::Values(BodyType::Static, BodyType::Kinematic, BodyType::Dynamic));

TEST(Triggers, StayIsReportedEveryStepWhileABodySleepsInside) {
    PhysicsWorld world;
    MakeBox(world, BodyType::Static, {0, -0.5f}, {10, 1}, 100);  // floor, top at y = 0
    MakeBox(world, BodyType::Static, {0, 1}, {3, 2}, ZONE, true);
    const BodyHandle box = MakeBox(world, BodyType::Dynamic, {0, 0.6f}, {0.5f, 0.5f}, MOVER);

    TriggerRecord record;
    constexpr int STEPS = 150;
    for (int i = 0; i < STEPS; ++i) {
        world.Step();
        record.Capture(world);
    }
    EXPECT_FALSE(world.IsAwake(box)) << "the box should have settled and slept";
    EXPECT_EQ(TriggerRecord::StepsWith(record.enters, {ZONE, MOVER}), std::vector<int>{1});
    EXPECT_EQ(TriggerRecord::StepsWith(record.stays, {ZONE, MOVER}), StepRange(1, STEPS));
    EXPECT_TRUE(TriggerRecord::StepsNaming(record.exits, MOVER).empty());
}

TEST(Triggers, ABodyPairIsReportedOnceHoweverManyCollidersOverlap) {
    PhysicsWorld world;
    const BodyHandle zone = world.CreateBody({.type = BodyType::Static, .userId = ZONE});
    world.AddBox(zone, {.size = {2, 2}, .isTrigger = true});
    world.AddCircle(zone, {.radius = 1.2f, .isTrigger = true});
    const BodyHandle mover = world.CreateBody({.type = BodyType::Kinematic, .position = {-3, 0}, .userId = MOVER});
    world.AddBox(mover, {.size = {0.5f, 0.5f}, .offset = {-0.2f, 0}});
    world.AddCircle(mover, {.radius = 0.3f, .offset = {0.2f, 0}});
    world.AddBox(mover, {.size = {0.4f, 0.4f}, .isTrigger = true});  // so each body is also the other's trigger

    TriggerRecord record;
    for (int step = 1; step <= 6; ++step) {
        world.MoveTo(mover, {-3.0f + 0.5f * static_cast<float>(step), 0}, 0);
        world.Step();
        record.Capture(world);
    }
    for (const auto& stays : record.stays) EXPECT_LE(stays.size(), 1u);
    EXPECT_EQ(TriggerRecord::StepsNaming(record.enters, MOVER).size(), 1u);
    ASSERT_FALSE(record.stays.back().empty());
}

TEST(Triggers, ATriggerTouchingATriggerKeepsOneRoleWhileThePairLasts) {
    // The mover's wide solid reaches the zone's trigger first; later the mover's own small trigger
    // reaches the zone too. The pair must not start naming the mover as the trigger half-way.
    PhysicsWorld world;
    const BodyHandle mover = world.CreateBody({.type = BodyType::Kinematic, .position = {-3, 0}, .userId = MOVER});
    world.AddBox(mover, {.size = {2, 0.5f}});
    world.AddCircle(mover, {.radius = 0.2f, .isTrigger = true});
    MakeBox(world, BodyType::Static, {0, 0}, {1, 1}, ZONE, true);
    world.SetLinearVelocity(mover, {5, 0});
    TriggerRecord record;
    for (int i = 0; i < 60; ++i) {
        world.Step();
        record.Capture(world);
    }
    const std::vector<int> staySteps = TriggerRecord::StepsNaming(record.stays, MOVER);
    ASSERT_FALSE(staySteps.empty());
    EXPECT_EQ(TriggerRecord::StepsWith(record.stays, {ZONE, MOVER}), staySteps);
    EXPECT_EQ(TriggerRecord::StepsWith(record.exits, {ZONE, MOVER}), std::vector<int>{staySteps.back() + 1});
}

TEST(Triggers, ADestroyedBodyLeavesItsPairsWithoutAnExit) {
    constexpr uint64_t STAYER = 3, NEWCOMER = 4;
    PhysicsWorld world;
    MakeBox(world, BodyType::Static, {0, 0}, {2, 2}, ZONE, true);
    const BodyHandle doomed = MakeBox(world, BodyType::Kinematic, {0, 0}, {0.5f, 0.5f}, MOVER);
    MakeBox(world, BodyType::Kinematic, {0.5f, 0}, {0.5f, 0.5f}, STAYER);
    world.Step();
    ASSERT_EQ(world.TriggerStays().size(), 2u);

    world.DestroyBody(doomed);
    TriggerRecord record;
    for (int i = 0; i < 3; ++i) {
        world.Step();
        record.Capture(world);
    }
    EXPECT_TRUE(TriggerRecord::StepsNaming(record.stays, MOVER).empty());
    EXPECT_TRUE(TriggerRecord::StepsNaming(record.exits, MOVER).empty());
    EXPECT_EQ(TriggerRecord::StepsWith(record.stays, {ZONE, STAYER}), StepRange(1, 3));

    // A new body may reuse the freed slot; it is a new pair with its own enter.
    const BodyHandle newcomer = MakeBox(world, BodyType::Kinematic, {0, 0}, {0.5f, 0.5f}, NEWCOMER);
    EXPECT_NE(newcomer, doomed);
    world.Step();
    EXPECT_EQ(Ids(world.TriggerEnters()), (std::vector<IdPair>{{ZONE, NEWCOMER}}));
}

TEST(Triggers, DestroyingBodiesWhileWalkingTheListsIsSafe) {
    PhysicsWorld world;
    MakeBox(world, BodyType::Static, {0, 0}, {3, 3}, ZONE, true);
    for (int i = 0; i < 10; ++i)
        MakeBox(world, BodyType::Dynamic, {static_cast<float>(i - 5) * 0.2f, 0}, {0.1f, 0.1f}, 10 + i, false, 0);
    world.Step();
    ASSERT_EQ(world.TriggerEnters().size(), 10u);

    std::vector<uint64_t> notified;
    for (const TriggerPair& pair : world.TriggerEnters()) {
        notified.push_back(pair.otherUserId);
        world.DestroyBody(pair.otherBody);
    }
    EXPECT_EQ(notified.size(), 10u);
    world.Step();
    EXPECT_TRUE(world.TriggerStays().empty());
    EXPECT_TRUE(world.TriggerExits().empty());
}

TEST(Triggers, RemovingTheColliderOrDisablingTheBodyEndsThePairWithAnExit) {
    PhysicsWorld world;
    const BodyHandle zone = world.CreateBody({.type = BodyType::Static, .userId = ZONE});
    const ColliderHandle trigger = world.AddBox(zone, {.size = {2, 2}, .isTrigger = true});
    const BodyHandle mover = MakeBox(world, BodyType::Dynamic, {0, 0}, {0.5f, 0.5f}, MOVER, false, 0);
    world.Step();
    ASSERT_EQ(world.TriggerEnters().size(), 1u);

    world.SetEnabled(mover, false);
    world.Step();
    EXPECT_EQ(Ids(world.TriggerExits()), (std::vector<IdPair>{{ZONE, MOVER}}));
    EXPECT_TRUE(world.TriggerStays().empty());
    world.SetEnabled(mover, true);
    world.Step();
    EXPECT_EQ(Ids(world.TriggerEnters()), (std::vector<IdPair>{{ZONE, MOVER}}));

    world.RemoveCollider(trigger);
    EXPECT_FALSE(world.IsValid(trigger));
    world.Step();
    EXPECT_EQ(Ids(world.TriggerExits()), (std::vector<IdPair>{{ZONE, MOVER}}));
    world.Step();
    EXPECT_TRUE(world.TriggerStays().empty());
    EXPECT_TRUE(world.TriggerExits().empty());
}

TEST(Triggers, ADisabledTriggerReportsNothing) {
    PhysicsWorld world;
    const BodyHandle zone = MakeBox(world, BodyType::Static, {0, 0}, {2, 2}, ZONE, true);
    MakeBox(world, BodyType::Kinematic, {0, 0}, {0.5f, 0.5f}, MOVER);
    world.SetEnabled(zone, false);
    world.Step();
    EXPECT_TRUE(world.TriggerStays().empty());
}

TEST(Triggers, OverlapFollowsTheDrawnShapeWithoutCollisionSkin) {
    // Box2D pads polygons by about 0.01 unit; a trigger must not fire on a near miss.
    PhysicsWorld world;
    MakeBox(world, BodyType::Static, {0, 0}, {1, 1}, ZONE, true);
    const BodyHandle mover = MakeBox(world, BodyType::Kinematic, {0.76f, 0}, {0.5f, 0.5f}, MOVER);
    world.Step();
    EXPECT_TRUE(world.TriggerStays().empty()) << "0.01 apart";
    world.SetPosition(mover, {0.74f, 0});
    world.Step();
    EXPECT_EQ(world.TriggerStays().size(), 1u) << "0.01 overlap";
}

}  // namespace
}  // namespace engine::test
