// PhysicsBody, colliders, trigger notifications and ObjectAt, through a running headless application.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/physics_world.h"
#include "platform/render/sprite_view.h"
#include "test_app.h"

namespace engine::test {
namespace {

using testing_support::FrameTime;
using testing_support::MakeTestApp;
using testing_support::RunFrames;
using Timeline = std::vector<std::string>;

// One physics step per frame, so a frame number is also the step number.
constexpr float FRAME = PhysicsWorld::FIXED_STEP;

/// The trigger notifications one object heard, with the physics step each came in. Kept by the
/// test, so it outlives the object.
class Journal {
public:
    void Add(const char* kind, const std::string& other, uint64_t step) { events.push_back({kind, other, step}); }

    /// Notifications naming `other`, stays on consecutive steps merged: "enter 7", "stay 8-14", "exit 15".
    Timeline With(const std::string& other) const {
        Timeline out;
        std::string runKind;
        uint64_t runStart = 0, runEnd = 0;
        auto flush = [&] {
            if (runKind.empty()) return;
            out.push_back(runKind + " " + std::to_string(runStart) +
                          (runEnd != runStart ? "-" + std::to_string(runEnd) : ""));
        };
        for (const Event& e : events) {
            if (e.other != other) continue;
            if (e.kind == "stay" && runKind == "stay" && e.step == runEnd + 1) {
                runEnd = e.step;
                continue;
            }
            flush();
            runKind = e.kind;
            runStart = runEnd = e.step;
        }
        flush();
        return out;
    }
    /// Every object named so far, sorted.
    std::vector<std::string> Named() const {
        std::vector<std::string> names;
        for (const Event& e : events) names.push_back(e.other);
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    }

private:
    struct Event {
        std::string kind, other;
        uint64_t step;
    };
    std::vector<Event> events;
};

/// Writes its object's trigger notifications to a journal, and can act on them.
class ContactRecorder final : public Component {
public:
    explicit ContactRecorder(Journal& journal) : journal(journal) {}
    std::function<void(ContactRecorder& self, const std::string& kind, SceneObject& other)> onContact;

protected:
    void OnTriggerEnter(SceneObject& other) override { Record("enter", other); }
    void OnTriggerStay(SceneObject& other) override { Record("stay", other); }
    void OnTriggerExit(SceneObject& other) override { Record("exit", other); }

private:
    void Record(const char* kind, SceneObject& other) {
        journal.Add(kind, other.Name(), App().Physics().StepCount());
        if (onContact) onContact(*this, kind, other);
    }
    Journal& journal;
};

/// Steers its body towards a point every physics step, with a speed cap, as the snake follows the pointer.
class SteerTowards final : public Component {
public:
    Vec2 target;
    float gain = 4;
    float maxSpeed = 2;

protected:
    void FixedUpdate() override {
        Vec2 velocity = (target - GetTransform().Position().XY()) * gain;
        if (velocity.Length() > maxSpeed) velocity = velocity * (maxSpeed / velocity.Length());
        Owner().GetComponent<PhysicsBody>()->SetVelocity(velocity);
    }
};

class PhysicsComponents : public ::testing::Test {
protected:
    SceneObject& Object(const std::string& name, Vec2 position, SceneObject* parent = nullptr) {
        SceneObject& object = app->GetWorld().CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        return object;
    }
    static BoxCollider& Box(SceneObject& object, Vec2 size, bool isTrigger) {
        auto& box = object.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = isTrigger;
        return box;
    }
    static PhysicsBody& Body(SceneObject& object, BodyType type, float gravityScale = 1) {
        auto& body = object.AddComponent<PhysicsBody>();
        body.type = type;
        body.gravityScale = gravityScale;
        return body;
    }
    /// Records the object's notifications into the journal under its name.
    ContactRecorder& Recorder(SceneObject& object) {
        return object.AddComponent<ContactRecorder>(journals[object.Name()]);
    }
    /// What the object of that name heard about `other`.
    Timeline Heard(const std::string& listener, const std::string& other) { return journals[listener].With(other); }
    std::vector<std::string> NamedBy(const std::string& listener) { return journals[listener].Named(); }
    void Frames(int count) { RunFrames(*app, count); }

    std::map<std::string, Journal> journals;  // before the app, which its recorders write to
    std::unique_ptr<Application> app = MakeTestApp(FrameTime(FRAME));
};

// ---- (a) a dynamic body steered by velocity into a static trigger zone ----

class SteeredIntoZone : public PhysicsComponents, public ::testing::WithParamInterface<bool> {};

TEST_P(SteeredIntoZone, BothHearOneEnterThenStaysWhileItRestsInside) {
    const bool zoneHasStaticBody = GetParam();
    SceneObject& zone = Object("zone", {3, 0});
    Box(zone, {1, 1}, true);
    if (zoneHasStaticBody) Body(zone, BodyType::Static);  // after the collider: it moves onto the body
    Recorder(zone);

    SceneObject& snake = Object("snake", {0, 0});
    Body(snake, BodyType::Dynamic, 0);
    snake.AddComponent<CircleCollider>().radius = 0.25f;
    snake.AddComponent<SteerTowards>().target = {3, 0};
    Recorder(snake);

    constexpr int FRAMES = 150;
    Frames(FRAMES);

    ASSERT_EQ(NamedBy("snake"), std::vector<std::string>{"zone"});
    const Timeline heard = Heard("snake", "zone");
    ASSERT_FALSE(heard.empty());
    const uint64_t enter = std::stoull(heard[0].substr(6));
    EXPECT_GT(enter, 20u) << "it started well outside the zone";
    const Timeline expected{"enter " + std::to_string(enter),
                            "stay " + std::to_string(enter + 1) + "-" + std::to_string(FRAMES)};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(Heard("zone", "snake"), expected);
    EXPECT_EQ(NamedBy("zone"), std::vector<std::string>{"snake"});
    // The object follows its body: steering reads the transform, so it settles on the target.
    EXPECT_NEAR(snake.GetTransform().Position().x, 3, 0.01f);
    EXPECT_NEAR(snake.GetTransform().Position().y, 0, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(ZoneKinds, SteeredIntoZone, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "StaticBody" : "PlainCollider"; });

// ---- (b) kinematic obstacles sliding into the crab, which moves by its transform ----

// Obstacles are 0.4 wide and slide 0.04 per step; the crab's trigger is 1 wide. Starting at
// x = 0.72 + 0.04 n, an obstacle first overlaps on step n + 1 and last on step n + 35.
constexpr float OBSTACLE_STEP = 0.04f;
constexpr float LANE = 1.5f;

enum class Remover { Obstacle, Crab };

class CrabAndObstacles : public PhysicsComponents, public ::testing::WithParamInterface<Remover> {
protected:
    SceneObject& Obstacle(const std::string& name, Vec2 position) {
        SceneObject& rock = Object(name, position);
        Body(rock, BodyType::Kinematic).SetVelocity({-OBSTACLE_STEP / FRAME, 0});
        Box(rock, {0.4f, 0.4f}, false);
        return rock;
    }
};

TEST_P(CrabAndObstacles, ObstaclesEnterTheCrabAndOnesDestroyedInTheHandlerAreNeverNamedAgain) {
    SceneObject& crabRoot = Object("Crab", {0, 0});
    SceneObject& crab = Object("crab", {0, 0}, &crabRoot);
    Box(crab, {1, 1}, true);
    ContactRecorder& crabRecorder = Recorder(crab);

    // Two obstacles side by side in lane 0 reach the crab on the same step (51).
    SceneObject& rockA = Obstacle("rockA", {2.72f, 0.2f});
    SceneObject& rockB = Obstacle("rockB", {2.72f, -0.2f});
    ContactRecorder& rockARecorder = Recorder(rockA);
    ContactRecorder& rockBRecorder = Recorder(rockB);
    // A third in lane 1 arrives on step 101, after the crab has moved up.
    SceneObject& rockC = Obstacle("rockC", {4.72f, LANE});
    Recorder(rockC);

    auto destroyOnHit = [](ContactRecorder& self, const std::string& kind, SceneObject& other) {
        if (kind != "enter") return;
        SceneObject& victim = other.Name() == "crab" ? self.Owner() : other;
        if (victim.Name() != "rockC") self.GetWorld().Destroy(victim);
    };
    if (GetParam() == Remover::Obstacle) {
        rockARecorder.onContact = destroyOnHit;
        rockBRecorder.onContact = destroyOnHit;
    } else {
        crabRecorder.onContact = destroyOnHit;
    }
    const Ref<SceneObject> refA(rockA), refB(rockB);

    Frames(60);
    EXPECT_FALSE(refA) << "destroyed at the end of the frame of the hit";
    EXPECT_FALSE(refB);
    crabRoot.GetTransform().SetPosition({0, LANE});  // the crab changes lane by its transform
    Frames(80);

    EXPECT_EQ(Heard("crab", "rockA"), Timeline{"enter 51"});
    EXPECT_EQ(Heard("crab", "rockB"), Timeline{"enter 51"});
    if (GetParam() == Remover::Obstacle) {
        EXPECT_EQ(Heard("rockA", "crab"), Timeline{"enter 51"});
        EXPECT_EQ(Heard("rockB", "crab"), Timeline{"enter 51"});
    }
    const Timeline passing{"enter 101", "stay 102-135", "exit 136"};
    EXPECT_EQ(Heard("crab", "rockC"), passing);
    EXPECT_EQ(Heard("rockC", "crab"), passing);
    EXPECT_EQ(NamedBy("crab"), (std::vector<std::string>{"rockA", "rockB", "rockC"}));
    // Kinematic bodies move their objects; a trigger does not stop them.
    EXPECT_NEAR(rockC.GetTransform().Position().x, 4.72f - OBSTACLE_STEP * 140, 1e-3f);
    EXPECT_NEAR(rockC.GetTransform().Position().y, LANE, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(WhoDestroys, CrabAndObstacles, ::testing::Values(Remover::Obstacle, Remover::Crab),
                         [](const auto& info) { return info.param == Remover::Obstacle ? "Itself" : "TheCrab"; });

// ---- (c) a brush moved only by its transform over several zones, and a jump ----

class BrushOverZones : public PhysicsComponents, public ::testing::WithParamInterface<bool> {};

TEST_P(BrushOverZones, EntersEachZoneItIsMovedOverAndTheOneItJumpsOnto) {
    const bool kinematicBody = GetParam();
    SceneObject* zones[3];
    const char* names[3] = {"caries1", "caries2", "caries3"};
    const float xs[3] = {1, 2, 6};
    for (int i = 0; i < 3; ++i) {
        zones[i] = &Object(names[i], {xs[i], 0});
        Box(*zones[i], {0.5f, 0.5f}, true);
        Recorder(*zones[i]);
    }
    SceneObject& brush = Object("brush", {0.05f, 0});
    if (kinematicBody) Body(brush, BodyType::Kinematic);
    Box(brush, {0.3f, 0.3f}, false);
    Recorder(brush);

    // 0.1 a frame: over caries1 at x 0.65-1.35 (frames 6-13), over caries2 at 1.65-2.35 (16-23).
    for (int frame = 1; frame <= 24; ++frame) {
        brush.GetTransform().SetPosition({0.05f + 0.1f * static_cast<float>(frame), 0});
        Frames(1);
    }
    brush.GetTransform().SetPosition({6, 0});  // frame 25: 3.55 units, far more than its width
    Frames(6);
    brush.GetTransform().SetPosition({10, 0});  // frame 31: off again
    Frames(2);

    const Timeline expected[3] = {{"enter 6", "stay 7-13", "exit 14"},
                                  {"enter 16", "stay 17-23", "exit 24"},
                                  {"enter 25", "stay 26-30", "exit 31"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Heard("brush", names[i]), expected[i]) << names[i];
        EXPECT_EQ(Heard(names[i], "brush"), expected[i]) << names[i];
    }
    EXPECT_EQ(NamedBy("brush"), (std::vector<std::string>{"caries1", "caries2", "caries3"}));
    EXPECT_NEAR(brush.GetTransform().Position().x, 10, 1e-4f) << "code moves it, physics does not";
}

INSTANTIATE_TEST_SUITE_P(BrushBodies, BrushOverZones, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "KinematicBody" : "NoBody"; });

// ---- dynamic bodies and their transforms ----

struct FallCase {
    const char* name;
    float radius;       // 0: a 1 x 1 box instead of a circle
    float parentScale;  // 0: no parent
    float startAngle;
};

class FallOntoFloor : public PhysicsComponents, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallOntoFloor, TheObjectComesToRestOnTheFloor) {
    const FallCase& c = GetParam();
    SceneObject& floor = Object("floor", {0, -0.5f});  // top at y = 0
    Box(floor, {20, 1}, false);

    SceneObject* parent = nullptr;
    if (c.parentScale > 0) {
        parent = &Object("holder", {1, 0});
        parent->GetTransform().SetLocalScale({c.parentScale, c.parentScale, 1});
    }
    SceneObject& faller = Object("faller", {1, 3}, parent);
    faller.GetTransform().SetRotation(c.startAngle);
    Body(faller, BodyType::Dynamic);
    if (c.radius > 0)
        faller.AddComponent<CircleCollider>().radius = c.radius;
    else
        Box(faller, {1, 1}, false);

    Frames(150);

    // Every case is 1 unit across in the world, so it rests with its centre half a unit up.
    const Transform& t = faller.GetTransform();
    EXPECT_NEAR(t.Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(t.Position().x, 1, c.startAngle != 0 ? 0.5f : 1e-3f);
    const float offSquare = std::fabs(std::remainder(t.Rotation(), 90.0f));
    EXPECT_LT(offSquare, 1.0f) << "rotation follows the body: " << t.Rotation();
    if (c.startAngle != 0) {
        EXPECT_GT(std::fabs(t.Rotation() - c.startAngle), 10) << "it tipped over";
    }
}

INSTANTIATE_TEST_SUITE_P(Fallers, FallOntoFloor,
                         ::testing::Values(FallCase{"Ball", 0.5f, 0, 0},
                                           // Half the radius under a parent of scale 2: colliders take the world scale.
                                           FallCase{"ScaledBallUnderParent", 0.25f, 2, 0},
                                           FallCase{"TiltedBoxSettlesFlat", 0, 0, 30}),
                         [](const auto& info) { return info.param.name; });

// ---- leaving the world and coming back ----

enum class Leave { DisableCollider, DeactivateObject, DestroyObject };

struct LeaveCase {
    const char* name;
    Leave how;
    Timeline zoneHears;
    Timeline visitorHears;
};

class LeavingTheWorld : public PhysicsComponents, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheWorld, EndsContactsAsDecidedAndReturningEntersAgain) {
    const LeaveCase& c = GetParam();
    SceneObject& zone = Object("zone", {0, 0});
    Box(zone, {2, 2}, true);
    Recorder(zone);
    SceneObject& visitor = Object("visitor", {0.3f, 0});
    BoxCollider& visitorBox = Box(visitor, {0.5f, 0.5f}, false);
    Recorder(visitor);

    // Frame 1's step runs before the new components' Start, so the contact is entered on frame 2.
    Frames(5);
    switch (c.how) {
        case Leave::DisableCollider: visitorBox.SetEnabled(false); break;
        case Leave::DeactivateObject: visitor.SetActive(false); break;
        case Leave::DestroyObject: app->GetWorld().Destroy(visitor); break;
    }
    Frames(5);
    if (c.how == Leave::DisableCollider) visitorBox.SetEnabled(true);
    if (c.how == Leave::DeactivateObject) visitor.SetActive(true);
    Frames(3);

    EXPECT_EQ(Heard("zone", "visitor"), c.zoneHears);
    EXPECT_EQ(Heard("visitor", "zone"), c.visitorHears);
    EXPECT_EQ(app->Physics().ObjectAt({0.3f, 0}), c.how == Leave::DestroyObject ? &zone : &visitor);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingTheWorld,
                         ::testing::Values(LeaveCase{"DisabledColliderExitsForBoth",
                                                     Leave::DisableCollider,
                                                     {"enter 2", "stay 3-5", "exit 6", "enter 11", "stay 12-13"},
                                                     {"enter 2", "stay 3-5", "exit 6", "enter 11", "stay 12-13"}},
                                           // An inactive object's components hear nothing; the zone still hears it go.
                                           LeaveCase{"DeactivatedObjectExitsForTheOtherSide",
                                                     Leave::DeactivateObject,
                                                     {"enter 2", "stay 3-5", "exit 6", "enter 11", "stay 12-13"},
                                                     {"enter 2", "stay 3-5", "enter 11", "stay 12-13"}},
                                           LeaveCase{"DestroyedObjectSimplyVanishes",
                                                     Leave::DestroyObject,
                                                     {"enter 2", "stay 3-5"},
                                                     {"enter 2", "stay 3-5"}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PhysicsComponents, HandlersMayRemoveWhatTheStepStillListsAndLaterContactsSkipIt) {
    // Four zones on one spot; the brush lands on all of them in one step and each zone reacts in
    // its own way while the step still has the other pairs to send. Two steps a frame, so the
    // destroyed zone is still there, marked, on the step after. Frame 1's two steps come before
    // any Start, so the brush enters the big zone around it on step 3.
    app->SetHeadlessFrameTime(2 * FRAME);
    SceneObject& hidden = Object("hidden", {3, 0});  // the brush stays inside it throughout
    Box(hidden, {12, 12}, true);
    SceneObject& brush = Object("brush", {0, 0});
    Box(brush, {0.3f, 0.3f}, true);
    Recorder(brush);
    const char* names[4] = {"destroyed", "disabled", "deactivated", "kept"};
    for (int i = 0; i < 4; ++i) {
        SceneObject& zone = Object(names[i], {5, 0});
        Box(zone, {1, 1}, true);
        Recorder(zone).onContact = [i, &hidden](ContactRecorder& self, const std::string& kind, SceneObject& other) {
            if (kind != "enter" || other.Name() != "brush") return;
            if (i == 0) self.GetWorld().Destroy(self.Owner());
            if (i == 1) self.Owner().GetComponent<BoxCollider>()->SetEnabled(false);
            if (i == 2) self.Owner().SetActive(false);
            if (i == 3) hidden.SetActive(false);  // its stay with the brush comes later in this step
        };
    }
    Frames(2);
    brush.GetTransform().SetPosition({5, 0});
    Frames(4);  // steps 5 to 12

    EXPECT_EQ(Heard("brush", "destroyed"), Timeline{"enter 5"});
    EXPECT_EQ(Heard("brush", "disabled"), (Timeline{"enter 5", "exit 6"}));
    EXPECT_EQ(Heard("disabled", "brush"), (Timeline{"enter 5", "exit 6"}));
    EXPECT_EQ(Heard("brush", "deactivated"), (Timeline{"enter 5", "exit 6"}));
    EXPECT_EQ(Heard("deactivated", "brush"), Timeline{"enter 5"});
    EXPECT_EQ(Heard("brush", "kept"), (Timeline{"enter 5", "stay 6-12"}));
    EXPECT_EQ(Heard("brush", "hidden"), (Timeline{"enter 3", "stay 4", "exit 6"}));
}

TEST_F(PhysicsComponents, ZoneClosingOnItsFirstArrivalSendsNoExitToThoseItNeverEntered) {
    // The zone disables its collider on the first enter it hears. Two walkers arrive on the same
    // step, and a newcomer created on the zone has its enter deferred to that same step.
    SceneObject& zone = Object("zone", {0, 0});
    Box(zone, {2, 2}, true);
    Recorder(zone).onContact = [](ContactRecorder& self, const std::string& kind, SceneObject&) {
        if (kind == "enter") self.Owner().GetComponent<BoxCollider>()->SetEnabled(false);
    };
    SceneObject* walkers[2] = {&Object("walker1", {5, 0}), &Object("walker2", {5, 1})};
    for (SceneObject* walker : walkers) {
        Box(*walker, {0.5f, 0.5f}, false);
        Recorder(*walker);
    }
    Frames(2);
    SceneObject& newcomer = Object("newcomer", {0, 0});
    Box(newcomer, {0.5f, 0.5f}, false);
    Recorder(newcomer);
    Frames(1);  // step 3 runs before the newcomer's Start
    walkers[0]->GetTransform().SetPosition({0.5f, 0});
    walkers[1]->GetTransform().SetPosition({-0.5f, 0});
    Frames(3);

    const Timeline first = Heard("walker1", "zone"), second = Heard("walker2", "zone");
    const Timeline served{"enter 4", "exit 5"};
    EXPECT_TRUE((first == served && second.empty()) || (second == served && first.empty()))
        << "walker1 heard " << ::testing::PrintToString(first) << ", walker2 " << ::testing::PrintToString(second);
    EXPECT_EQ(Heard("newcomer", "zone"), Timeline{});
    EXPECT_EQ(NamedBy("zone").size(), 1u);
}

TEST_F(PhysicsComponents, ComponentAddedDuringAContactHearsItFromItsFirstStepAfterStart) {
    SceneObject& zone = Object("zone", {0, 0});
    Box(zone, {2, 2}, true);
    SceneObject& visitor = Object("visitor", {0, 0});
    Box(visitor, {0.5f, 0.5f}, false);
    Recorder(visitor);
    Frames(5);
    visitor.AddComponent<ContactRecorder>(journals["late"]);  // its Start comes after frame 6's step
    Frames(3);

    EXPECT_EQ(Heard("visitor", "zone"), (Timeline{"enter 2", "stay 3-8"}));
    EXPECT_EQ(Heard("late", "zone"), Timeline{"stay 7-8"});
}

TEST_F(PhysicsComponents, ZoneGrowingFromZeroScaleTriggersOnlyWhileItHasSize) {
    SceneObject& zone = Object("zone", {0, 0});
    zone.GetTransform().SetLocalScale({0, 0, 1});  // popping in
    Box(zone, {1, 1}, true);
    SceneObject& visitor = Object("visitor", {0.25f, 0});
    Box(visitor, {0.2f, 0.2f}, false);
    Recorder(visitor);

    Frames(3);
    zone.GetTransform().SetLocalScale({1, 1, 1});
    Frames(3);
    zone.GetTransform().SetLocalScale({0.2f, 0.2f, 1});  // now 0.2 wide: short of the visitor's edge at 0.15
    Frames(2);

    EXPECT_EQ(Heard("visitor", "zone"), (Timeline{"enter 4", "stay 5-6", "exit 7"}));
}

// ---- ObjectAt ----

struct PickCase {
    const char* name;
    int olderOrder, newerOrder;
    bool viewsOnParents;  // colliders on children, sprite views on their parents
    const char* expected;
};

class ObjectAtPick : public PhysicsComponents, public ::testing::WithParamInterface<PickCase> {};

TEST_P(ObjectAtPick, PicksTheHighestSortingOrderThenTheNewest) {
    const PickCase& c = GetParam();
    auto make = [&](const std::string& name, int order) -> SceneObject& {
        SceneObject& holder = Object(name, {0, 0});
        holder.AddComponent<SpriteView>().sortingOrder = order;
        if (!c.viewsOnParents) {
            Box(holder, {2, 2}, false);
            return holder;
        }
        SceneObject& hit = Object(name + "Collider", {0, 0}, &holder);
        Box(hit, {2, 2}, false);
        return hit;
    };
    make("older", c.olderOrder);
    make("newer", c.newerOrder);
    Frames(1);

    SceneObject* picked = app->Physics().ObjectAt({0.5f, 0.5f});
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->Name(), c.expected);
    EXPECT_EQ(app->Physics().ObjectAt({1.5f, 0}), nullptr) << "outside both";
}

INSTANTIATE_TEST_SUITE_P(Orders, ObjectAtPick,
                         ::testing::Values(PickCase{"HigherOrderBeatsNewer", 5, 1, false, "older"},
                                           PickCase{"TieGoesToNewest", 2, 2, false, "newer"},
                                           PickCase{"OrderFromTheParentsView", 5, 1, true, "olderCollider"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PhysicsComponents, ObjectAtSkipsObjectsThatAreInactiveOrMarkedForDestruction) {
    SceneObject& low = Object("low", {0, 0});
    Box(low, {1, 1}, false);
    SceneObject& top = Object("top", {0, 0});
    top.AddComponent<SpriteView>().sortingOrder = 3;
    Box(top, {1, 1}, false);
    Frames(1);
    ASSERT_EQ(app->Physics().ObjectAt({0, 0}), &top);

    top.SetActive(false);
    EXPECT_EQ(app->Physics().ObjectAt({0, 0}), &low);
    top.SetActive(true);
    EXPECT_EQ(app->Physics().ObjectAt({0, 0}), &top);
    app->GetWorld().Destroy(top);
    EXPECT_EQ(app->Physics().ObjectAt({0, 0}), &low) << "marked, though still there until the frame ends";
}

}  // namespace
}  // namespace engine::test
