#include "scenes/game_setup.h"

#include "platform/app/application.h"

namespace game {

void RegisterGame(engine::Application& app) {
    // Until the game's scenes exist the start-up scene is empty.
    app.Scenes().Register("Startup", [](engine::World&) {});
}

}  // namespace game
