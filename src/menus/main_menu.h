#pragma once
// The main menu itself: a plain menu (it fades) whose Play starts the game scene behind the
// loading screen, held there for its short random minimum so the screen never just flickers.
#include "menus/menu_base.h"

namespace game {

class MainMenu : public MenuBase {
public:
    static constexpr const char* GAME_SCENE = "TeamScene2D";

    void Play();
    /// The same as Play: there is one game to load.
    void Load();
};

}  // namespace game
