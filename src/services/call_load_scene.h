#pragma once
// Lets a button in a scene start a scene load by name through SceneLoader.
#include <string>

#include "platform/core/component.h"

namespace game {

class CallLoadScene : public engine::Component {
public:
    /// Loads `name` behind the loading screen, held for its minimum display time.
    void CallSceneLoadWithUI(const std::string& name);
    /// Loads `name` without a loading screen.
    void CallSceneLoad(const std::string& name);
};

}  // namespace game
