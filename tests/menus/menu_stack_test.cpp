/*
 * Tests the stack of menus and the popups that slide over them. A fixture builds one plain menu
 * and two popups under a manager; the tests then open and close them through the manager by class
 * name, or directly on a menu to go round the stack. Results are read from three places: the order
 * of the stack, whether each menu's object is active, and where each panel stands. Slides and
 * fades take time, so a test lets them settle before it checks the end state, or checks at once
 * where a call must act immediately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/menu_manager.h"
#include "menus/popup_menu_base.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_group.h"
#include "presentation/ui_kit.h"
#include "services/game_manager.h"
#include "test_app.h"

using namespace game;
using engine::Vec2;
using testing_support::LogTexts;
using testing_support::MakeTestApp;
using testing_support::RunFor;
using testing_support::RunFrames;

namespace {

// The manager finds menus by their class names, as the scene's buttons name them.
class PlainMenu : public MenuBase {};
class SettingsPopup : public PopupMenuBase {};
class CreditsPopup : public PopupMenuBase {};

// Opening moves a panel upward from y -600 to 540, so an overshoot shows as a y above 540.
constexpr Vec2 OPEN_AT{960, 540};
constexpr Vec2 CLOSED_AT{960, -600};

class MenuStackTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Application> app = MakeTestApp();
    MenuManager* manager = nullptr;
    PlainMenu* main = nullptr;
    SettingsPopup* settings = nullptr;
    CreditsPopup* credits = nullptr;

    MenuStackTest() {
        // The service is added before the app starts and the menus are built only after that, so
        // they come up in a running app.
        app->AddService<GameManager>();
        app->Start();
        {
            engine::World::Batch batch(app->GetWorld());
            engine::SceneObject& canvas = ui::Canvas(app->GetWorld(), "Canvas");
            main = &Menu<PlainMenu>(canvas, "Main");
            settings = &Popup<SettingsPopup>(canvas, "Settings");
            credits = &Popup<CreditsPopup>(canvas, "Credits");
            manager = &canvas.AddComponent<MenuManager>();
            // The order counts: the first entry is the menu shown at start, and a lookup by base
            // class returns the first match, so PopupMenuBase finds settings before credits.
            manager->Menus = {engine::Ref<MenuBase>(main), engine::Ref<MenuBase>(settings),
                              engine::Ref<MenuBase>(credits)};
        }
        RunFrames(*app, 1);
    }

    template <class T>
    T& Menu(engine::SceneObject& canvas, const std::string& name) {
        engine::SceneObject& o = ui::Fill(canvas, name);
        ui::AddGroup(o, 1, true);
        return o.AddComponent<T>();
    }

    template <class T>
    T& Popup(engine::SceneObject& canvas, const std::string& name) {
        T& popup = Menu<T>(canvas, name);
        engine::SceneObject& o = popup.Owner();
        // The panel and both anchors are children of the popup itself. Moving the panel therefore
        // leaves its two targets where they are.
        popup.popupTransform = engine::Ref<engine::RectTransform>(
            ui::At(o, "Panel", OPEN_AT, {800, 600}).GetComponent<engine::RectTransform>());
        popup.openPos = engine::Ref<engine::RectTransform>(
            ui::At(o, "OpenPos", OPEN_AT, {10, 10}).GetComponent<engine::RectTransform>());
        popup.closePos = engine::Ref<engine::RectTransform>(
            ui::At(o, "ClosePos", CLOSED_AT, {10, 10}).GetComponent<engine::RectTransform>());
        return popup;
    }

    // Reads the panel in canvas coordinates, the same ones OPEN_AT and CLOSED_AT are given in.
    static Vec2 PanelAt(const PopupMenuBase& popup) { return popup.popupTransform->CanvasPivot(); }
    std::vector<MenuBase*> Stack() const {
        std::vector<MenuBase*> menus;
        for (const auto& m : manager->Stack()) menus.push_back(m.Get());
        return menus;
    }
    // Has to outlast the longest slide or fade, or the checks after it would read a panel still on
    // its way.
    void Settle() { RunFor(*app, 0.3); }
};

void ExpectAt(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f);
    EXPECT_NEAR(actual.y, expected.y, 0.5f);
}

TEST_F(MenuStackTest, AtStartOnlyTheFirstMenuShowsAndEveryMenuKnowsItsManager) {
    EXPECT_EQ(Stack(), (std::vector<MenuBase*>{main}));
    EXPECT_TRUE(main->Owner().ActiveSelf());
    EXPECT_EQ(main->canvasGroup->alpha, 1);
    for (PopupMenuBase* popup : {static_cast<PopupMenuBase*>(settings), static_cast<PopupMenuBase*>(credits)}) {
        EXPECT_FALSE(popup->Owner().ActiveSelf());
        EXPECT_FALSE(popup->isShowed);
        ExpectAt(PanelAt(*popup), CLOSED_AT);
    }
    for (MenuBase* menu :
         {static_cast<MenuBase*>(main), static_cast<MenuBase*>(settings), static_cast<MenuBase*>(credits)})
        EXPECT_EQ(menu->menuManager.Get(), manager);
    EXPECT_EQ(manager->GetNeededMenu<PopupMenuBase>(), settings);
    EXPECT_EQ(manager->GetNeededMenu<CreditsPopup>(), credits);
}

TEST_F(MenuStackTest, APopupOpensOverAPlainMenuAndReplacesAPopupOnTop) {
    manager->Show("SettingsPopup");
    RunFrames(*app, 2);
    EXPECT_TRUE(settings->Owner().ActiveSelf());
    // The slide in overshoots before it settles.
    float highest = PanelAt(*settings).y;
    // Samples every frame, because the panel is past its target only briefly and the settled
    // position would not show it.
    for (int i = 0; i < 20; ++i) {
        RunFrames(*app, 1);
        highest = std::max(highest, PanelAt(*settings).y);
    }
    EXPECT_GT(highest, OPEN_AT.y + 1);
    Settle();
    ExpectAt(PanelAt(*settings), OPEN_AT);
    EXPECT_TRUE(main->Owner().ActiveSelf()) << "the plain menu stays under the popup";
    EXPECT_EQ(Stack(), (std::vector<MenuBase*>{main, settings}));

    // Replacing is the default: the popup on top is closed and leaves the stack, while the plain
    // menu below stays.
    manager->Show("CreditsPopup");
    Settle();
    EXPECT_EQ(Stack(), (std::vector<MenuBase*>{main, credits}));
    EXPECT_FALSE(settings->Owner().ActiveSelf());
    ExpectAt(PanelAt(*settings), CLOSED_AT);
    ExpectAt(PanelAt(*credits), OPEN_AT);

    manager->Show("SettingsPopup", false);  // over the popup, not instead of it
    Settle();
    EXPECT_EQ(Stack(), (std::vector<MenuBase*>{main, credits, settings}));
    EXPECT_TRUE(credits->Owner().ActiveSelf());

    // The second call comes while the first popup is still sliding out, so the stack must already
    // have dropped settings for this one to reach credits.
    manager->HideTopMenu(false);
    manager->HideTopMenu(false);
    Settle();
    EXPECT_EQ(Stack(), (std::vector<MenuBase*>{main}));
    EXPECT_FALSE(credits->Owner().ActiveSelf());
    EXPECT_TRUE(main->Owner().ActiveSelf());
}

TEST_F(MenuStackTest, EscapeClosesThePopupInFrontAndLeavesAPlainMenu) {
    // Sends a whole key press. The release comes a frame after the press, so that the next call
    // counts as a new press.
    const auto escape = [&] {
        engine::InputEvent key;
        key.type = engine::InputEvent::Type::KeyDown;
        key.key = engine::Key::Escape;
        app->Input().Feed(key);
        RunFrames(*app, 1);
        key.type = engine::InputEvent::Type::KeyUp;
        app->Input().Feed(key);
        Settle();
    };
    EXPECT_FALSE(app->Input().BackStaysInside()) << "Escape on a plain menu is not the menu's to take";
    // The list sits inside the popup's panel, so once it is open both it and the popup could
    // answer Escape.
    engine::SceneObject& listHolder = ui::At(settings->popupTransform->Owner(), "Language", {960, 540}, {400, 100});
    auto& list = listHolder.AddComponent<engine::Dropdown>();
    list.options = {"English", "Deutsch"};
    manager->Show("SettingsPopup");
    Settle();
    EXPECT_TRUE(app->Input().BackStaysInside()) << "a page's back gesture should close the popup";
    list.Show();
    escape();
    EXPECT_FALSE(list.IsOpen()) << "an open list goes first, as a tap beside it would close it";
    EXPECT_EQ(Stack(), (std::vector<MenuBase*>{main, settings}));
    escape();
    EXPECT_EQ(Stack(), (std::vector<MenuBase*>{main}));
    ExpectAt(PanelAt(*settings), CLOSED_AT);
    EXPECT_FALSE(app->Input().BackStaysInside());
    escape();
    EXPECT_EQ(Stack(), (std::vector<MenuBase*>{main})) << "the main menu is not a popup: Escape leaves it";
    EXPECT_TRUE(main->Owner().ActiveSelf());
}

TEST_F(MenuStackTest, AnUnknownNameChangesNothingAndAnEmptyStackOnlyWarns) {
    // The log is compared as a whole, so anything written during the setup has to go first.
    app->GetLog().ClearCaptured();
    manager->Show("OptionsMenu");
    EXPECT_EQ(LogTexts(*app), (std::vector<std::string>{"Cant find menu with name OptionsMenu"}));
    EXPECT_EQ(Stack(), (std::vector<MenuBase*>{main}));

    manager->Show("SettingsPopup");
    // No frame runs between Show and HideAll, nor before the checks, so the slide that has just
    // begun must be cut off within the call.
    manager->HideAll();  // at once, no animation
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(main->Owner().ActiveSelf());
    EXPECT_FALSE(settings->Owner().ActiveSelf());
    ExpectAt(PanelAt(*settings), CLOSED_AT);

    app->GetLog().ClearCaptured();
    manager->HideTopMenu(false);
    // Show adds to a stack that already has a menu. On an empty one it warns and opens nothing,
    // even for a known name.
    manager->Show("SettingsPopup");
    Settle();
    EXPECT_EQ(LogTexts(*app).size(), 2u) << "two warnings";
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(settings->Owner().ActiveSelf());
}

TEST_F(MenuStackTest, AForcedShowRunsItsCallbacksInTheCallAndAShownPopupIgnoresAShow) {
    std::vector<std::string> calls;
    // Forced, so both callbacks have run and the panel is in place when the call returns. It opens
    // the popup without putting it on the stack.
    settings->Show(
        true, [&] { calls.push_back("before"); }, [&] { calls.push_back("after"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
    ExpectAt(PanelAt(*settings), OPEN_AT);

    settings->Show(
        false, [&] { calls.push_back("again"); }, [&] { calls.push_back("again"); });
    // The popup is already open but not yet stacked, so the manager pushes it while the popup
    // itself does nothing.
    manager->Show("SettingsPopup", false);
    Settle();
    EXPECT_EQ(calls.size(), 2u) << "an open popup runs no callback";
    EXPECT_EQ(Stack(), (std::vector<MenuBase*>{main, settings})) << "yet it is pushed";
}

TEST_F(MenuStackTest, AMenuShownAgainWhileLeavingStaysShown) {
    // A slide or fade that is overtaken must not switch the menu off when it would have ended.
    manager->Show("SettingsPopup");
    Settle();
    // Three frames leave the hide unfinished, so the Show that follows overtakes it. The popup
    // covers the slide and the main menu the fade.
    settings->Hide(false);
    RunFrames(*app, 3);
    settings->Show(false);
    main->Hide(false);
    RunFrames(*app, 3);
    main->Show(false);
    Settle();
    EXPECT_TRUE(settings->Owner().ActiveSelf());
    ExpectAt(PanelAt(*settings), OPEN_AT);
    EXPECT_TRUE(main->Owner().ActiveSelf());
    EXPECT_EQ(main->canvasGroup->alpha, 1);
}

TEST_F(MenuStackTest, AScreenModeChangeSnapsEachPanelToTheAnchorOfItsState) {
    manager->Show("SettingsPopup");
    Settle();
    // The anchors move with a new layout; the panels were placed by slides and do not.
    const Vec2 newOpen{700, 500}, newClosed{700, -700};
    // One popup is open and the other closed, so moving the anchors of both covers each state.
    for (PopupMenuBase* popup : {static_cast<PopupMenuBase*>(settings), static_cast<PopupMenuBase*>(credits)}) {
        popup->openPos->SetAnchoredPosition(popup->openPos->AnchoredPositionFor(newOpen));
        popup->closePos->SetAnchoredPosition(popup->closePos->AnchoredPositionFor(newClosed));
    }
    // The positions are checked without running a frame, so the panels must jump within the event
    // and not slide.
    GameManager::Instance().Events()->CallOnScreenResolutionChange(nullptr);
    ExpectAt(PanelAt(*settings), newOpen);
    ExpectAt(PanelAt(*credits), newClosed);
}

}  // namespace
