#pragma once
// The credits: a tabbed popup that the scene's buttons open by this class name.
#include "menus/tab_menu_base.h"

namespace game {

class CreditsMenu : public TabMenuBase {};

}  // namespace game
