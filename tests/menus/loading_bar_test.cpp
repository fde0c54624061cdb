/*
 * Tests when the loading screen shows, what it displays and when it lets a scene activate. Loads
 * go through the scene loader, whose start and end events drive the bar; some tests raise those
 * events by hand to pass payloads the loader would not send. The bar records one operation at a
 * time, and the end of any load clears that record and hides the screen. Most checks therefore
 * watch three things together: the recorded operation, the state of the UI group and the
 * operation's activation flag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "menus/loading_bar.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "support/scene_load_fixture.h"

using namespace game;
using testing_support::Logged;

namespace {

// Both texts are compared with the log, so they keep its exact spelling.
constexpr const char* TWO_SCENES = "Cant display LoadingBar for 2 scenes";
constexpr const char* MISSING_ARGUMENTS = "LoadingBar data does not contains all necessary arguments";

class LoadingBarTest : public testing_support::SceneLoadTest {
protected:
    // These point at components that belong to the world, and each BuildBar call sets them to the
    // newest screen.
    LoadingBar* bar = nullptr;
    engine::UiGroup* group = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* tip = nullptr;

    void SetUp() override { StartApp(); }

    /// A persistent loading screen with `tips`, wired the way a scene builder wires one.
    void BuildBar(std::vector<std::string> tips = {"Tap the turtles", "Rub the egg"}) {
        engine::World& world = app->GetWorld();
        // The batch stays open until the function returns, so it spans both adding the bar and
        // filling in its references.
        engine::World::Batch batch(world);
        engine::SceneObject& root = world.CreateObject("TestLoadingScreen");
        world.MoveToPersistent(root);
        group = &root.AddComponent<engine::UiGroup>();  // shown until the bar hides it
        fill = &root.CreateChild("Bar").AddComponent<engine::Image>();
        tip = &root.CreateChild("Tip").AddComponent<engine::Text>();
        bar = &root.AddComponent<LoadingBar>();
        bar->tips = std::move(tips);
        bar->canvasGroup = engine::Ref<engine::UiGroup>(group);
        bar->loadingBar = engine::Ref<engine::Image>(fill);
        bar->tipText = engine::Ref<engine::Text>(tip);
    }

    // Shown and Hidden are not opposites. A group with alpha 0 that still blocks the pointer is
    // neither, so a half-switched screen fails whichever of the two a test expects.
    bool Shown() const { return group->alpha == 1 && group->interactable && group->blocksPointer; }
    bool Hidden() const { return group->alpha == 0 && !group->interactable && !group->blocksPointer; }
    // Dereferences the loader's current operation straight after the call, so it is meant for
    // scenes that do start loading. The reference is to the newest load, which is how a test can
    // hold two of them.
    engine::SceneLoadOperation& Load(const char* scene, bool needUI, bool uiNeedDelay) {
        sceneLoader.LoadScene(scene, needUI, uiNeedDelay);
        return *sceneLoader.Loader();
    }
};

TEST_F(LoadingBarTest, StartsHiddenAndALoadWithoutAScreenNeverHoldsActivation) {
    BuildBar();
    EXPECT_TRUE(Hidden());
    engine::SceneLoadOperation& op = Load("Slow", false, false);
    EXPECT_EQ(bar->Loader(), nullptr) << "nothing recorded";
    EXPECT_EQ(bar->SceneId(), 0);
    // The frame limit turns a load that never ends into a failed assertion below instead of a
    // hanging test.
    for (int frame = 0; frame < 1000 && !op.IsDone(); ++frame) {
        ASSERT_TRUE(op.allowSceneActivation) << "frame " << frame;
        ASSERT_TRUE(Hidden()) << "frame " << frame;
        RunFrameAndWaitForWorkers();
    }
    ASSERT_TRUE(op.IsDone());
    EXPECT_EQ(ActiveScene(), "Slow");
    EXPECT_EQ(bar->SceneId(), -1) << "any end resets the screen";
    EXPECT_TRUE(Hidden());
}

TEST_F(LoadingBarTest, APlainLoadShowsATipAndTheProgressAndActivatesAsSoonAsLoaded) {
    BuildBar();
    engine::SceneLoadOperation& op = Load("Slow", true, false);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(bar->SceneId(), SLOW);
    EXPECT_EQ(bar->Loader(), &op);
    // The tip is picked at random, so either one is right.
    EXPECT_TRUE(tip->text == "TIP: Tap the turtles" || tip->text == "TIP: Rub the egg") << tip->text;
    EXPECT_FLOAT_EQ(fill->fillAmount, 0) << "the first step ran at once";
    for (int frame = 0; frame < 1000 && !op.IsDone(); ++frame) {
        ASSERT_TRUE(op.allowSceneActivation) << "a plain load is never held";
        ASSERT_TRUE(Shown());
        // The bar reads the progress the engine reached at the end of the frame before.
        const float progress = op.Progress();
        RunFrameAndWaitForWorkers();
        // The frame that finishes the load also hides the screen, so the fill is compared only
        // while the load runs. A progress at half of LOADED_PROGRESS gives a fill of 0.5.
        if (!op.IsDone()) {
            ASSERT_FLOAT_EQ(fill->fillAmount, progress / LoadingBar::LOADED_PROGRESS);
        }
    }
    ASSERT_TRUE(op.IsDone());
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(bar->Loader(), nullptr);
    EXPECT_EQ(bar->SceneId(), -1);
}

TEST_F(LoadingBarTest, ADelayedLoadOfAnInstantSceneShowsLongerThanItsDrawnMinimum) {
    BuildBar();
    const double start = app->GetTime().Now();
    engine::SceneLoadOperation& op = Load("Next", true, true);
    EXPECT_FALSE(op.allowSceneActivation) << "held at once";
    // The delay is drawn anew within a range, so the test reads the drawn value and measures
    // against that.
    const float delayMax = bar->DelayMax();
    EXPECT_GE(delayMax, LoadingBar::MIN_DELAY);
    EXPECT_LE(delayMax, LoadingBar::MAX_DELAY);

    // The routine's clock starts with the frame before the load (its first step adds that
    // frame's time), so it runs one frame ahead of the time since the load began.
    const float frameTime = app->Options().headlessFrameTime;
    float lastFill = fill->fillAmount;
    // The 5 s limit has to stay above MAX_DELAY, or the loop would give up on a load that is still
    // rightly held.
    while (!op.IsDone() && app->GetTime().Now() - start < 5) {
        ASSERT_TRUE(Shown());
        app->RunFrame();
        // Leaving here keeps lastFill at its value from the last frame before activation, which
        // the check after the loop needs.
        if (op.IsDone()) break;
        const double elapsed = app->GetTime().Now() - start;
        EXPECT_FLOAT_EQ(op.Progress(), LoadingBar::LOADED_PROGRESS) << "loaded at once, then held";
        EXPECT_GE(fill->fillAmount, lastFill);
        // With a frame time of 0.02 s and a delay of 2 s, the fill after 1 s may be at most 1.02 /
        // 2 = 0.51. The small addend absorbs float rounding.
        EXPECT_LE(fill->fillAmount, (elapsed + frameTime) / delayMax + 1e-5) << "never ahead of the clock";
        lastFill = fill->fillAmount;
    }
    ASSERT_TRUE(op.IsDone());
    EXPECT_GT(app->GetTime().Now() - start, delayMax);
    EXPECT_GT(lastFill, 0.95f) << "full, or nearly, just before activation";
    EXPECT_EQ(ActiveScene(), "Next");
    EXPECT_TRUE(Hidden());
}

TEST_F(LoadingBarTest, TwoLoadsBackToBackShowTheFirstAndEndIdle) {
    BuildBar();
    engine::SceneLoadOperation& first = Load("Next", true, true);
    engine::SceneLoadOperation& second = Load("Slow", true, true);
    EXPECT_TRUE(Logged(*app, TWO_SCENES));
    EXPECT_EQ(bar->Loader(), &first) << "the first stays on show";
    EXPECT_EQ(bar->SceneId(), NEXT);
    EXPECT_TRUE(second.allowSceneActivation) << "the second is not held by a screen that does not show it";

    // The bar does not ask whose end it receives, so this one clears the record although the
    // second load is still running.
    RunUntilDone(first);
    ASSERT_TRUE(first.IsDone());
    EXPECT_TRUE(Hidden()) << "the first end hides the screen while the second still loads";
    EXPECT_EQ(bar->Loader(), nullptr);
    RunUntilDone(second);
    ASSERT_TRUE(second.IsDone());
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(bar->SceneId(), -1);
    EXPECT_EQ(events.sceneAtEnd, (std::vector<std::string>{"Next", "Slow"}));
}

TEST_F(LoadingBarTest, AnEarlierLoadEndingLetsAHeldLoadGoOn) {
    BuildBar();
    // A load without a screen is not recorded, so the bar is free to take the next one and hold
    // it.
    engine::SceneLoadOperation& earlier = Load("Slow", false, false);
    engine::SceneLoadOperation& held = Load("Next", true, true);
    ASSERT_FALSE(held.allowSceneActivation);
    RunUntilDone(earlier);
    EXPECT_TRUE(Hidden()) << "an end, of whichever load, hides the screen";
    // The record is gone by now, so this load finishes only if the bar also gave up its hold on
    // activation.
    RunUntilDone(held);
    EXPECT_TRUE(held.IsDone()) << "not kept waiting by a screen that no longer shows it";
    EXPECT_EQ(ActiveScene(), "Next");
}

TEST_F(LoadingBarTest, AScreenThatGoesAwayNeverKeepsALoadWaiting) {
    struct Case {
        const char* name;
        std::function<void(engine::SceneObject&)> remove;
    };
    const Case cases[] = {
        {"destroyed", [](engine::SceneObject& o) { o.GetWorld().Destroy(o); }},
        {"deactivated", [](engine::SceneObject& o) { o.SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass builds a new screen in the same app. The destroyed case comes first, so the
        // second pass starts with no earlier screen around.
        BuildBar();
        engine::SceneLoadOperation& op = Load("Next", true, true);
        // A frame passes first, so the screen is removed in the middle of holding the load and not
        // before its routine has run on.
        app->RunFrame();
        ASSERT_FALSE(op.allowSceneActivation);
        c.remove(bar->Owner());
        RunUntilDone(op);
        EXPECT_TRUE(op.IsDone());
    }
}

TEST_F(LoadingBarTest, WithoutTipsTheScreenShowsAndTheEmptyPickIsLogged) {
    BuildBar({});
    // Planted so that an empty text afterwards proves the bar cleared it.
    tip->text = "left over";
    engine::SceneLoadOperation& op = Load("Next", true, false);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(tip->text, "") << "no tip rather than a stale one";
    EXPECT_TRUE(Logged(*app, "RandomEx.Random: the list is empty, nothing to pick"));
    RunUntilDone(op);
    EXPECT_TRUE(Hidden());
}

TEST_F(LoadingBarTest, AStartWithoutAUsableIdOrOperationIsLoggedAndShowsNothing) {
    BuildBar();
    // A real operation the screen may be handed, started behind the loader's back.
    engine::SceneLoadOperation* op = app->Scenes().LoadSceneAsync(NEXT);
    // Its address serves as an object that is not a load operation.
    int notAnOperation = 0;
    // The id and the operation are read independently. With a good id and no usable operation the
    // id is kept and the bar stays free; with a good operation and an unreadable id the operation
    // is kept, the id stays -1 and the bar counts as busy.
    struct Case {
        const char* name;
        std::function<void(EventData&)> fill;
        bool busy;  // the operation stays recorded until the next end
        int sceneId;
    };
    const Case cases[] = {
        {"no operation",
         [](EventData& d) {
             d.Add("id", NEXT);
             d.Add("loader", EventValue{});
         },
         false, NEXT},
        {"an operation of another type",
         [&notAnOperation](EventData& d) {
             d.Add("id", NEXT);
             d.Add("loader", EventObject(&notAnOperation));
         },
         false, NEXT},
        {"a null id",
         [op](EventData& d) {
             d.Add("id", EventValue{});
             d.Add("loader", EventObject(op));
         },
         true, -1},
        {"a text id",
         [op](EventData& d) {
             d.Add("id", "Next");
             d.Add("loader", EventObject(op));
         },
         true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case expects the same message, so one left from the case before would satisfy the
        // check.
        app->GetLog().ClearCaptured();
        EventData data("OnSceneLoadStart");
        data.Add("needUI", true);
        c.fill(data);
        manager.Events()->CallOnSceneLoadStart(&data);
        EXPECT_TRUE(Logged(*app, MISSING_ARGUMENTS));
        EXPECT_TRUE(Hidden());
        EXPECT_EQ(bar->SceneId(), c.sceneId);
        EXPECT_EQ(bar->Loader() != nullptr, c.busy);
        if (c.busy) {
            // The screen is hidden yet still has an operation recorded, so a proper load is turned
            // away as a second scene.
            sceneLoader.LoadScene(NEXT, true, true);
            EXPECT_TRUE(Logged(*app, TWO_SCENES)) << "busy until an end";
            EXPECT_TRUE(Hidden());
        }
        // An end needs no payload to reset the bar, and the next case relies on that reset.
        manager.Events()->CallOnSceneLoadEnd(nullptr);
        EXPECT_EQ(bar->Loader(), nullptr);
    }
}

TEST_F(LoadingBarTest, StartPayloadsTheScreenCannotReadFail) {
    BuildBar();
    struct Case {
        const char* name;
        std::function<void(EventData&)> fill;
    };
    // A missing key throws, while the test above shows that an id which is present but null or
    // text is only logged. For needUI a wrong type throws as well.
    const Case cases[] = {
        {"no needUI", [](EventData& d) { d.Add("id", NEXT); }},
        {"no id",
         [](EventData& d) {
             d.Add("needUI", true);
             d.Add("loader", EventValue{});
         }},
        {"needUI not a bool", [](EventData& d) { d.Add("needUI", 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventData data("OnSceneLoadStart");
        c.fill(data);
        EXPECT_ANY_THROW(manager.Events()->CallOnSceneLoadStart(&data));
        EXPECT_TRUE(Hidden());
        EXPECT_EQ(bar->Loader(), nullptr);
    }
    // A null payload takes the logged path and does not throw.
    manager.Events()->CallOnSceneLoadStart(nullptr);
    EXPECT_TRUE(Logged(*app, MISSING_ARGUMENTS)) << "no payload at all";
}

TEST_F(LoadingBarTest, ARefusedLoadShowsNoScreen) {
    BuildBar();
    sceneLoader.LoadScene("Nowhere", true, true);
    EXPECT_TRUE(Logged(*app, MISSING_ARGUMENTS));
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(bar->Loader(), nullptr);
    // This shows only if the refused load left nothing recorded, since a busy bar would turn it
    // away.
    engine::SceneLoadOperation& op = Load("Next", true, false);
    EXPECT_TRUE(Shown()) << "the next load shows as usual";
    RunUntilDone(op);
    EXPECT_TRUE(Hidden());
}

}  // namespace
