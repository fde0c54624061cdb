#include "platform/scene/scene_manager.h"

#include <algorithm>

#include "platform/app/application.h"

namespace engine {

int SceneManager::Register(std::string name, Builder builder) {
    scenes.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(scenes.size()) - 1;
}

int SceneManager::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& SceneManager::NameOf(int buildIndex) const {
    static const std::string none;
    return buildIndex >= 0 && buildIndex < SceneCount() ? scenes[buildIndex].name : none;
}

bool SceneManager::LoadScene(const std::string& name) {
    const int index = IndexOf(name);
    if (index < 0) {
        app.GetLog().Error("Scene '" + name + "' cannot be loaded: no scene has that name");
        return false;
    }
    return LoadScene(index);
}

bool SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        app.GetLog().Error("Scene " + std::to_string(buildIndex) + " cannot be loaded: no scene has that build index");
        return false;
    }
    pendingLoad = buildIndex;
    return true;
}

void SceneManager::ApplyPendingLoad() {
    if (pendingLoad < 0) return;
    const int index = pendingLoad;
    pendingLoad = -1;
    Activate(index);
}

void SceneManager::LoadImmediately(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        app.GetLog().Error("Scene " + std::to_string(buildIndex) + " cannot be loaded: no scene has that build index");
        return;
    }
    Activate(buildIndex);
}

void SceneManager::Activate(int buildIndex) {
    World& world = app.GetWorld();
    world.ReplaceActiveScene(scenes[buildIndex].name, buildIndex);
    {
        World::Batch batch(world);
        if (scenes[buildIndex].builder) scenes[buildIndex].builder(world);
    }
    // Listeners may unsubscribe themselves: walk a copy.
    auto snapshot = listeners;
    for (auto& [id, listener] : snapshot) listener(world.ActiveScene());
}

int SceneManager::SubscribeLoaded(LoadedListener listener) {
    listeners.emplace_back(nextListenerId, std::move(listener));
    return nextListenerId++;
}

void SceneManager::UnsubscribeLoaded(int id) {
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [id](auto& l) { return l.first == id; }),
                    listeners.end());
}

}  // namespace engine
