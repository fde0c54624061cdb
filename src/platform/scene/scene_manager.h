#pragma once
// Registered scenes with build indices and names. A load replaces the active scene at a safe point
// of the frame (after destruction, at the frame's end), keeping the persistent objects, then builds
// the new scene's objects as one creation batch and raises the scene-loaded notification.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/small_function.h"

namespace engine {

class Application;
class Scene;
class World;

class SceneManager {
public:
    using Builder = std::function<void(World&)>;
    using LoadedListener = std::function<void(Scene&)>;

    explicit SceneManager(Application& app) : app(app) {}

    /// Registers a scene under the next build index; returns that index.
    int Register(std::string name, Builder builder);
    int SceneCount() const { return static_cast<int>(scenes.size()); }
    /// Build index of the scene called `name`, or -1.
    int IndexOf(const std::string& name) const;
    const std::string& NameOf(int buildIndex) const;

    /// Loads a scene by name at the end of this frame. Unknown names log an error and do nothing.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    /// Performs a pending load now (the application calls it at the end of the frame).
    void ApplyPendingLoad();
    /// Loads at once; only for start-up, outside any frame.
    void LoadImmediately(int buildIndex);

    /// Subscribes to the end of every scene load; returns an id for Unsubscribe.
    int SubscribeLoaded(LoadedListener listener);
    void UnsubscribeLoaded(int id);

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    void Activate(int buildIndex);

    Application& app;
    std::vector<Entry> scenes;
    int pendingLoad = -1;
    std::vector<std::pair<int, LoadedListener>> listeners;
    int nextListenerId = 1;
};

}  // namespace engine
