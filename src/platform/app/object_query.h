#pragma once
// Finding objects by path and listing the object tree, for automation and tools.
//
// A path names objects from the scene root, joined by '/': "Canvas/Menu/PlayButton". '*' matches
// any one name, '**' any number of levels (also none). The first match in tree order that is
// active in the hierarchy wins.
#include <string>
#include <vector>

namespace engine {

class Application;
class SceneObject;

/// A path pattern, split once and matched against many objects.
class PathPattern {
public:
    explicit PathPattern(const std::string& pattern);
    /// True when the pattern names nothing (empty, or only slashes).
    bool Empty() const { return parts.empty(); }
    /// Whether the chain of names from a scene root down to an object matches, in time linear in
    /// the pattern's length for each name, however many "**" it holds.
    bool Matches(const std::vector<std::string>& names) const;

private:
    std::vector<std::string> parts;
};

/// The first active object matching `pattern`, or nullptr.
SceneObject* FindObjectByPath(Application& app, const std::string& pattern);
/// The object's path from its scene root.
std::string PathOf(const SceneObject& object);
/// One line per object: path, [x y w h] screen rectangle, component type names,
/// "(inactive)" when not active in the hierarchy, else "(hidden)" when its UI groups fade it out
/// and "(not interactable)" when they switch its input off, then a text component's text in quotes.
std::string DescribeTree(Application& app);

}  // namespace engine
