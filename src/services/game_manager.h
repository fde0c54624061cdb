#pragma once
// The central service: process-wide input and tween settings, the event bus, and the main camera
// of the current scene, refreshed at the end of every scene load. Create it first of the services.
#include <memory>
#include <string>

#include "platform/app/service.h"
#include "platform/core/handle.h"
#include "services/event_manager.h"

namespace engine {
class Camera;
}

namespace game {

class GameManager : public engine::ServiceSingleton<GameManager> {
public:
    /// Room the tween system keeps for simultaneous tweens.
    static constexpr size_t TWEEN_CAPACITY = 800;

    /// Logs "GameManager.Awake()", takes the current main camera (there may be none yet), turns
    /// multi-touch off and sizes the tween system. Needs the running application.
    GameManager();

    /// The build name the version label shows.
    std::string buildNameString;

    /// Logs "GameManager.Initialize()", creates the bus and follows the end of scene loads.
    void Initialize() override;
    /// Logs "GameManager.Deinitialize()" and stops following scene loads; the bus stays.
    void Deinitialize() override;

    /// The bus; null before Initialize.
    EventManager* Events() const { return events.get(); }
    /// The main camera of the current scene, fetched again when the cached one is gone; nullptr
    /// when the scene has none. Do not keep the pointer past the frame.
    engine::Camera* Camera();

    /// The bus's handler lists (see event_manager.h); they live as long as this service.
    EventHandlerLists& Handlers() { return handlers; }

private:
    void OnSceneLoadEnd(const EventData* data);

    EventHandlerLists handlers;
    std::unique_ptr<EventManager> events;
    engine::Ref<engine::Camera> mainCamera;
};

}  // namespace game
