/*
 * Ends the application, either at once or through the grown-up gate, which gets QuitApp as its
 * callback.
 */
#include "flow/quit_game.h"

#include "flow/grown_up_gate.h"
#include "platform/app/application.h"

namespace game {

void QuitGame::Quit() { QuitApp(); }

void QuitGame::QuitApp() { engine::Application::Current().Quit(); }

void QuitGame::QuitWhenAllowed(engine::World& world) { GrownUpGate::AskIfLocked(world, &QuitApp); }

}  // namespace game
