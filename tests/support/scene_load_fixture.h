#pragma once
// What scene-load tests share: a headless application with the services a load needs (GameManager,
// SceneLoader), three small scenes, and copies of every load payload raised on the bus.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/job_system.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "services/event_data.h"
#include "services/event_manager.h"
#include "services/game_manager.h"
#include "services/scene_loader.h"
#include "test_app.h"

namespace testing_support {

/// Copies of the start and end payloads in the order raised, with the scene active at each end.
struct LoadEvents {
    std::vector<game::EventData> starts, ends;
    std::vector<std::string> sceneAtEnd;

    void OnStart(const game::EventData* data) { starts.push_back(data ? *data : game::EventData("null payload")); }
    void OnEnd(const game::EventData* data) {
        ends.push_back(data ? *data : game::EventData("null payload"));
        sceneAtEnd.push_back(engine::Application::Current().GetWorld().ActiveScene().Name());
    }
};

class SceneLoadTest : public ::testing::Test {
protected:
    /// Build indices of the scenes StartApp registers: "Start", "Next" (instant) and "Slow",
    /// whose pictures load on worker threads first.
    static constexpr int START = 0, NEXT = 1, SLOW = 2;

    std::unique_ptr<engine::Application> app = MakeTestApp();
    game::GameManager& manager = app->AddService<game::GameManager>();
    game::SceneLoader& sceneLoader = app->AddService<game::SceneLoader>();
    LoadEvents events;

    /// Registers the scenes ("Start" built by `buildStart` besides its marker object), starts the
    /// application, runs a frame, and records the load payloads from then on.
    void StartApp(std::function<void(engine::World&)> buildStart = {}) {
        app->Scenes().Register("Start", [buildStart](engine::World& w) {
            w.CreateObject("StartThing");
            if (buildStart) buildStart(w);
        });
        app->Scenes().Register("Next", [](engine::World& w) { w.CreateObject("NextThing"); });
        app->Scenes().Register(
            "Slow", [](engine::World& w) { w.CreateObject("SlowThing"); }, engine::ScenePreload{{"ui"}, {}});
        app->Start();
        app->RunFrame();
        game::EventManager::Subscribe(game::BusEvent::OnSceneLoadStart,
                                      game::MethodContainer::Of<&LoadEvents::OnStart>(events));
        game::EventManager::Subscribe(game::BusEvent::OnSceneLoadEnd,
                                      game::MethodContainer::Of<&LoadEvents::OnEnd>(events));
    }

    /// Runs frames until `op` is done, at most `maxFrames` (a guard against a load that never ends).
    /// After each frame the worker threads finish what they were given, whatever the machine's load.
    void RunUntilDone(const engine::SceneLoadOperation& op, int maxFrames = 1000) {
        for (int i = 0; i < maxFrames && !op.IsDone(); ++i) RunFrameAndWaitForWorkers();
    }
    void RunFrameAndWaitForWorkers() {
        app->RunFrame();
        app->Jobs().WaitIdle();
    }

    std::string ActiveScene() { return app->GetWorld().ActiveScene().Name(); }

    /// Live objects called `name`, in both the active and the persistent scene.
    std::vector<engine::SceneObject*> ObjectsNamed(const std::string& name) {
        std::vector<engine::SceneObject*> found;
        app->GetWorld().ForEachObject([&](engine::SceneObject& o, int) {
            if (o.Name() == name && !o.IsDestroyMarked()) found.push_back(&o);
        });
        return found;
    }
};

}  // namespace testing_support
