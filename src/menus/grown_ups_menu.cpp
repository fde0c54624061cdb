/*
 * Opens the popup, then raises onShown, even if it was already open.
 */
#include "menus/grown_ups_menu.h"

namespace game {

void GrownUpsMenu::Show(bool isForce) {
    PopupMenuBase::Show(isForce, nullptr, nullptr);
    onShown.Invoke();
}

}  // namespace game
