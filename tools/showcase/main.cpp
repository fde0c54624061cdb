// Opens the engine showcase scene in a window (or headless with a script), with the game's options
// and facts, so it looks as the game does.
#include "platform/app/application.h"
#include "platform/app/main_driver.h"
#include "platform/scene/scene_manager.h"
#include "scenes/game_info.h"
#include "support/showcase_scene.h"

int main(int argc, char** argv) {
    return engine::RunMain(argc, argv, game::ZooRescueInfo(), [](engine::Application& app) {
        app.Scenes().Register("Showcase", testing_support::BuildShowcaseScene);
    });
}
