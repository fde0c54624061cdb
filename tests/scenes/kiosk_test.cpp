/*
 * Starts the game in kiosk mode and checks that neither code nor the grown-ups page can undo it.
 * KioskApp brings the game up to the main menu; the tests then try to lift the lock and leave full
 * screen, and look at the switches a grown-up would see. In a browser the same option must have no
 * effect.
 */
#include <gtest/gtest.h>

#include "flow/game_menu.h"
#include "menus/menu_manager.h"
#include "platform/app/object_query.h"
#include "platform/app/screen.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/toggle.h"
#include "scenes/game_setup.h"
#include "scenes/main_menu_scene.h"
#include "services/grown_up_settings.h"
#include "support/grown_up_gate_driver.h"
#include "support/pointer_driver.h"
#include "test_app.h"

using namespace game;

namespace {

std::unique_ptr<engine::Application> KioskApp(bool inBrowser = false) {
    testing_support::TestAppOptions options;
    options.kiosk = true;
    options.inBrowser = inBrowser;
    auto app = testing_support::MakeTestApp(options);
    RegisterGame(*app);
    app->Start();
    app->Scenes().LoadImmediately(app->Scenes().IndexOf(MAIN_MENU_SCENE_NAME));
    testing_support::RunFor(*app, 2);
    return app;
}

TEST(Kiosk, StartsFullScreenWithTheLockOnAndNoWayOutOfFullScreen) {
    auto app = KioskApp();
    EXPECT_TRUE(app->GetScreen().IsFullscreen());
    EXPECT_TRUE(LockOn(*app));
    SetLock(*app, false);
    EXPECT_TRUE(LockOn(*app)) << "a school's lock is not switched off from the page";
    // Asks for a window through the screen itself, beneath any menu, so the refusal does not
    // depend on a disabled switch.
    app->GetScreen().SetResolution(800, 600, false);
    EXPECT_TRUE(app->GetScreen().IsFullscreen());
}

TEST(Kiosk, TheGrownUpsPageShowsTheLockOnAndCannotSwitchItOff) {
    auto app = KioskApp();
    testing_support::PointerDriver pointer(*app);
    testing_support::GrownUpGateDriver gate(*app);
    pointer.Tap(pointer.CentreOf(*engine::FindObjectByPath(*app, "Canvas/MainMenu/SettingsButton")));
    // Kiosk mode turns the lock on, so the settings ask for the gate before the page does.
    gate.AnswerRight();
    testing_support::RunFrames(*app, 30);
    pointer.Tap(pointer.CentreOf(*engine::FindObjectByPath(*app, "**/GrownUpsButton")));
    gate.AnswerRight();
    testing_support::RunFrames(*app, 30);
    auto* on = engine::FindObjectByPath(*app, "Canvas/GrownUps/**/LockOn")->GetComponent<engine::Toggle>();
    auto* off = engine::FindObjectByPath(*app, "Canvas/GrownUps/**/LockOff")->GetComponent<engine::Toggle>();
    EXPECT_TRUE(on->IsOn());
    EXPECT_FALSE(off->IsInteractable());
    auto* fullscreenOff = engine::FindObjectByPath(*app, "Canvas/SettingsMenu/**/FullscreenOff");
    // The switch is checked only where the settings menu has one; its absence is no failure.
    if (fullscreenOff) {
        EXPECT_FALSE(fullscreenOff->GetComponent<engine::Toggle>()->IsInteractable());
    }
}

TEST(Kiosk, DoesNotApplyInTheBrowser) {
    auto app = KioskApp(true);
    // The option itself is cleared at start-up, so code that reads Options().kiosk needs no
    // browser check of its own.
    EXPECT_FALSE(app->Options().kiosk);
    EXPECT_FALSE(LockOn(*app));
}

}  // namespace
