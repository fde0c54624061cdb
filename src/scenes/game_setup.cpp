#include "scenes/game_setup.h"

#include "menus/video_options_data.h"
#include "minigames/minigame_catalog.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/focus_navigator.h"
#include "scenes/main_menu_scene.h"
#include "scenes/team_scene.h"
#include "services/audio_manager.h"
#include "services/calm_mode.h"
#include "services/family.h"
#include "services/game_manager.h"
#include "services/grown_up_settings.h"
#include "services/one_switch.h"
#include "services/play_time_limit.h"
#include "services/scene_loader.h"

namespace game {

void RegisterGame(engine::Application& app) {
    // GameManager first: it owns the bus the later services subscribe to.
    app.AddService<GameManager>();
    // The children share one speaker and one screen: these settings are the machine's, not a child's.
    app.AddService<Family>(std::vector<std::string>{AudioManager::SAVE_KEY_MASTER, AudioManager::SAVE_KEY_MUSIC,
                                                    AudioManager::SAVE_KEY_SOUND, AudioManager::SAVE_KEY_ENABLED,
                                                    CALM_MODE_KEY, VideoOptionsData::VIDEO_OPTIONS_SAVE_KEY});
    app.AddService<PlayTimeLimit>();
    app.AddService<AudioManager>();
    app.AddService<SceneLoader>();
    ApplyStoredCalmMode(app);
    ApplyStoredGraphics(app);
    // Keys, pads and switches reach every screen through one navigator that outlives the scenes.
    engine::SceneObject& focus = app.GetWorld().CreateObject("FocusNavigator");
    focus.SetTag(engine::FocusNavigator::TAG);
    focus.AddComponent<engine::FocusNavigator>();
    app.GetWorld().MoveToPersistent(focus);
    ApplyStoredOneSwitch(app);

    app.Clips().AddRecipes(GameSounds());
    // The zoo's music is made first: the zoo starts it once it is there (GetIfReady), and on
    // the page it is ready before the zoo is reached.
    app.Clips().PrefetchAll({"MainTheme"});

    // Build indices 0, 1, 2. The game scene's own pictures are made ready while the loading screen
    // shows; the minigames' come as each one starts.
    app.Scenes().Register(STARTUP_SCENE_NAME, BuildStartupScene);
    app.Scenes().Register(MAIN_MENU_SCENE_NAME, BuildMainMenuScene);
    app.Scenes().Register(TEAM_SCENE_NAME, BuildTeamScene,
                          {.spriteFolders = {"menu", "launchers", "logo", "story", "ui"}, .clips = {}});
}

}  // namespace game
