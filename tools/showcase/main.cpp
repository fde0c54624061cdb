// Opens the engine showcase scene in a window (or headless with a script), with the game's options.
#include "platform/app/application.h"
#include "platform/app/main_driver.h"
#include "support/showcase_scene.h"

int main(int argc, char** argv) {
    return engine::RunMain(argc, argv, [](engine::Application& app) {
        app.Scenes().Register("Showcase", testing_support::BuildShowcaseScene);
    });
}
