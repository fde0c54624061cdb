#pragma once
// A Scene owns its root objects. The world holds the active scene and the persistent scene whose
// objects survive scene loads.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"

namespace engine {

class Scene {
public:
    Scene(World& world, std::string name, int buildIndex)
        : world(&world), name(std::move(name)), buildIndex(buildIndex) {}

    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }
    World& GetWorld() const { return *world; }

    size_t RootCount() const { return roots.size(); }
    SceneObject& Root(size_t index) const { return *roots[index]; }
    /// First root object with that name, or nullptr.
    SceneObject* FindRoot(const std::string& rootName) const;

private:
    friend class World;
    friend class SceneObject;
    World* world;
    std::string name;
    int buildIndex;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

}  // namespace engine
