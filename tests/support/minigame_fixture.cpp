#include "support/minigame_fixture.h"

#include "audio/sound_bank.h"
#include "services/audio_manager.h"
#include "test_app.h"

namespace testing_support {

std::unique_ptr<engine::Application> MakeMinigameApp() {
    auto app = MakeTestApp();
    app->AddService<game::AudioManager>();
    for (const game::SoundRecipe& recipe : game::SoundRecipes()) app->Clips().AddRecipe(recipe.name, recipe.synthesize);
    app->Start();
    return app;
}

}  // namespace testing_support
