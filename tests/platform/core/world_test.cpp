/*
 * Checks the life cycle of objects and components by having Recorder components write each step
 * into one journal and comparing its exact order. Awake and OnEnable run at creation or
 * activation, Start waits for the next frame's start phase, and updates follow. Destroy only marks
 * its target, and the end of a frame carries out the removal and empties the Refs to it. The
 * remaining tests cover delayed destruction, reparenting and the fixed-step clock.
 */
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "test_app.h"

using namespace engine;
using testing_support::MakeTestApp;
using testing_support::RunFrames;

namespace {

/// Records every step it runs into a shared journal as "name:Step".
class Recorder : public Component {
public:
    // Keeps a reference to the journal, not a copy, so the journal must outlive the component,
    // including its OnDestroy.
    Recorder(std::vector<std::string>& journal, std::string name) : journal(journal), name(std::move(name)) {}
    // The hooks run after their step is noted, so whatever a hook triggers appears later in the
    // journal than the step itself.
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onAwake;
    // Off by default because the number of fixed steps depends on the clock and would clutter
    // journals that are compared whole.
    bool recordFixedSteps = false;

protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void FixedUpdate() override {
        if (recordFixedSteps) Note("FixedUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* step) { journal.push_back(name + ":" + step); }
    std::vector<std::string>& journal;
    std::string name;
};

class WorldTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the app, whose shutdown still writes to it
    std::unique_ptr<Application> app = MakeTestApp();
    World& world = app->GetWorld();
};

TEST_F(WorldTest, InstantiateRunsEveryAwakeBeforeReturningAndStartsLater) {
    Template tmpl{"Trio", [&](SceneObject& root) {
                      root.AddComponent<Recorder>(journal, "a");
                      root.CreateChild("child").AddComponent<Recorder>(journal, "b");
                      root.AddComponent<Recorder>(journal, "c");
                  }};
    app->Start();
    world.Instantiate(tmpl);
    // Order follows the order of adding, across objects: b on the child comes between a and c on
    // the root. No OnEnable runs until the last Awake has.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a:Awake", "b:Awake", "c:Awake", "a:OnEnable", "b:OnEnable", "c:OnEnable"}));
    journal.clear();
    app->RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Start", "b:Start", "c:Start", "a:Update", "b:Update", "c:Update"}));
}

TEST_F(WorldTest, AwakeOfOneComponentSeesTheRestOfItsBatchAlreadyBuilt) {
    // A template's component may read a sibling's fields in Awake: the whole tree exists first.
    bool siblingFound = false;
    Template tmpl{"Pair", [&](SceneObject& root) {
                      auto& first = root.AddComponent<Recorder>(journal, "first");
                      // Setting the hook after AddComponent works only because a template holds
                      // back Awake until its whole tree is built; the child it looks for is
                      // created on the next line.
                      first.onAwake = [&](Recorder& r) { siblingFound = r.Owner().FindChild("second") != nullptr; };
                      root.CreateChild("second").AddComponent<Recorder>(journal, "second");
                  }};
    world.Instantiate(tmpl);
    EXPECT_TRUE(siblingFound);
}

TEST_F(WorldTest, InactiveObjectAwakesOnlyWhenActivated) {
    SceneObject& holder = world.CreateObject("holder");
    holder.SetActive(false);
    holder.AddComponent<Recorder>(journal, "r");
    RunFrames(*app, 2);
    EXPECT_TRUE(journal.empty());
    // Activation runs the held-back Awake and OnEnable at once, without waiting for a frame.
    holder.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    journal.clear();
    holder.SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:OnDisable"}));
}

TEST_F(WorldTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    auto& spawner = world.CreateObject("spawner").AddComponent<Recorder>(journal, "spawner");
    // Drops the spawner's own Awake and OnEnable, which ran as soon as it was added outside a
    // template.
    journal.clear();
    bool spawned = false;
    spawner.onUpdate = [&](Recorder& r) {
        // Update runs every frame, and the second frame must not spawn another child.
        if (spawned) return;
        spawned = true;
        r.Owner().CreateChild("late").AddComponent<Recorder>(journal, "late");
    };
    app->RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"spawner:Start", "spawner:Update", "late:Awake", "late:OnEnable"}));
    journal.clear();
    app->RunFrame();
    // All pending Starts go before any Update, so late:Start precedes the Update of the older
    // spawner.
    EXPECT_EQ(journal, (std::vector<std::string>{"late:Start", "spawner:Update", "late:Update"}));
}

TEST_F(WorldTest, DestroyRemovesAtTheEndOfTheFrameAndEmptiesRefs) {
    SceneObject& parent = world.CreateObject("parent");
    SceneObject& child = parent.CreateChild("child");
    auto& recorder = child.AddComponent<Recorder>(journal, "child");
    Ref<SceneObject> parentRef(parent), childRef(child);
    Ref<Recorder> recorderRef(recorder);
    app->RunFrame();

    // The child destroys its own parent in the middle of its Update. Both must survive until the
    // frame ends, then the child goes with the parent.
    recorder.onUpdate = [&](Recorder& r) { r.GetWorld().Destroy(parent); };
    journal.clear();
    app->RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"child:Update", "child:OnDisable", "child:OnDestroy"}));
    // The plain references above dangle by now, so only the Refs may be asked.
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(WorldTest, MarkedObjectStaysUntilTheFrameEnds) {
    SceneObject& doomed = world.CreateObject("doomed");
    Ref<SceneObject> ref(doomed);
    world.Destroy(doomed);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(ref->IsDestroyMarked());
    app->RunFrame();
    EXPECT_FALSE(ref);
}

TEST_F(WorldTest, DelayedDestroyWaitsForItsTime) {
    Ref<SceneObject> ref(world.CreateObject("later"));
    world.Destroy(*ref, 0.5f);
    // Stops 1/64 s short of the delay, so the single frame after it is the one that reaches 0.5 s.
    testing_support::RunFor(*app, 0.5 - 1.0 / 64);
    EXPECT_TRUE(ref);
    app->RunFrame();
    EXPECT_FALSE(ref);
}

TEST_F(WorldTest, ReusedSlotDoesNotRevivePreviousRefs) {
    Ref<SceneObject> old(world.CreateObject("old"));
    world.Destroy(*old);
    app->RunFrame();
    // The new object may take over the storage of the old one, and the old Ref must still read as
    // empty instead of pointing at it.
    SceneObject& fresh = world.CreateObject("fresh");
    EXPECT_FALSE(old);
    EXPECT_EQ(Ref<SceneObject>(fresh)->Name(), "fresh");
}

TEST_F(WorldTest, RemovedComponentLeavesItsObject) {
    SceneObject& holder = world.CreateObject("holder");
    auto& recorder = holder.AddComponent<Recorder>(journal, "r");
    Ref<Recorder> ref(recorder);
    app->RunFrame();
    world.Destroy(recorder);
    app->RunFrame();
    EXPECT_FALSE(ref);
    // Destroying a component leaves its object alive, so `holder` can still be used here.
    EXPECT_EQ(holder.ComponentCount(), 0u);
    EXPECT_EQ(journal.back(), "r:OnDestroy");
}

TEST_F(WorldTest, SetParentKeepsWorldPlacement) {
    SceneObject& a = world.CreateObject("a");
    a.GetTransform().SetLocalPosition({2, 0});
    a.GetTransform().SetLocalRotation(90);
    a.GetTransform().SetLocalScale({2, 2, 1});
    SceneObject& b = world.CreateObject("b");
    b.GetTransform().SetLocalPosition({2, 4});
    // The local values are recomputed so that the world placement stays: under a parent scaled by
    // 2, a world scale of 1 becomes a local 0.5.
    b.SetParent(&a);
    const Vec3 p = b.GetTransform().Position();
    EXPECT_NEAR(p.x, 2, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    EXPECT_NEAR(b.GetTransform().LocalScale().x, 0.5f, 1e-5);
    a.GetTransform().SetLocalPosition({3, 0});
    // Moving the parent by 1 moves the child by 1, not 2, because a parent's position is added
    // after its scale.
    EXPECT_NEAR(b.GetTransform().Position().x, 3, 1e-5);
}

TEST_F(WorldTest, FixedStepsFollowTheClock) {
    world.CreateObject("r").AddComponent<Recorder>(journal, "r").recordFixedSteps = true;
    app->SetHeadlessFrameTime(0.05f);  // 2.5 physics steps a frame
    RunFrames(*app, 2);
    // A step is 0.05 / 2.5 = 0.02 s. Frame 1 runs two steps and carries over 0.01 s; frame 2 then
    // has 0.06 s, which gives three.
    long fixed = std::count(journal.begin(), journal.end(), "r:FixedUpdate");
    // frame 1 starts the component after the fixed steps; frame 2 owes 5 steps in total (0.1 s)
    EXPECT_EQ(fixed, 3);
}

}  // namespace
