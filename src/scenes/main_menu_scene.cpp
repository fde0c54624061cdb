/*
 * Builds the start-up scene and the main menu scene object by object and wires the buttons to the
 * menus. Start-up creates the loading screen, then the object that moves on to the main menu. The
 * main menu scene puts a MenuManager on the canvas first, because the buttons built next keep a
 * Ref to it. Those buttons pass it a menu name when tapped, so the popups can be built after them.
 * The manager's list is filled once the menus exist, with the main menu in front.
 */
#include "scenes/main_menu_scene.h"

#include <functional>
#include <string>

#include "flow/grown_up_gate.h"
#include "flow/play_on_click.h"
#include "flow/quit_game.h"
#include "menus/child_picker_menu.h"
#include "menus/credits_menu.h"
#include "menus/grown_ups_menu.h"
#include "menus/how_to_play_menu.h"
#include "menus/main_menu.h"
#include "menus/menu_manager.h"
#include "menus/settings_menu.h"
#include "menus/version_text.h"
#include "platform/anim/animator.h"
#include "platform/app/application.h"
#include "platform/core/bind_ref.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/locale/text_marker.h"
#include "platform/render/camera.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/palette.h"
#include "presentation/sprite_kit.h"
#include "presentation/ui_kit.h"
#include "scenes/child_picker_popup.h"
#include "scenes/grown_ups_popup.h"
#include "scenes/how_to_play_pages.h"
#include "scenes/loading_screen.h"
#include "scenes/settings_popup.h"
#include "scenes/tab_popups.h"
#include "scenes/zoo_asleep.h"
#include "services/switch_to_main_menu.h"

namespace game {

namespace {

using engine::Vec2;

// Layout of the 1920 x 1080 reference screen (y up), on the background's calm places: the title
// board in the sky, Play in the middle of the square, the round buttons on the sand below it.
constexpr Vec2 TITLE_BOARD_CENTRE{960, 896};
// Centred at y 896 and 320 tall, the board spans 736 to 1056, which leaves 24 above it on the 1080
// screen.
constexpr Vec2 TITLE_BOARD_SIZE{960, 320};
constexpr Vec2 TITLE_OFFSET{0, -10};  // the board's pale face sits a little below its middle
constexpr Vec2 TITLE_SIZE{720, 156};
constexpr float TITLE_FONT = 112;
constexpr Vec2 PLAY_CENTRE{960, 500};
// Play spans y 340 to 660, while the round buttons end at 170 + 90 = 260. At the top of its breath
// it is 320 * 1.06 = 339 tall and reaches down to about 330, still clear of them.
constexpr float PLAY_SIZE = 320;
constexpr float ROUND_BUTTON_Y = 170;
// Has to stay above ROUND_BUTTON_SIZE or neighbours overlap: 230 - 180 leaves 50 between two
// buttons.
constexpr float ROUND_BUTTON_SPACING = 230;
constexpr float ROUND_BUTTON_SIZE = 180;
constexpr Vec2 EXIT_CENTRE{1800, 980};
constexpr float EXIT_SIZE = 140;
constexpr float PLAY_BREATH_SECONDS = 2.4f;
constexpr float PLAY_BREATH_SCALE = 1.06f;

engine::Button& RoundButton(engine::SceneObject& parent, const char* name, const char* sprite, Vec2 centre, float size,
                            std::function<void()> onClick) {
    engine::SceneObject& o = ui::At(parent, name, centre, {size, size});
    return AddClickButton(o, ui::AddImage(o, Sprites(parent.App()).Get(sprite)), std::move(onClick));
}

/// The main menu itself: background, title, Play and the round buttons that open the popups.
MainMenu& BuildMainMenu(engine::SceneObject& canvas, engine::Ref<MenuManager> manager) {
    engine::SpriteLibrary& sprites = Sprites(canvas.App());
    engine::SceneObject& root = ui::Fill(canvas, "MainMenu");
    ui::AddGroup(root, 1, true);
    MainMenu& menu = root.AddComponent<MainMenu>();
    ui::AddImage(ui::Fill(root, "Background"), sprites.Get("mainmenu/background"));

    engine::SceneObject& board = ui::At(root, "TitleBoard", TITLE_BOARD_CENTRE, TITLE_BOARD_SIZE);
    ui::AddImage(board, sprites.Get("mainmenu/title_board")).raycastTarget = false;
    ui::AddText(ui::Element(board, "Title", {0.5f, 0.5f}, TITLE_OFFSET, TITLE_SIZE), N_("Zoo Rescue"), TITLE_FONT,
                palette::INK);

    engine::Ref<MainMenu> self(&menu);
    RoundButton(root, "PlayButton", "menu/play_button", PLAY_CENTRE, PLAY_SIZE, engine::BindRef(self, &MainMenu::Play));
    // Each row holds the button's object name, its picture and the name handed to
    // MenuManager::Show. For the settings that last string is also the root name their popup is
    // built with, so change both together.
    const struct {
        const char* name;
        const char* sprite;
        const char* menu;
    } popups[] = {{"SettingsButton", "mainmenu/icon_settings", "SettingsMenu"},
                  {"HowToPlayButton", "mainmenu/icon_howtoplay", "HowToPlayMenu"},
                  {"CreditsButton", "menu/icon_credits", "CreditsMenu"}};
    // Centres run 730, 960, 1190, so three buttons sit evenly about the screen's middle at 960.
    // Another row in the table needs a new start value to keep them centred.
    float x = 960 - ROUND_BUTTON_SPACING;
    engine::World& world = root.GetWorld();
    for (const auto& p : popups) {
        // The settings change how the machine plays: behind the gate while the lock is on.
        const bool guarded = p.menu == std::string("SettingsMenu");
        // The click handler outlives this loop, so it owns a copy of the menu's name. `world` is
        // held by reference, which is fine because the button is an object of that same world.
        RoundButton(root, p.name, p.sprite, {x, ROUND_BUTTON_Y}, ROUND_BUTTON_SIZE,
                    [manager, &world, guarded, name = std::string(p.menu)] {
                        // Captures copies, not references to the click handler's own captures, so
                        // it can still be run after that handler has returned, for instance once a
                        // gate has been answered.
                        auto show = [manager, name] {
                            if (manager) manager->Show(name);
                        };
                        if (guarded)
                            GrownUpGate::AskIfLocked(world, show);
                        else
                            show();
                    });
        x += ROUND_BUTTON_SPACING;
    }
    // A page cannot close itself, and the installed app is closed like any other app: no exit door.
    if (!root.App().Options().inBrowser)
        RoundButton(root, "ExitButton", "menu/icon_exit", EXIT_CENTRE, EXIT_SIZE,
                    [&world] { QuitGame::QuitWhenAllowed(world); });

    // Anchored to the bottom right corner: the centre is 170 in and 30 up, so a 320 x 40 field
    // ends 10 from both screen edges.
    engine::SceneObject& version = ui::Element(root, "VersionText", {1, 0}, {-170, 30}, {320, 40});
    auto& versionText = ui::AddText(version, "", 24, palette::INK.WithAlpha(0.6f), engine::TextAlign::Right);
    version.AddComponent<VersionText>().textField = engine::Ref<engine::Text>(&versionText);

    // Play breathes, so the first move is plain without reading.
    auto breath = engine::AnimationClip::Looping(PLAY_BREATH_SECONDS);
    // The clip finds its target by object name, so it has to match the "PlayButton" created above.
    // The scale goes from 1 at 0 s to 1.06 at 1.2 s and back to 1 at 2.4 s; equal ends keep the
    // loop from jumping.
    breath.UniformScale("PlayButton", {{0, 1},
                                       {PLAY_BREATH_SECONDS * 0.5f, PLAY_BREATH_SCALE, engine::Ease::OutCubic},
                                       {PLAY_BREATH_SECONDS, 1, engine::Ease::InCubic}});
    auto& breathing = root.AddComponent<engine::Animator>();
    breathing.decoration = true;
    breathing.AddState("Idle", std::move(breath));
    return menu;
}

}  // namespace

void BuildStartupScene(engine::World& world) {
    BuildLoadingScreen(world);
    world.CreateObject("SwitchToMainMenu").AddComponent<SwitchToMainMenu>();
}

void BuildMainMenuScene(engine::World& world) {
    engine::SceneObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().background = palette::SKY;

    engine::SceneObject& canvas = ui::Canvas(world, "Canvas");
    // Created before the menus so that its Ref can be given to the buttons and the manager itself
    // to the child picker. Its list stays unset until all the menus are built.
    MenuManager& manager = canvas.AddComponent<MenuManager>();
    const engine::Ref<MenuManager> managerRef(&manager);
    MainMenu& main = BuildMainMenu(canvas, managerRef);
    SettingsMenu& settings = BuildSettingsPopup(canvas);
    HowToPlayMenu& howTo = BuildHowToPlayPopup(canvas, HowToPlayPages());
    CreditsMenu& credits = BuildCreditsPopup(canvas);
    GrownUpsMenu& grownUps = BuildGrownUpsPopup(canvas);
    // Needs the main menu's object as well as the manager, so it cannot move above either of them.
    ChildPickerMenu& picker = BuildChildPicker(canvas, main.Owner(), manager);
    // The main menu is listed first to match FirstMenuId 0 below. A new popup has to be added here
    // too, besides being built.
    manager.Menus = {engine::Ref<MenuBase>(&main),    engine::Ref<MenuBase>(&settings), engine::Ref<MenuBase>(&howTo),
                     engine::Ref<MenuBase>(&credits), engine::Ref<MenuBase>(&grownUps), engine::Ref<MenuBase>(&picker)};
    manager.FirstMenuId = 0;
    BuildZooAsleep(world);
}

}  // namespace game
