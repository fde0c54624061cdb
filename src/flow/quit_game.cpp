/*
 * Both calls end in Quit on the current application.
 */
#include "flow/quit_game.h"

#include "platform/app/application.h"

namespace game {

void QuitGame::Quit() { QuitApp(); }

void QuitGame::QuitApp() { engine::Application::Current().Quit(); }

}  // namespace game
