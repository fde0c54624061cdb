#include "scenes/team_scene.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "flow/dialog_player.h"
#include "flow/game_menu.h"
#include "flow/minigame_launcher.h"
#include "flow/play_on_click.h"
#include "flow/player.h"
#include "menus/show_text_popup_on_mouse_hover.h"
#include "menus/text_popup.h"
#include "menus/version_text.h"
#include "minigames/minigame_catalog.h"
#include "platform/anim/animator.h"
#include "platform/app/application.h"
#include "platform/core/bind_ref.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/locale/text_marker.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "presentation/image_animator.h"
#include "presentation/palette.h"
#include "presentation/sprite_renderer_animator.h"
#include "presentation/ui_kit.h"
#include "scenes/zoo_asleep.h"
#include "scenes/zoo_pens.h"

namespace game {

namespace {

using engine::Vec2;

// Layout of the 1920 x 1080 reference screen (y up).
constexpr Vec2 TITLE_CENTRE{960, 909};  // on the blank board of the gate's arch
constexpr Vec2 TITLE_SIZE{600, 150};
constexpr Vec2 PLAY_CENTRE{960, 560};
constexpr float PLAY_SIZE = 300;
constexpr float ICON_SIZE = 150;
constexpr Vec2 CREDITS_CENTRE{130, 950};
constexpr Vec2 SOUND_CENTRE{1620, 950};
constexpr Vec2 EXIT_CENTRE{1800, 950};
constexpr float LAUNCHER_SIZE = 170;
constexpr float LAUNCHER_SPACING = 210;
constexpr float LAUNCHER_ROW_Y = 190;
// First to last launcher's centre: eight at full spacing. More launchers stand closer and smaller,
// so the row and the hint bubbles at its ends stay on the screen.
constexpr float LAUNCHER_ROW_SPAN = 7 * LAUNCHER_SPACING;
constexpr Vec2 BUBBLE_SIZE{520, 240};
constexpr float BUBBLE_ARROW_HEIGHT = 40;
constexpr Vec2 LOGO_LION_CENTRE{960, 624};  // where the lion layer sits on the logo's sky
constexpr Vec2 LOGO_LION_SIZE{836, 780};
constexpr Vec2 LOGO_RIBBON_CENTRE{960, 232};
constexpr Vec2 LOGO_RIBBON_SIZE{1370, 246};
// With its height of 180 the title spans y 170 to 350, inside the ribbon's 109 to 355. Move the
// two together.
constexpr Vec2 LOGO_TITLE_CENTRE{960, 260};  // the ribbon's yellow band
constexpr Vec2 LOGO_TITLE_SIZE{1040, 180};
constexpr float LOGO_SECONDS_PER_FRAME = 0.22f;
// The box spans y 20 to 280 and x 160 to 1760, which keeps it inside the reference screen on three
// sides.
constexpr Vec2 DIALOG_CENTRE{960, 150};
constexpr Vec2 DIALOG_SIZE{1600, 260};
// The centre is an offset from the corner: with a width of 280 and a height of 60 the pill ends 50
// from the right edge and 30 from the top.
constexpr Vec2 SKIP_HINT_CENTRE{-190, -60};  // from the top-right corner
constexpr Vec2 SKIP_HINT_SIZE{280, 60};
constexpr Vec2 CREDITS_PANEL_SIZE{1400, 860};
constexpr Vec2 DEVELOPER_BUTTON_SIZE{240, 80};
constexpr Vec2 DEVELOPER_FIRST_BUTTON{150, 800};  // under the credits button, clear of the launchers
constexpr float DEVELOPER_BUTTON_SPACING = 100;

// TRANSLATORS: the credits shown when the zoo is restored, over the whole screen.
constexpr const char* CREDITS_TEXT =
    N_("A little game about looking after a zoo.\n\n"
       "Made by the Zoo Rescue team.\n"
       "Pictures, music and sounds were made for this game.\n"
       "Text in Andika, a font by SIL International.\n\n"
       "Thank you for playing!");

engine::SpriteLibrary& Sprites(engine::World& world) { return world.App().GetGraphics().Sprites(); }

/// The hover bubble shown over launchers: a cream speech bubble standing on the element's top edge.
engine::Template BubbleTemplate() {
    return {"TextPopup", [](engine::SceneObject& root) {
                engine::SpriteLibrary& sprites = root.App().GetGraphics().Sprites();
                auto& rect = root.AddComponent<engine::RectTransform>();
                rect.anchorMin = rect.anchorMax = {0.5f, 0};
                rect.pivot = {0.5f, 0};
                rect.sizeDelta = BUBBLE_SIZE;
                root.AddComponent<engine::Canvas>().sortingOrder = 50;  // above the neighbouring launchers
                auto& group = ui::AddGroup(root, 0, false);
                engine::SceneObject& arrow =
                    ui::Element(root, "Arrow", {0.5f, 0}, {0, BUBBLE_ARROW_HEIGHT * 0.5f}, {64, BUBBLE_ARROW_HEIGHT});
                ui::AddImage(arrow, sprites.Get("ui/bubble_arrow")).raycastTarget = false;
                engine::SceneObject& body = root.CreateChild("Bubble");
                body.AddComponent<engine::RectTransform>().Stretch(0, BUBBLE_ARROW_HEIGHT - 8, 0, 0);
                ui::AddImage(body, sprites.Get("ui/bubble")).raycastTarget = false;
                engine::SceneObject& label = body.CreateChild("Text");
                label.AddComponent<engine::RectTransform>().Stretch(24, 16, 24, 16);
                auto& text = ui::AddText(label, "", 38, palette::INK);
                auto& popup = root.AddComponent<TextPopup>();
                popup.rt = engine::Ref<engine::RectTransform>(&rect);
                popup.textField = engine::Ref<engine::Text>(&text);
                popup.cg = engine::Ref<engine::UiGroup>(&group);
                popup.arrow = engine::Ref<engine::SceneObject>(&arrow);
            }};
}

// Makes a round icon of the common size whose picture is also the button's graphic. Pass
// `imageOut` when the picture must change later, as the sound button does; the image belongs to
// the new object, so the pointer is good only as long as that object lives.
engine::Button& IconButton(engine::SceneObject& parent, const char* name, const char* sprite, Vec2 centre,
                           std::function<void()> onClick, engine::Image** imageOut = nullptr) {
    engine::SceneObject& o = ui::At(parent, name, centre, {ICON_SIZE, ICON_SIZE});
    engine::Image& image = ui::AddImage(o, Sprites(parent.GetWorld()).Get(sprite));
    if (imageOut) *imageOut = &image;
    return AddClickButton(o, image, std::move(onClick));
}

/// The distance between the centres of neighbours in a row of `count` launchers.
float LauncherSpacing(size_t count) {
    return count > 1 ? std::min(LAUNCHER_SPACING, LAUNCHER_ROW_SPAN / static_cast<float>(count - 1)) : LAUNCHER_SPACING;
}

/// The launcher of `minigame`, the `index`-th of `count` in the row along the bottom of the menu.
MinigameLauncher& Launcher(engine::SceneObject& row, const MinigameCatalogRow& minigame, size_t index, size_t count,
                           Player& player) {
    engine::SpriteLibrary& sprites = Sprites(row.GetWorld());
    const float spacing = LauncherSpacing(count);
    const float x = 960 + (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f) * spacing;
    const float size = LAUNCHER_SIZE * spacing / LAUNCHER_SPACING;
    const std::string name = std::string("Launcher") + minigame.typeName;
    engine::SceneObject& o = ui::At(row, name, {x, LAUNCHER_ROW_Y}, {size, size});
    const std::vector<engine::Sprite> frames = sprites.Sequence(minigame.launcherBadge);
    engine::Image& image = ui::AddImage(o, frames.empty() ? engine::Sprite() : frames[0]);
    auto& animator = o.AddComponent<SpriteRendererAnimator>();
    animator.sprites = frames;
    animator.image = engine::Ref<engine::Image>(&image);
    animator.decoration = true;  // the lock overlay, not the motion, says it is open
    auto& hover = o.AddComponent<ShowTextPopupOnMouseHover>();
    hover.text = minigame.launcherHint;
    hover.textPopupTemplate = BubbleTemplate();
    hover.rc = engine::Ref<engine::RectTransform>(o.GetComponent<engine::RectTransform>());

    engine::SceneObject& lock = ui::Fill(o, "Lock");
    ui::AddImage(lock, sprites.Get("launchers/lock_overlay")).raycastTarget = false;

    auto& launcher = o.AddComponent<MinigameLauncher>();
    engine::Button& button = AddClickButton(o, image, engine::BindRef(launcher, &MinigameLauncher::OnClick));
    button.colors.disabled = palette::LOCKED_TINT;  // a locked badge is greyed under its padlock
    launcher.type = minigame.type;
    launcher.player = engine::Ref<Player>(&player);
    launcher.locked = engine::Ref<engine::SceneObject>(&lock);
    launcher.srAnim = engine::Ref<SpriteRendererAnimator>(&animator);
    launcher.popupShower = engine::Ref<ShowTextPopupOnMouseHover>(&hover);
    launcher.btn = engine::Ref<engine::Button>(&button);
    launcher.padlockSound = row.App().Clips().Get("Padlock");
    launcher.unlockSound = row.App().Clips().Get("Unlock");
    return launcher;
}

/// The main menu: the zoo's grounds behind its gate, mending as the launchers open, the big play
/// button, the round icons and the launcher row.
engine::UiGroup& BuildMenu(engine::SceneObject& canvas, GameMenu& menu, Player& player) {
    engine::SpriteLibrary& sprites = Sprites(canvas.GetWorld());
    engine::SceneObject& root = ui::Fill(canvas, "Menu");
    engine::UiGroup& group = ui::AddGroup(root, 1, true);
    engine::SceneObject& grounds = BuildZooGrounds(root);
    engine::SceneObject& title = ui::At(root, "Title", TITLE_CENTRE, TITLE_SIZE);
    ui::AddText(title, N_("Zoo Rescue"), 96, palette::INK);

    engine::Ref<GameMenu> m(&menu);
    engine::SceneObject& play = ui::At(root, "PlayButton", PLAY_CENTRE, {PLAY_SIZE, PLAY_SIZE});
    AddClickButton(play, ui::AddImage(play, sprites.Get("menu/play_button")),
                   engine::BindRef(m, &GameMenu::OnPlayClick));
    IconButton(root, "CreditsButton", "menu/icon_credits", CREDITS_CENTRE,
               engine::BindRef(m, &GameMenu::OnCreditsClick));
    engine::Image* soundImage = nullptr;
    IconButton(root, "SoundButton", "menu/icon_sound_on", SOUND_CENTRE, engine::BindRef(m, &GameMenu::OnSoundClick),
               &soundImage);
    menu.SoundImage = engine::Ref<engine::Image>(soundImage);
    menu.SoundImageState = {sprites.Get("menu/icon_sound_off"), sprites.Get("menu/icon_sound_on")};
    // The zoo's door ends the game, which a page cannot do (main_menu_scene.cpp has the same door).
    if (!root.App().Options().inBrowser)
        IconButton(root, "ExitButton", "menu/icon_exit", EXIT_CENTRE, engine::BindRef(m, &GameMenu::OnExitClick));

    engine::SceneObject& row = ui::Fill(root, "Launchers");
    std::vector<const MinigameCatalogRow*> launched;
    for (const MinigameCatalogRow& minigame : MinigameCatalog())
        if (minigame.launcherBadge) launched.push_back(&minigame);
    std::vector<MinigameLauncher*> launchers;
    for (size_t i = 0; i < launched.size(); ++i) {
        launchers.push_back(&Launcher(row, *launched[i], i, launched.size(), player));
        player.minigamesSingle.emplace_back(launchers.back());
    }
    AddZooPens(grounds, launchers, player);

    engine::SceneObject& version = ui::Element(root, "VersionText", {1, 0}, {-170, 30}, {320, 40});
    auto& versionText = ui::AddText(version, "", 24, palette::INK.WithAlpha(0.6f), engine::TextAlign::Right);
    version.AddComponent<VersionText>().textField = engine::Ref<engine::Text>(&versionText);
    return group;
}

engine::UiGroup& BuildCredits(engine::SceneObject& canvas, GameMenu& menu) {
    engine::SpriteLibrary& sprites = Sprites(canvas.GetWorld());
    engine::SceneObject& root = ui::Fill(canvas, "Credits");
    engine::UiGroup& group = ui::AddGroup(root, 0, false);
    ui::AddImage(ui::Fill(root, "Shade"), {}, palette::INK.WithAlpha(0.45f));
    engine::SceneObject& panel = ui::At(root, "Panel", {960, 540}, CREDITS_PANEL_SIZE);
    ui::AddImage(panel, sprites.Get("ui/panel"));
    engine::SceneObject& heading = ui::Element(panel, "Heading", {0.5f, 1}, {0, -110}, {1100, 110});
    ui::AddText(heading, N_("Zoo Rescue"), 80, palette::LEAF);
    engine::SceneObject& body = ui::Element(panel, "Body", {0.5f, 0.5f}, {0, -40}, {1100, 480});
    ui::AddText(body, CREDITS_TEXT, 40, palette::INK);
    engine::Ref<GameMenu> m(&menu);
    engine::SceneObject& back = ui::Element(panel, "CreditsBackButton", {0, 0}, {130, 130}, {ICON_SIZE, ICON_SIZE});
    AddClickButton(back, ui::AddImage(back, sprites.Get("menu/icon_back")),
                   engine::BindRef(m, &GameMenu::OnCreditsBackClick));
    return group;
}

/// The intro and end pictures with the dialog box the story is typed into.
DialogPlayer& BuildStory(engine::SceneObject& canvas, GameMenu& menu) {
    engine::SpriteLibrary& sprites = Sprites(canvas.GetWorld());
    engine::SceneObject& root = ui::Fill(canvas, "Story");
    ui::AddGroup(root, 0, true);
    for (const char* picture : {"Rundown", "Restored"}) {
        engine::SceneObject& o = ui::Fill(root, picture);
        const std::vector<engine::Sprite> frames = sprites.Sequence(
            std::string("story/") + (picture[0] == 'R' && picture[1] == 'u' ? "zoo_rundown_0" : "zoo_restored_0"));
        engine::Image& image = ui::AddImage(o, frames.empty() ? engine::Sprite() : frames[0]);
        auto& loop = o.AddComponent<SpriteRendererAnimator>();
        loop.sprites = frames;
        loop.image = engine::Ref<engine::Image>(&image);
        loop.secondsForOneSprite = 0.6f;
    }
    engine::SceneObject& box = ui::At(root, "DialogBox", DIALOG_CENTRE, DIALOG_SIZE);
    ui::AddImage(box, sprites.Get("ui/dialog_box"));
    engine::SceneObject& line = box.CreateChild("DialogText");
    line.AddComponent<engine::RectTransform>().Stretch(70, 30, 70, 30);
    engine::Text& text = ui::AddText(line, "", 46, palette::INK, engine::TextAlign::Left);
    text.verticalAlign = engine::VerticalAlign::Middle;
    // On a dark pill, so the hint reads over the grey sky of the intro and the white clouds of the end.
    engine::SceneObject& skip = ui::Element(root, "SkipHint", {1, 1}, SKIP_HINT_CENTRE, SKIP_HINT_SIZE);
    ui::AddImage(skip, sprites.Get("ui/hint_pill")).raycastTarget = false;
    // TRANSLATORS: a small hint in the corner while the story plays; a tap skips it.
    ui::AddText(ui::Fill(skip, "Text"), N_("tap to skip"), 32, palette::WHITE);
    auto& dialog = root.AddComponent<DialogPlayer>();
    dialog.text = engine::Ref<engine::Text>(&text);
    dialog.menu = engine::Ref<GameMenu>(&menu);
    return dialog;
}

/// The first-run logo: the keeper lion pops up from behind the title ribbon. Only the lion is
/// animated; the sky and the ribbon are still pictures.
engine::UiGroup& BuildLogo(engine::SceneObject& canvas, GameMenu& menu) {
    engine::SpriteLibrary& sprites = Sprites(canvas.GetWorld());
    engine::SceneObject& root = ui::Fill(canvas, "Logo");
    engine::UiGroup& group = ui::AddGroup(root, 0, false);
    ui::AddImage(ui::Fill(root, "Background"), sprites.Get("logo/background"));
    engine::SceneObject& lion = ui::At(root, "Lion", LOGO_LION_CENTRE, LOGO_LION_SIZE);
    const std::vector<engine::Sprite> sequence = sprites.Sequence("logo/lion_0");
    engine::Image& image = ui::AddImage(lion, sequence.empty() ? engine::Sprite() : sequence[0]);
    auto& animator = lion.AddComponent<ImageAnimator>();
    animator.sprites = sequence;
    animator.img = engine::Ref<engine::Image>(&image);
    animator.startWithRandom = false;
    animator.stopAfterAnim = true;
    animator.secondsForOneSprite = LOGO_SECONDS_PER_FRAME;
    menu.logoAnim = engine::Ref<ImageAnimator>(&animator);
    ui::AddImage(ui::At(root, "Ribbon", LOGO_RIBBON_CENTRE, LOGO_RIBBON_SIZE), sprites.Get("logo/ribbon"));
    engine::SceneObject& title = ui::At(root, "LogoTitle", LOGO_TITLE_CENTRE, LOGO_TITLE_SIZE);
    ui::AddText(title, N_("Zoo Rescue"), 120, palette::INK);
    return group;
}

/// Testers' controls for the level on the menu, shown only when the game runs with --developer (a
/// child never sees them): "Level 0" forgets the progress, "Level +1" adds one level. The level
/// itself shows on the debug line.
void BuildDeveloperControls(engine::SceneObject& menu, Player& player, engine::Text& debugText) {
    engine::SpriteLibrary& sprites = Sprites(menu.GetWorld());
    engine::SceneObject& root = ui::Fill(menu, "DeveloperControls");
    const engine::Ref<Player> p(&player);
    const struct {
        const char* name;
        const char* label;
        std::function<void()> onClick;
    } buttons[] = {{"ClearDifficultyButton", "Level 0",
                    [p] {
                        if (p) p->OnClearDifficultyClick();
                    }},
                   {"AddDifficultyButton", "Level +1", [p] {
                        if (p) p->OnAddDifficultyClick();
                    }}};
    Vec2 at = DEVELOPER_FIRST_BUTTON;
    for (const auto& b : buttons) {
        engine::SceneObject& o = ui::At(root, b.name, at, DEVELOPER_BUTTON_SIZE);
        AddClickButton(o, ui::AddImage(o, sprites.Get("ui/panel")), b.onClick);
        ui::AddText(ui::Fill(o, "Label"), b.label, 34, palette::INK);
        at.y -= DEVELOPER_BUTTON_SPACING;
    }
    const bool shown = menu.App().Options().developer;
    root.SetActive(shown);
    debugText.SetEnabled(shown);
}

/// States of the menu's animator: the calm idle loop, the intro and the end of the story.
void BuildMenuAnimations(engine::Animator& animator, DialogPlayer& dialog, GameMenu& menu) {
    engine::Ref<DialogPlayer> d(&dialog);
    engine::Ref<GameMenu> m(&menu);
    auto say = [d](int id) {
        return [d, id] {
            if (!d) return;
            d->SetDialogId(id);
            d->ShowDialog();
        };
    };
    auto next = [d] { return engine::BindRef(d, &DialogPlayer::ShowDialog); };

    // Idle: the story is put away and the play button breathes.
    auto idle = engine::AnimationClip::Looping(2.4f);
    idle.Active("Story", {{0, false}})
        .UniformScale("Menu/PlayButton",
                      {{0, 1}, {1.2f, 1.06f, engine::Ease::OutCubic}, {2.4f, 1, engine::Ease::InCubic}});
    animator.AddState("MainMenuIdle", std::move(idle));

    // Intro: the run-down zoo while the first four texts are typed; pauses are long enough to read
    // aloud to a child. Text i takes length x 0.05 s to type (longer in calm motion, the pauses kept).
    const float perCharacter = DialogPlayer::SecondsPerCharacter(menu.App());
    auto typing = [perCharacter](int id) { return static_cast<float>(DialogPlayer::Dialog(id).size()) * perCharacter; };
    const float t0 = 1.0f;
    const float t1 = t0 + typing(0) + 2.0f;
    const float t2 = t1 + typing(1) + 2.0f;
    const float t3 = t2 + typing(2) + 2.5f;
    const float introEnd = t3 + typing(3) + 3.5f;
    auto intro = engine::AnimationClip::OneShot(introEnd);
    intro.Active("Story", {{0, true}})
        .Active("Story/Rundown", {{0, true}})
        .Active("Story/Restored", {{0, false}})
        // Opaque at once, under the logo's fade: the logo dissolves straight into the story, with
        // no glimpse of the menu that comes up behind it.
        .GroupAlpha("Story", {{0, 1}, {introEnd - 0.6f, 1}, {introEnd, 0}})
        .Event(t0, say(0))
        .Event(t1, next())
        .Event(t2, next())
        .Event(t3, next())
        .Event(introEnd, engine::BindRef(m, &GameMenu::ShowMainMenu));
    animator.AddState("IntroAnimation", std::move(intro));

    // End: the zoo restored, the last two texts, then the credits.
    const float e0 = 1.2f;
    const float e1 = e0 + typing(4) + 2.0f;
    const float credits = e1 + typing(5) + 2.5f;
    auto ending = engine::AnimationClip::OneShot(credits + 0.6f);
    ending.Active("Story", {{0, true}})
        .Active("Story/Rundown", {{0, false}})
        .Active("Story/Restored", {{0, true}})
        .GroupAlpha("Story", {{0, 0}, {0.8f, 1}, {credits, 1}, {credits + 0.6f, 0}})
        .Event(e0, say(4))
        .Event(e1, next())
        .Event(credits, engine::BindRef(d, &DialogPlayer::ShowCredits))
        // Not just the story switched off: a finished one-shot would hold its last pose, the story
        // over the menu, and the menu must work after the ending exactly as before it.
        .Event(credits + 0.6f, engine::BindRef(m, &GameMenu::ReturnToIdle));
    animator.AddState("EndGameAnimation", std::move(ending));
}

}  // namespace

void BuildTeamScene(engine::World& world) {
    engine::Application& app = world.App();

    engine::SceneObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().background = palette::SKY;

    engine::SceneObject& playerObject = world.CreateObject("Player");
    Player& player = playerObject.AddComponent<Player>();
    player.minigames = MinigameSequence(app);
    player.mainTheme = "MainTheme";

    engine::SceneObject& canvas = ui::Canvas(world, "Canvas");
    GameMenu& menu = world.CreateObject("GameMenu").AddComponent<GameMenu>();
    menu.player = engine::Ref<Player>(&player);
    player.gameMenu = engine::Ref<GameMenu>(&menu);

    menu.cg = engine::Ref<engine::UiGroup>(&BuildMenu(canvas, menu, player));
    DialogPlayer& dialog = BuildStory(canvas, menu);
    menu.creditscg = engine::Ref<engine::UiGroup>(&BuildCredits(canvas, menu));
    menu.logo = engine::Ref<engine::UiGroup>(&BuildLogo(canvas, menu));

    engine::SceneObject& debug = ui::Element(canvas, "DebugText", {0, 1}, {260, -30}, {500, 40});
    engine::Text& debugText = ui::AddText(debug, "", 24, palette::INK, engine::TextAlign::Left);
    player.debugTextField = engine::Ref<engine::Text>(&debugText);
    BuildDeveloperControls(menu.cg->Owner(), player, debugText);

    auto& animator = canvas.AddComponent<engine::Animator>();
    BuildMenuAnimations(animator, dialog, menu);
    menu.anim = engine::Ref<engine::Animator>(&animator);
    BuildZooAsleep(world);
}

}  // namespace game
