#include "services/scene_loader.h"

#include <cassert>

#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/scene/scene_manager.h"
#include "services/event_data.h"
#include "services/event_manager.h"
#include "services/game_manager.h"

namespace game {

namespace {

EventManager& Bus() {
    EventManager* events = GameManager::Instance().Events();
    assert(events && "GameManager must be initialised before a scene load is announced");
    return *events;
}

/// The operation as a payload value: null when the engine refused the load.
EventValue OperationValue(engine::SceneLoadOperation* operation) {
    return operation ? EventValue(EventObject(operation)) : EventValue();
}

/// One load under way: what its end event needs to know.
struct PendingLoad {
    int id;
    const SceneLoader* sceneLoader;

    void OnCompleted() const {
        EventData end(SceneLoader::LOAD_END_EVENT);
        end.Add(SceneLoader::ID_KEY, id);
        // The most recent load's operation, which is this one unless another load started since.
        end.Add(SceneLoader::LOADER_KEY, OperationValue(sceneLoader->Loader()));
        Bus().CallOnSceneLoadEnd(&end);
    }
};

}  // namespace

void SceneLoader::Initialize() {
    EventManager::Subscribe(BusEvent::OnSceneNeedLoad, MethodContainer::Of<&SceneLoader::OnSceneNeedLoad>(*this));
}

void SceneLoader::Deinitialize() {
    EventManager::Unsubscribe(BusEvent::OnSceneNeedLoad, MethodContainer::Of<&SceneLoader::OnSceneNeedLoad>(*this));
}

void SceneLoader::LoadScene(int id, bool needUI, bool uiNeedDelay) {
    // The engine logs a refused index itself.
    Begin(id, App().Scenes().LoadSceneAsync(id), needUI, uiNeedDelay);
}

void SceneLoader::LoadScene(const std::string& name, bool needUI, bool uiNeedDelay) {
    const int id = App().Scenes().IndexOf(name);
    if (id < 0) {
        App().GetLog().Error("SceneLoader: no scene called '" + name + "' is in the build");
        Begin(id, nullptr, needUI, uiNeedDelay);
        return;
    }
    LoadScene(id, needUI, uiNeedDelay);
}

void SceneLoader::Begin(int id, engine::SceneLoadOperation* operation, bool needUI, bool uiNeedDelay) {
    loader = operation;
    // Completion never comes during the start event (the engine activates at the end of a frame),
    // so following it first changes nothing, except that a start handler that throws can no
    // longer cost the load its end event and leave a loading screen up for good.
    if (operation)
        operation->completed.AddListener(
            [record = PendingLoad{id, this}](engine::SceneLoadOperation&) { record.OnCompleted(); });

    EventData start(LOAD_START_EVENT);
    start.Add(ID_KEY, id);
    start.Add(LOADER_KEY, OperationValue(operation));
    start.Add(NEED_UI_KEY, needUI);
    if (needUI) start.Add(UI_NEED_DELAY_KEY, uiNeedDelay);
    Bus().CallOnSceneLoadStart(&start);
}

void SceneLoader::OnSceneNeedLoad(const EventData* data) {
    if (!data || !data->Data.contains(ID_KEY)) {
        App().GetLog().Error("OnSceneNeedLoad no [id] field");
        return;
    }
    const EventValue& id = (*data)[ID_KEY];
    if (const int* index = std::get_if<int>(&id))
        LoadScene(*index, false, false);
    else if (const std::string* path = std::get_if<std::string>(&id))
        LoadScene(*path, false, false);
    else
        App().GetLog().Error("OnSceneNeedLoad [id] have unsupported type");
}

}  // namespace game
