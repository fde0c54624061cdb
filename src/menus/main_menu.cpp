/*
 * Load forwards to Play, so both start the same scene load.
 */
#include "menus/main_menu.h"

#include "platform/app/application.h"
#include "services/scene_loader.h"

namespace game {

void MainMenu::Play() { SceneLoader::Instance().LoadScene(GAME_SCENE, true, true); }

void MainMenu::Load() { Play(); }

}  // namespace game
