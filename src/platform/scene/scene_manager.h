#pragma once
// Registered scenes with build indices and names.
//
// Synchronous loads (LoadScene) replace the active scene at the end of the frame. Asynchronous
// loads (LoadSceneAsync) first make the new scene's pictures and sounds ready on worker threads
// (progress 0 to 0.9), wait at 0.9 while the caller holds the activation gate closed, then
// activate at the end of a frame: the old scene's objects are destroyed (persistent ones stay), the
// new scene is built as one creation batch, the scene-loaded listeners run, and finally the
// operation's completion listeners (progress 1, done). Loads activate one at a time, in order.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"

namespace engine {

class Application;
class Scene;
struct SpriteAsset;
class World;

/// What a scene needs ready before it activates: sprite folders under assets/sprites and clips.
struct ScenePreload {
    std::vector<std::string> spriteFolders;
    std::vector<std::string> clips;
};

/// An asynchronous scene load. Owned by the SceneManager for the whole run; keep the pointer.
class SceneLoadOperation {
public:
    /// 0 to 0.9 while loading; 0.9 while the gate is closed; 1 once activated.
    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    /// The activation gate: while false, the loaded scene waits at 0.9.
    bool allowSceneActivation = true;
    /// Runs once on the main thread after the new scene is active.
    Event<SceneLoadOperation&> completed;

private:
    friend class SceneManager;
    int buildIndex = -1;
    float progress = 0;
    bool done = false;
    bool activating = false;
    std::vector<SpriteAsset*> sprites;
    std::vector<std::string> clips;
    size_t total = 0;
};

class SceneManager {
public:
    using Builder = std::function<void(World&)>;
    using LoadedListener = std::function<void(Scene&)>;

    explicit SceneManager(Application& app) : app(app) {}

    /// Registers a scene under the next build index; returns that index.
    int Register(std::string name, Builder builder, ScenePreload preload = {});
    int SceneCount() const { return static_cast<int>(scenes.size()); }
    /// Build index of the scene called `name` (a path's last part without extension also
    /// matches), or -1.
    int IndexOf(const std::string& name) const;
    const std::string& NameOf(int buildIndex) const;

    /// Loads a scene at the end of this frame. Unknown names or indices log an error and do nothing.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    /// Starts an asynchronous load; nullptr (and an error logged) for an unknown index.
    SceneLoadOperation* LoadSceneAsync(int buildIndex);
    /// Advances asynchronous loads and performs a due activation or synchronous load; the
    /// application calls it at the end of the frame. True when it built a scene.
    bool Update();
    /// True while an asynchronous load waits to be activated (its pictures loading).
    bool IsLoading() const { return !queue.empty(); }
    /// Loads at once; only for start-up, outside any frame.
    void LoadImmediately(int buildIndex);

    /// Subscribes to the end of every scene load; returns an id for Unsubscribe.
    int SubscribeLoaded(LoadedListener listener);
    void UnsubscribeLoaded(int id);

private:
    struct Entry {
        std::string name;
        Builder builder;
        ScenePreload preload;
    };
    void Activate(int buildIndex);
    void StartPreload(SceneLoadOperation& op);
    float PreloadProgress(const SceneLoadOperation& op) const;
    bool ValidIndex(int buildIndex) const;

    Application& app;
    std::vector<Entry> scenes;
    int pendingLoad = -1;
    std::deque<SceneLoadOperation> operations;  // stable addresses for callers
    std::vector<SceneLoadOperation*> queue;     // loads not yet activated, oldest first
    std::vector<std::pair<int, LoadedListener>> listeners;
    int nextListenerId = 1;
};

}  // namespace engine
