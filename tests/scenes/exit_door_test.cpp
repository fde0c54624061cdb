/*
 * Loads the main menu and the team scene, each once as a desktop app and once as a browser app,
 * and looks for the exit button by its path. The button must exist on the desktop and be absent in
 * the browser.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/app/object_query.h"
#include "platform/scene/scene_manager.h"
#include "scenes/game_setup.h"
#include "scenes/main_menu_scene.h"
#include "scenes/team_scene.h"
#include "test_app.h"

namespace {

TEST(ExitDoors, AreThereOnlyWhereTheGameCanCloseItself) {
    const struct {
        const char* scene;
        const char* shown;  // something every build shows there
        const char* door;
    } scenes[] = {
        {game::MAIN_MENU_SCENE_NAME, "Canvas/MainMenu/PlayButton", "Canvas/MainMenu/ExitButton"},
        {game::TEAM_SCENE_NAME, "Canvas/Menu/PlayButton", "Canvas/Menu/ExitButton"},
    };
    for (const auto& s : scenes) {
        for (const bool inBrowser : {false, true}) {
            // Each combination gets its own app, so nothing carries over from one scene or
            // platform to the next.
            testing_support::TestAppOptions options;
            options.inBrowser = inBrowser;
            auto app = testing_support::MakeTestApp(options);
            game::RegisterGame(*app);
            app->Start();
            app->Scenes().LoadImmediately(app->Scenes().IndexOf(s.scene));
            const std::string where = std::string(s.scene) + (inBrowser ? " in the browser" : " on the desktop");
            // Proves the scene is built first; otherwise a missing door in the browser could just
            // mean an empty scene.
            ASSERT_NE(engine::FindObjectByPath(*app, s.shown), nullptr) << where;
            EXPECT_EQ(engine::FindObjectByPath(*app, s.door) != nullptr, !inBrowser) << where;
        }
    }
}

}  // namespace
