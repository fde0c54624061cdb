#pragma once
// Finding objects by path and listing the object tree, for automation and tools.
//
// A path names objects from the scene root, joined by '/': "Canvas/Menu/PlayButton". '*' matches
// any one name, '**' any number of levels (also none). The first match in tree order that is
// active in the hierarchy wins.
#include <string>

namespace engine {

class Application;
class SceneObject;

/// The first active object matching `pattern`, or nullptr.
SceneObject* FindObjectByPath(Application& app, const std::string& pattern);
/// The object's path from its scene root.
std::string PathOf(const SceneObject& object);
/// One line per object: path, [x y w h] screen rectangle, component type names,
/// "(inactive)" when not active in the hierarchy, then a text component's text in quotes.
std::string DescribeTree(Application& app);

}  // namespace engine
