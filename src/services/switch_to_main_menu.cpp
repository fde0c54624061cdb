#include "services/switch_to_main_menu.h"

#include "platform/app/application.h"
#include "platform/scene/scene_manager.h"

namespace game {

void SwitchToMainMenu::Update() {
    // A refused load would be refused again every frame, filling the log.
    if (!App().Scenes().LoadScene(MAIN_MENU_SCENE)) SetEnabled(false);
}

}  // namespace game
