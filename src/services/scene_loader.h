#pragma once
// The scene-loading service: loads a scene asynchronously by build index and announces the start
// and the end of every load on the bus, so a loading screen can show progress and hold the new
// scene back (see menus/loading_bar.h).
//
//   OnSceneLoadStart: "EventId", "id" (int), "loader" (the operation, or null), "needUI" (bool),
//                     and "uiNeedDelay" (bool) only when "needUI" is true
//   OnSceneLoadEnd:   "EventId", "id" (int), "loader" (the most recent operation)
//
// A load the engine refuses (a name not in the build, an index out of range) is logged; its start
// event carries a null "loader" and no end event follows, since there is nothing to wait for.
//
// Register it after GameManager, whose bus it uses:
//   app.AddService<GameManager>();
//   app.AddService<SceneLoader>();
#include <string>
#include <vector>

#include "platform/app/service.h"

namespace engine {
class SceneLoadOperation;
}

namespace game {

class EventData;

class SceneLoader : public engine::ServiceSingleton<SceneLoader> {
public:
    /// The events' ids and the payload keys the loading screen reads.
    static constexpr const char* LOAD_START_EVENT = "OnSceneLoadStart";
    static constexpr const char* LOAD_END_EVENT = "OnSceneLoadEnd";
    static constexpr const char* ID_KEY = "id";
    static constexpr const char* LOADER_KEY = "loader";
    static constexpr const char* NEED_UI_KEY = "needUI";
    static constexpr const char* UI_NEED_DELAY_KEY = "uiNeedDelay";

    /// Follows OnSceneNeedLoad on the bus.
    void Initialize() override;
    void Deinitialize() override;

    /// Starts loading build index `id` in single mode and raises OnSceneLoadStart; `needUI` asks
    /// for the loading screen, `uiNeedDelay` for its minimum display time.
    void LoadScene(int id, bool needUI, bool uiNeedDelay);
    /// The same for a scene name or path ("TeamScene2D", "Scenes/TeamScene2D.scene").
    void LoadScene(const std::string& name, bool needUI, bool uiNeedDelay);

    /// The operation of the most recent load; nullptr before the first one and after a refused
    /// one. Owned by the engine for the whole run.
    engine::SceneLoadOperation* Loader() const { return loader; }

    /// Names of the objects MoveToDontDestroyOnload has made persistent. They stay claimed as
    /// long as the game runs; kept here rather than in static storage so that a fresh
    /// application (every test) starts with none.
    std::vector<std::string>& PersistentNames() { return persistentNames; }

private:
    void OnSceneNeedLoad(const EventData* data);
    /// Announces a load whose operation is `operation` (null when refused) and waits for its end.
    void Begin(int id, engine::SceneLoadOperation* operation, bool needUI, bool uiNeedDelay);

    engine::SceneLoadOperation* loader = nullptr;
    std::vector<std::string> persistentNames;
};

}  // namespace game
