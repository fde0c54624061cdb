/*
 * Checks how scenes are loaded, by index or by name, and what listeners and objects see of it. A
 * load with a preload has two halves: jobs on worker threads fetch what the scene needs, and
 * frames run by the test move the operation on and switch scenes. The tests therefore wait for the
 * jobs and run frames in turn, which keeps the results independent of the machine's speed.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_library.h"
#include "platform/core/handle.h"
#include "platform/core/job_system.h"
#include "platform/core/world.h"
#include "platform/scene/scene_manager.h"
#include "test_app.h"

using namespace engine;

namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order of registration gives the indices: Startup is 0 and MainMenu is 1. Startup is
        // also the scene that is active after Start.
        app->Scenes().Register("Startup", [](World& w) { w.CreateObject("StartupThing"); });
        app->Scenes().Register(
            "MainMenu", [](World& w) { w.CreateObject("Menu"); }, ScenePreload{{"menu"}, {"Click"}});
        // Supplies the clip that MainMenu's preload names, as 480 silent samples made in memory.
        app->Clips().AddRecipe("Click", [] {
            AudioClip c;
            c.samples.assign(480, 0.0f);
            return c;
        });
        app->Start();
    }
    std::unique_ptr<Application> app = testing_support::MakeTestApp();
};

TEST_F(SceneManagerTest, ActivationGateHoldsTheLoadAtNineTenths) {
    SceneLoadOperation* op = app->Scenes().LoadSceneAsync(1);
    ASSERT_NE(op, nullptr);
    // Set before any frame runs, so the load cannot activate before the gate is closed.
    op->allowSceneActivation = false;
    int completions = 0;
    // By the time this is called the operation must already count as done and the new scene must
    // be built.
    op->completed.AddListener([&](SceneLoadOperation& o) {
        ++completions;
        EXPECT_TRUE(o.IsDone());
        EXPECT_NE(app->GetWorld().ActiveScene().FindRoot("Menu"), nullptr);
    });
    // The preload runs on worker threads: let it finish whatever the machine's load, then look.
    app->Jobs().WaitIdle();
    // The jobs are finished by now, so in these 30 frames only the gate holds the load back.
    testing_support::RunFrames(*app, 30);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_NE(app->GetWorld().ActiveScene().FindRoot("StartupThing"), nullptr);

    op->allowSceneActivation = true;
    testing_support::RunFrames(*app, 2);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(app->GetWorld().ActiveScene().Name(), "MainMenu");
    EXPECT_EQ(app->GetWorld().ActiveScene().FindRoot("StartupThing"), nullptr);
}

TEST_F(SceneManagerTest, ALoadActivatesWhateverTheNumberOfThingsItWaitsFor) {
    // The loaded mark is 0.9 of the way; some counts (3, 6, 9...) do not divide back to it exactly.
    for (int count = 1; count <= 6; ++count) {
        SCOPED_TRACE(testing::Message() << count << " clips");
        ScenePreload preload;
        for (int i = 0; i < count; ++i) {
            // The count is part of the name, as in "Clip3.0", so no round asks for a clip that an
            // earlier round has used.
            const std::string clip = "Clip" + std::to_string(count) + "." + std::to_string(i);
            app->Clips().AddRecipe(clip, [] {
                AudioClip c;
                c.samples.assign(480, 0.0f);
                return c;
            });
            preload.clips.push_back(clip);
        }
        // The builder is empty: the scene has nothing but its preload to wait for, and must still
        // activate.
        const int index = app->Scenes().Register("Waits" + std::to_string(count), {}, preload);
        SceneLoadOperation* op = app->Scenes().LoadSceneAsync(index);
        // The limit turns a load that never completes into a failed check instead of an endless
        // loop.
        for (int frame = 0; frame < 100 && !op->IsDone(); ++frame) {
            app->RunFrame();
            app->Jobs().WaitIdle();
        }
        EXPECT_TRUE(op->IsDone());
    }
}

TEST_F(SceneManagerTest, SceneLoadedListenersRunBeforeTheCompletion) {
    std::vector<std::string> order;
    // Both listeners append to the same list, so its order is the order of the calls.
    app->Scenes().SubscribeLoaded([&](Scene& s) { order.push_back("loaded " + s.Name()); });
    SceneLoadOperation* op = app->Scenes().LoadSceneAsync(app->Scenes().IndexOf("MainMenu"));
    op->completed.AddListener([&](SceneLoadOperation&) { order.push_back("completed"); });
    app->Jobs().WaitIdle();
    testing_support::RunFrames(*app, 5);
    EXPECT_EQ(order, (std::vector<std::string>{"loaded MainMenu", "completed"}));
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveLoads) {
    SceneObject& keeper = app->GetWorld().CreateObject("LoadingScreen");
    app->GetWorld().MoveToPersistent(keeper);
    // Tests true only while the object lives, so it can be checked after the load without touching
    // the object itself.
    Ref<SceneObject> ref(keeper);
    app->Scenes().LoadScene("MainMenu");
    app->RunFrame();
    EXPECT_TRUE(ref);
    EXPECT_EQ(app->GetWorld().ActiveScene().Name(), "MainMenu");
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedCleanly) {
    EXPECT_EQ(app->Scenes().IndexOf("NoSuchScene"), -1);
    // A scene path finds the same index as the bare name.
    EXPECT_EQ(app->Scenes().IndexOf("Assets/Scenes/MainMenu.unity"), 1);
    EXPECT_EQ(app->Scenes().LoadSceneAsync(7), nullptr);
    // IndexOf gives -1 for an unknown name, so its result can be passed straight on and yields
    // null.
    EXPECT_EQ(app->Scenes().LoadSceneAsync(-1), nullptr);
    EXPECT_FALSE(app->Scenes().LoadScene("NoSuchScene"));
    // Gives a load that was queued in spite of the refusal the chance to show itself.
    app->RunFrame();
    EXPECT_EQ(app->GetWorld().ActiveScene().Name(), "Startup");
    EXPECT_TRUE(testing_support::Logged(*app, "Scene 7 cannot be loaded: no scene has that build index"));
}

}  // namespace
