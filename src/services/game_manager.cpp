/*
 * Sets up input and tweens when built, then keeps a cached main camera up to date through the
 * event bus. Initialize subscribes to the end of scene loads and Deinitialize takes that
 * subscription back; between them each load end replaces the camera.
 */
#include "services/game_manager.h"

#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/input/input_state.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/tween/tween_system.h"

namespace game {

namespace {
engine::Camera* SceneMainCamera(engine::Application& app) { return app.GetGraphics().MainCamera(); }
}  // namespace

GameManager::GameManager() {
    // Services are built before the application hands them their App(); reach it directly.
    engine::Application& app = engine::Application::Current();
    buildNameString = app.Game().title + " " + app.Game().version;
    app.GetLog().Info("GameManager.Awake()");
    mainCamera = SceneMainCamera(app);
    app.Input().SetMultiTouch(false);
    app.Tweens().Reserve(TWEEN_CAPACITY);
}

void GameManager::Initialize() {
    App().GetLog().Info("GameManager.Initialize()");
    events = std::make_unique<EventManager>();
    EventManager::Subscribe(BusEvent::OnSceneLoadEnd, MethodContainer::Of<&GameManager::OnSceneLoadEnd>(*this));
}

void GameManager::Deinitialize() {
    App().GetLog().Info("GameManager.Deinitialize()");
    // A newly built handler is enough to unsubscribe, because handlers compare by target and
    // method.
    EventManager::Unsubscribe(BusEvent::OnSceneLoadEnd, MethodContainer::Of<&GameManager::OnSceneLoadEnd>(*this));
}

engine::Camera* GameManager::Camera() {
    // The handle reads as empty once its camera is destroyed, so a call between load ends looks
    // the camera up again.
    if (!mainCamera) mainCamera = SceneMainCamera(App());
    return mainCamera.Get();
}

void GameManager::OnSceneLoadEnd(const EventData*) { mainCamera = SceneMainCamera(App()); }

}  // namespace game
