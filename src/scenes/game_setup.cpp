#include "scenes/game_setup.h"

#include "minigames/minigame_catalog.h"
#include "platform/app/application.h"
#include "scenes/team_scene.h"
#include "services/audio_manager.h"
#include "services/game_manager.h"
#include "services/scene_loader.h"

namespace game {

void RegisterGame(engine::Application& app) {
    // GameManager first: it owns the bus the later services subscribe to.
    app.AddService<GameManager>();
    app.AddService<AudioManager>();
    app.AddService<SceneLoader>();

    app.Clips().AddRecipes(GameSounds());
    app.Clips().PrefetchAll();

    // Until the main menu scene exists the game starts straight into the game scene.
    app.Scenes().Register(TEAM_SCENE_NAME, BuildTeamScene);
}

}  // namespace game
