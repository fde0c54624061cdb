#pragma once
// Registers the game's services and scenes with the application.

namespace engine {
class Application;
}

namespace game {

/// Creates the services and registers every scene by build index.
void RegisterGame(engine::Application& app);

}  // namespace game
