/*
 * Checks small components that scenes carry: one keeps its object alive across scene loads, one
 * goes to the main menu on its own, and one lets buttons request a load. The first two are judged
 * by the objects, active scene and log after some frames. The button component is judged by the
 * start events that the shared fixture records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "services/call_load_scene.h"
#include "services/move_to_dont_destroy_onload.h"
#include "services/switch_to_main_menu.h"
#include "support/scene_load_fixture.h"

using namespace game;
using testing_support::Logged;
using testing_support::RunFrames;

namespace {

class MoveToDontDestroyOnloadTest : public testing_support::SceneLoadTest {
protected:
    /// "Start" holds two objects called "Keeper" (the first tagged "first") and one "Other".
    void SetUp() override {
        StartApp([](engine::World& w) {
            // Both objects get the same name and differ only by tag, so the test can tell which of
            // them survived.
            for (const char* tag : {"first", "second"}) {
                engine::SceneObject& keeper = w.CreateObject("Keeper");
                keeper.SetTag(tag);
                keeper.AddComponent<MoveToDontDestroyOnload>();
            }
            w.CreateObject("Other").AddComponent<MoveToDontDestroyOnload>();
        });
    }
};

TEST_F(MoveToDontDestroyOnloadTest, KeepsTheFirstObjectOfANameAcrossLoads) {
    std::vector<engine::SceneObject*> keepers = ObjectsNamed("Keeper");
    ASSERT_EQ(keepers.size(), 1u) << "the second of one scene is destroyed";
    EXPECT_EQ(keepers[0]->Tag(), "first");
    EXPECT_EQ(keepers[0]->GetComponent<MoveToDontDestroyOnload>(), nullptr) << "the component leaves";
    // Remembers the object itself; name and count alone could not tell the kept Keeper from a
    // fresh copy that replaced it.
    const engine::Ref<engine::SceneObject> kept(*keepers[0]);
    EXPECT_EQ(ObjectsNamed("Other").size(), 1u) << "another name is kept too";

    // Returning to "Start" runs the builder again and makes two more Keepers and another Other.
    // All three must go, while the objects kept from the first load stay.
    for (const char* scene : {"Next", "Start", "Next"}) {
        SCOPED_TRACE(scene);
        app->Scenes().LoadScene(scene);
        RunFrames(*app, 2);
        ASSERT_EQ(ActiveScene(), scene);
        keepers = ObjectsNamed("Keeper");
        ASSERT_EQ(keepers.size(), 1u) << "loading the scene again destroys the new copies";
        EXPECT_EQ(keepers[0], kept.Get());
        EXPECT_EQ(ObjectsNamed("Other").size(), 1u);
    }
}

TEST(SwitchToMainMenu, LoadsTheMainMenuOnItsFirstFrame) {
    auto app = testing_support::MakeTestApp();
    app->Scenes().Register("Startup",
                           [](engine::World& w) { w.CreateObject("Switch").AddComponent<SwitchToMainMenu>(); });
    app->Scenes().Register("MainMenu", [](engine::World& w) { w.CreateObject("Menu"); });
    app->Start();
    app->RunFrame();
    EXPECT_EQ(app->GetWorld().ActiveScene().Name(), "MainMenu");
}

// "MainMenu" is deliberately not registered here, so the request made by the component is refused.
TEST(SwitchToMainMenu, StopsAskingOnceTheEngineRefuses) {
    auto app = testing_support::MakeTestApp();
    app->Scenes().Register("Startup",
                           [](engine::World& w) { w.CreateObject("Switch").AddComponent<SwitchToMainMenu>(); });
    app->Start();
    RunFrames(*app, 10);
    // The whole log is compared, so ten frames may leave this single line and nothing else.
    EXPECT_EQ(testing_support::LogTexts(*app),
              std::vector<std::string>{"Scene 'MainMenu' cannot be loaded: no scene has that name"})
        << "one error, not one a frame";
    EXPECT_EQ(app->GetWorld().ActiveScene().Name(), "Startup");
}

// Unlike the fixture above it adds no scene content, so its test calls StartApp() itself.
class CallLoadSceneTest : public testing_support::SceneLoadTest {};

TEST_F(CallLoadSceneTest, ButtonsLoadWithOrWithoutTheScreen) {
    StartApp();
    auto& caller = app->GetWorld().CreateObject("PlayButton").AddComponent<CallLoadScene>();
    // Both requests are made with no frame in between, so the two start events are announced
    // inside the calls and are recorded in call order.
    caller.CallSceneLoadWithUI("Next");
    caller.CallSceneLoad("Slow");
    ASSERT_EQ(events.starts.size(), 2u);
    EXPECT_EQ(events.starts[0].Get<int>("id"), NEXT);
    EXPECT_TRUE(events.starts[0].Get<bool>("needUI"));
    EXPECT_TRUE(events.starts[0].Get<bool>("uiNeedDelay"));
    EXPECT_EQ(events.starts[1].Get<int>("id"), SLOW);
    EXPECT_FALSE(events.starts[1].Get<bool>("needUI"));
    // The key is left out rather than set to false. Looking up a missing key with [] throws, so
    // presence is tested instead.
    EXPECT_FALSE(events.starts[1].Data.contains("uiNeedDelay"));
}

}  // namespace
