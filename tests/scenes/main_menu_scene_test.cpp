/*
 * Builds the main menu once as a desktop app and once as a browser app, and looks objects up by
 * path to see which buttons exist.
 */
#include <gtest/gtest.h>

#include "platform/app/object_query.h"
#include "scenes/game_setup.h"
#include "scenes/main_menu_scene.h"
#include "test_app.h"

namespace {

TEST(MainMenuScene, TheExitDoorIsThereOnlyWhereTheGameCanCloseItself) {
    for (const bool inBrowser : {false, true}) {
        testing_support::TestAppOptions options;
        options.inBrowser = inBrowser;
        auto app = testing_support::MakeTestApp(options);
        game::RegisterGame(*app);
        app->Start();
        app->Scenes().LoadImmediately(app->Scenes().IndexOf(game::MAIN_MENU_SCENE_NAME));
        // Proves the menu was built, so a missing ExitButton below cannot come from an empty
        // scene.
        ASSERT_NE(engine::FindObjectByPath(*app, "Canvas/MainMenu/PlayButton"), nullptr);
        EXPECT_EQ(engine::FindObjectByPath(*app, "Canvas/MainMenu/ExitButton") != nullptr, !inBrowser)
            << (inBrowser ? "in the browser" : "on the desktop");
    }
}

}  // namespace
