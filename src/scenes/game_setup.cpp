#include "scenes/game_setup.h"

#include "audio/sound_bank.h"
#include "platform/app/application.h"
#include "services/audio_manager.h"
#include "services/game_manager.h"

namespace game {

void RegisterGame(engine::Application& app) {
    // GameManager first: it owns the bus the later services subscribe to.
    app.AddService<GameManager>();
    app.AddService<AudioManager>();

    for (const SoundRecipe& recipe : SoundRecipes()) app.Clips().AddRecipe(recipe.name, recipe.synthesize);
    app.Clips().PrefetchAll();

    // Until the game's scenes exist the start-up scene is empty.
    app.Scenes().Register("Startup", [](engine::World&) {});
}

}  // namespace game
