/*
 * Keeps the list of scenes and switches between them at the end of a frame. A synchronous request
 * is only noted in pendingLoad, while an asynchronous one starts its preload and joins a queue.
 * Update carries out both, and they meet in Activate, which swaps the scene, builds the new one
 * and then tells the listeners.
 */
#include "platform/scene/scene_manager.h"

#include <algorithm>
#include <filesystem>

#include "platform/app/application.h"
#include "platform/audio/clip_library.h"
#include "platform/core/guard.h"
#include "platform/core/world.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite.h"
#include "platform/render/pictures/sprite_library.h"

namespace engine {

namespace {
// Progress is set to this constant and compared with it, so both sides must use the same value.
constexpr float LOADED_PROGRESS = 0.9f;
}

// Scenes are only ever appended, so an index handed out here stays valid.
int SceneManager::Register(std::string name, Builder builder, ScenePreload preload) {
    scenes.push_back({std::move(name), std::move(builder), std::move(preload)});
    return static_cast<int>(scenes.size()) - 1;
}

int SceneManager::IndexOf(const std::string& name) const {
    // Reduces "scenes/Menu.scene" to "Menu", so a path finds a scene registered by its bare name.
    // With duplicate names the first one registered wins.
    const std::string bare = std::filesystem::path(name).stem().string();
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == name || scenes[i].name == bare) return static_cast<int>(i);
    return -1;
}

const std::string& SceneManager::NameOf(int buildIndex) const {
    // The function returns a reference, so the empty result needs storage that outlives the call.
    static const std::string none;
    return ValidIndex(buildIndex) ? scenes[buildIndex].name : none;
}

bool SceneManager::ValidIndex(int buildIndex) const { return buildIndex >= 0 && buildIndex < SceneCount(); }

bool SceneManager::LoadScene(const std::string& name) {
    const int index = IndexOf(name);
    if (index < 0) {
        app.GetLog().Error("Scene '" + name + "' cannot be loaded: no scene has that name");
        return false;
    }
    return LoadScene(index);
}

bool SceneManager::LoadScene(int buildIndex) {
    if (!ValidIndex(buildIndex)) {
        app.GetLog().Error("Scene " + std::to_string(buildIndex) + " cannot be loaded: no scene has that build index");
        return false;
    }
    // One slot only: a second request before the next Update replaces the first.
    pendingLoad = buildIndex;
    return true;
}

SceneLoadOperation* SceneManager::LoadSceneAsync(int buildIndex) {
    if (!ValidIndex(buildIndex)) {
        app.GetLog().Error("Scene " + std::to_string(buildIndex) + " cannot be loaded: no scene has that build index");
        return nullptr;
    }
    // Operations are never removed from the deque, and appending does not move its elements, so
    // the returned pointer stays good after the load is done.
    SceneLoadOperation& op = operations.emplace_back();
    op.buildIndex = buildIndex;
    StartPreload(op);
    queue.push_back(&op);
    return &op;
}

void SceneManager::StartPreload(SceneLoadOperation& op) {
    const ScenePreload& preload = scenes[op.buildIndex].preload;
    Graphics& graphics = app.GetGraphics();
    SpriteLibrary& sprites = graphics.Sprites();
    const float scale = graphics.GetViewport().scale;
    for (const std::string& folder : preload.spriteFolders) {
        std::error_code ec;
        std::vector<std::string> names;
        // With the error code, a folder that cannot be opened gives an empty loop and a warning
        // instead of an exception, and the load goes on without it.
        for (const auto& file : std::filesystem::directory_iterator(sprites.Folder() / folder, ec)) {
            const auto ext = file.path().extension();
            if (ext == ".svg" || ext == ".png") names.push_back(folder + "/" + file.path().stem().string());
        }
        if (ec) app.GetLog().Warning("Scene " + scenes[op.buildIndex].name + ": no sprite folder " + folder);
        // Directory order is unspecified; sorting makes the preload order repeatable.
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            SpriteAsset* asset = sprites.Get(name).Asset();
            sprites.Preload(*asset, asset->nativeSize.y * scale);  // the size most sprites are shown at
            op.sprites.push_back(asset);
        }
    }
    op.clips = preload.clips;
    app.Clips().Prefetch(op.clips);
    // Fixed here, once both lists are full; PreloadProgress counts the ready items against it.
    op.total = op.sprites.size() + op.clips.size();
}

float SceneManager::PreloadProgress(const SceneLoadOperation& op) const {
    // Nothing to preload counts as loaded at once, which also avoids dividing by zero below.
    if (op.total == 0) return LOADED_PROGRESS;
    size_t ready = 0;
    for (const SpriteAsset* s : op.sprites)
        if (s->loadingHeight == 0) ++ready;
    for (const std::string& c : op.clips)
        if (app.Clips().IsReady(c)) ++ready;
    // Exactly the loaded mark once all is ready: the ratio can round to just below it (6 of 6),
    // and a load that never reaches the mark never activates.
    if (ready == op.total) return LOADED_PROGRESS;
    // With 3 of 4 items ready this gives 0.9 * 3 / 4 = 0.675.
    return LOADED_PROGRESS * static_cast<float>(ready) / static_cast<float>(op.total);
}

bool SceneManager::Update() {
    bool built = false;
    if (pendingLoad >= 0) {
        const int index = pendingLoad;
        // Cleared before activating, so a LoadScene call made by the builder or a listener
        // survives until the next Update.
        pendingLoad = -1;
        Activate(index);
        built = true;
    }
    // Every queued load advances, but only the oldest may activate: a closed gate at the front
    // also holds back those behind it.
    for (SceneLoadOperation* op : queue) op->progress = PreloadProgress(*op);
    if (queue.empty()) return built;
    SceneLoadOperation& first = *queue.front();
    if (first.progress < LOADED_PROGRESS || !first.allowSceneActivation) return built;
    // Leaves the queue before activation, so IsLoading no longer counts this load while the scene
    // is built. The reference stays valid because the deque owns the operation.
    queue.erase(queue.begin());
    Activate(first.buildIndex);
    // Set after Activate and before the completion event: scene-loaded listeners still see the
    // operation unfinished, completion listeners see it done.
    first.progress = 1;
    first.done = true;
    Guarded(
        app.GetLog(), [] { return std::string("A scene load's completion"); }, [&] { first.completed.Invoke(first); });
    return true;
}

void SceneManager::LoadImmediately(int buildIndex) {
    if (!ValidIndex(buildIndex)) {
        app.GetLog().Error("Scene " + std::to_string(buildIndex) + " cannot be loaded: no scene has that build index");
        return;
    }
    // Bypasses pendingLoad and the queue; requests waiting there stay and are handled by a later
    // Update.
    Activate(buildIndex);
}

void SceneManager::Activate(int buildIndex) {
    World& world = app.GetWorld();
    world.ReplaceActiveScene(scenes[buildIndex].name, buildIndex);
    app.GetGraphics().Sprites().SceneChanged();
    app.GetGraphics().HoldUntilPicturesAreIn();
    const std::string& name = scenes[buildIndex].name;
    {
        // The inner scope ends the batch before the listeners run. A scene without a builder stays
        // as ReplaceActiveScene left it, and its listeners are still called.
        World::Batch batch(world);
        if (scenes[buildIndex].builder)
            Guarded(
                app.GetLog(), [&] { return "Building scene " + name; }, [&] { scenes[buildIndex].builder(world); });
    }
    // Listeners may unsubscribe themselves: walk a copy. A plain pair rather than a structured
    // binding, since clang before 16 cannot capture a binding in a lambda.
    auto snapshot = listeners;
    // A listener removed during this walk is still called for this load; one added during it is
    // first called at the next.
    for (auto& entry : snapshot) {
        LoadedListener& listener = entry.second;
        Guarded(
            app.GetLog(), [&] { return "A scene-loaded listener of " + name; }, [&] { listener(world.ActiveScene()); });
    }
}

int SceneManager::SubscribeLoaded(LoadedListener listener) {
    // Ids count up from 1 and are not reused, so unsubscribing with 0 or an old id removes
    // nothing.
    listeners.emplace_back(nextListenerId, std::move(listener));
    return nextListenerId++;
}

void SceneManager::UnsubscribeLoaded(int id) {
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [id](auto& l) { return l.first == id; }),
                    listeners.end());
}

}  // namespace engine
