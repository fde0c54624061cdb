#pragma once
// The scenes before the game: the start-up scene (build index 0), which builds the persistent
// loading screen and moves straight on, and "MainMenu" (1): the welcome square with the big Play
// button, round buttons for settings, how to play and credits, and the popups they open, all
// under one MenuManager. Play loads "TeamScene2D" behind the loading screen.
//
// Automation names: PlayButton, SettingsButton, HowToPlayButton, CreditsButton, ExitButton, and the
// popups' own (see settings_popup.h, grown_ups_popup.h and tab_popups.h).
namespace engine {
class World;
}

namespace game {

inline constexpr const char* STARTUP_SCENE_NAME = "Startup";
inline constexpr const char* MAIN_MENU_SCENE_NAME = "MainMenu";

void BuildStartupScene(engine::World& world);
void BuildMainMenuScene(engine::World& world);

}  // namespace game
