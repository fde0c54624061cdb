#pragma once
// A template is a named builder that assembles a fresh object tree under a given root. Builders are
// plain functions: typed references, no string lookups, layout numbers named where they are set.
#include <functional>
#include <string>

namespace engine {

class SceneObject;

struct Template {
    std::string name;
    /// Fills `root` (already named after the template) with components and children.
    std::function<void(SceneObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
