#pragma once
// Keeps its object alive across scene loads, one object per name: the first object of a name is
// made persistent (and loses this component); any later object of that name, in the same scene or
// in a scene loaded again, is destroyed whole. A name stays claimed while the game runs, even
// after its object is gone (the list is SceneLoader::PersistentNames). Put it on a root object; a
// child is taken out to the top level.
#include "platform/core/component.h"

namespace game {

class MoveToDontDestroyOnload : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace game
