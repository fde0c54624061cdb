#pragma once
// How to play each minigame, a page each: a tabbed popup that the scene's buttons open by this
// class name.
#include "menus/tab_menu_base.h"

namespace game {

class HowToPlayMenu : public TabMenuBase {};

}  // namespace game
