/*
 * Follows the game manager from creation through start to shutdown, and then its cached main
 * camera. Log lines and handler counts show which step has run. The camera tests swap scenes or
 * raise the end-of-load event by hand, to separate the two ways the cache is renewed: a lazy fetch
 * once the camera is gone, and a refresh when a load ends.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/tween/tween_system.h"
#include "services/game_manager.h"
#include "test_app.h"

using namespace game;
using testing_support::LogTexts;

namespace {

TEST(GameManager, SetsUpTheProcessWhenCreatedAndFollowsSceneLoads) {
    auto app = testing_support::MakeTestApp();
    GameManager& manager = app->AddService<GameManager>();
    EXPECT_EQ(LogTexts(*app), std::vector<std::string>{"GameManager.Awake()"});
    EXPECT_FALSE(app->Input().MultiTouch());
    EXPECT_GE(app->Tweens().Capacity(), GameManager::TWEEN_CAPACITY);
    // rfind with position 0 can match only at the start, so this is a prefix test and leaves the
    // rest of the name open.
    EXPECT_EQ(manager.buildNameString.rfind("Zoo Rescue ", 0), 0u);
    // The bus is made at start, not at creation, so callers must expect null before Start().
    EXPECT_EQ(manager.Events(), nullptr);

    app->Start();
    EXPECT_EQ(LogTexts(*app), (std::vector<std::string>{"GameManager.Awake()", "GameManager.Initialize()"}));
    EXPECT_NE(manager.Events(), nullptr);
    EXPECT_EQ(EventManager::HandlerCount(BusEvent::OnSceneLoadEnd), 1u);
    // Setup must log nothing above Info, whether a warning or an error.
    for (const auto& e : app->GetLog().Captured()) EXPECT_EQ(e.level, engine::LogLevel::Info);

    manager.Deinitialize();
    EXPECT_EQ(LogTexts(*app).back(), "GameManager.Deinitialize()");
    // Deinitialize takes back the one handler the manager had subscribed to this event.
    EXPECT_EQ(EventManager::HandlerCount(BusEvent::OnSceneLoadEnd), 0u);
    EXPECT_NE(manager.Events(), nullptr) << "the bus stays";
}

class GameManagerCamera : public ::testing::Test {
protected:
    std::unique_ptr<engine::Application> app = testing_support::MakeTestApp();
    GameManager& manager = app->AddService<GameManager>();

    // The tag makes a camera win over an untagged one when the engine looks for the main camera,
    // so a test can change the answer without removing the old camera.
    static engine::Camera& AddCamera(engine::World& world, const std::string& name, bool tagged) {
        engine::SceneObject& o = world.CreateObject(name);
        if (tagged) o.SetTag("MainCamera");
        return o.AddComponent<engine::Camera>();
    }
    void SetUp() override {
        app->Scenes().Register("First", [](engine::World& w) { AddCamera(w, "FirstCamera", false); });
        app->Scenes().Register("Second", [](engine::World& w) { AddCamera(w, "SecondCamera", false); });
        app->Start();
    }
};

TEST_F(GameManagerCamera, FetchesTheNewMainCameraOnceTheCachedOneIsGone) {
    ASSERT_NE(manager.Camera(), nullptr);
    EXPECT_EQ(manager.Camera()->Owner().Name(), "FirstCamera");
    app->Scenes().LoadScene("Second");  // no bus event: only the lazy fetch can find the new one
    app->RunFrame();
    ASSERT_NE(manager.Camera(), nullptr);
    EXPECT_EQ(manager.Camera()->Owner().Name(), "SecondCamera");
}

TEST_F(GameManagerCamera, TheEndOfASceneLoadRefreshesTheCache) {
    ASSERT_EQ(manager.Camera()->Owner().Name(), "FirstCamera");
    AddCamera(app->GetWorld(), "TaggedCamera", true);  // now the engine's main camera
    EXPECT_EQ(manager.Camera()->Owner().Name(), "FirstCamera") << "cached until a scene load ends";
    // Raised without a real load and with a null payload: the refresh must depend on the event
    // alone.
    manager.Events()->CallOnSceneLoadEnd(nullptr);
    EXPECT_EQ(manager.Camera()->Owner().Name(), "TaggedCamera");
}

TEST_F(GameManagerCamera, NoCameraInTheSceneGivesNone) {
    // The replaced scene takes FirstCamera with it, so the manager must return null and not its
    // cached pointer.
    app->GetWorld().ReplaceActiveScene("Empty", -1);
    EXPECT_EQ(manager.Camera(), nullptr);
}

}  // namespace
