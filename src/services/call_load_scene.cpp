/*
 * Passes the scene name straight to SceneLoader; the two flags, loading screen and minimum display
 * time, go on or off together.
 */
#include "services/call_load_scene.h"

#include "platform/app/application.h"
#include "services/scene_loader.h"

namespace game {

void CallLoadScene::CallSceneLoadWithUI(const std::string& name) {
    SceneLoader::Instance().LoadScene(name, true, true);
}

void CallLoadScene::CallSceneLoad(const std::string& name) { SceneLoader::Instance().LoadScene(name, false, false); }

}  // namespace game
