#pragma once
// Sits in the start-up scene and moves the game straight on to the main menu: every frame it asks
// for a synchronous load of "MainMenu" until the scene change takes effect. If the engine refuses
// (no such scene) it stops asking after the one logged error.
#include "platform/core/component.h"

namespace game {

class SwitchToMainMenu : public engine::Component {
public:
    static constexpr const char* MAIN_MENU_SCENE = "MainMenu";

protected:
    void Update() override;
};

}  // namespace game
