/*
 * Copies the game manager's build name into the label at start, then destroys this component.
 */
#include "menus/version_text.h"

#include "platform/app/application.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"
#include "services/game_manager.h"

namespace game {

void VersionText::Start() {
    if (engine::Text* t = textField.Get()) t->text = GameManager::Instance().buildNameString;
    GetWorld().Destroy(*this);
}

}  // namespace game
