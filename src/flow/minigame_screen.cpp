#include "flow/minigame_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "flow/help_card_keys.h"
#include "flow/play_on_click.h"
#include "platform/anim/animator.h"
#include "platform/app/application.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_library.h"
#include "platform/core/scene_object.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "presentation/effects.h"
#include "presentation/image_animator.h"
#include "presentation/palette.h"
#include "presentation/sprite_kit.h"
#include "presentation/tween_ex.h"
#include "presentation/ui_kit.h"

namespace game {

namespace {

using engine::Vec2;

// Under the menu, so the minigame's bar and card never draw over it: the menu is cut away as a
// minigame starts and fades back in once it has gone.
constexpr int MINIGAME_CANVAS_ORDER = -10;
constexpr Vec2 HELP_CENTRE{960, 700};
constexpr Vec2 HELP_SIZE{720, 480};
constexpr float GESTURE_SIZE = 260;
constexpr float GESTURE_FRAME_SECONDS = 0.4f;
constexpr float KEYS_FONT_SIZE = 120;
// Nearly the card's width: the widest keys ("← →  Enter") keep their size at every window size.
constexpr float KEYS_WIDTH = 680;
constexpr Vec2 TIMER_CENTRE{960, 1010};
constexpr Vec2 TIMER_SIZE{900, 72};
constexpr float TIMER_ICON_SIZE = 110;
constexpr float LOSE_BADGE_DRIFT = 40;  // the lose badge settles down from a little higher
// The badge stands beside the animal, up and to its right, and inside the screen below the bar.
constexpr Vec2 BADGE_FROM_ANIMAL{530, 180};
constexpr float BADGE_SIZE = 400;
constexpr float BADGE_MAX_X = 1920 - BADGE_SIZE / 2 - 20;
constexpr float BADGE_MAX_Y = 1080 - 120 - BADGE_SIZE / 2;
constexpr float ANIMAL_FRAME_SECONDS = 0.4f;
// Enough to dim the play field and every control under it, so the end picture is all that reads.
constexpr float END_SHADE_ALPHA = 0.32f;

engine::UiGroup& BuildHelp(engine::SceneObject& canvas, const HelpCard& card) {
    engine::SpriteLibrary& sprites = Sprites(canvas.App());
    engine::SceneObject& help = ui::At(canvas, "Help", HELP_CENTRE, HELP_SIZE);
    // Purely a picture: the first press anywhere hides it and that press still reaches the game.
    engine::UiGroup& group = ui::AddGroup(help, 1, false);
    ui::AddImage(help, sprites.Get("minigame/help_panel")).raycastTarget = false;

    engine::SceneObject& gesture =
        ui::Element(help, "Gesture", {0.5f, 1}, {0, -GESTURE_SIZE * 0.5f - 30}, {GESTURE_SIZE, GESTURE_SIZE});
    const std::vector<engine::Sprite> frames = sprites.Sequence(card.gesture);
    engine::Image& image = ui::AddImage(gesture, frames.empty() ? engine::Sprite() : frames[0]);
    image.raycastTarget = false;
    auto& animator = gesture.AddComponent<ImageAnimator>();
    animator.sprites = frames;
    animator.img = engine::Ref<engine::Image>(&image);
    animator.startWithRandom = false;
    animator.secondsForOneSprite = GESTURE_FRAME_SECONDS;

    engine::SceneObject& keys =
        ui::Element(help, "Keys", {0.5f, 1}, {0, -GESTURE_SIZE * 0.5f - 30}, {KEYS_WIDTH, GESTURE_SIZE});
    auto& keysText = ui::AddText(keys, card.keys, KEYS_FONT_SIZE, palette::INK);
    keys.SetActive(false);
    auto& byHand = help.AddComponent<HelpCardKeys>();
    byHand.gesture = engine::Ref<engine::SceneObject>(gesture);
    byHand.keysText = engine::Ref<engine::Text>(&keysText);
    byHand.keys = card.keys;
    byHand.pad = card.pad;

    engine::SceneObject& verb = ui::Element(help, "Verb", {0.5f, 0}, {0, 150}, {640, 100});
    ui::AddText(verb, card.verb, 84, palette::BERRY);
    engine::SceneObject& line = ui::Element(help, "Line", {0.5f, 0}, {0, 70}, {640, 60});
    ui::AddText(line, card.line, 38, palette::INK);
    return group;
}

/// A round icon button in the corner row; the minigame binds its click.
engine::Button& BuildCornerButton(engine::SceneObject& canvas, const char* name, Vec2 centre, const char* sprite) {
    engine::SceneObject& button =
        ui::At(canvas, name, centre, {MinigameScreen::CORNER_BUTTON_SIZE, MinigameScreen::CORNER_BUTTON_SIZE});
    return AddClickButton(button, ui::AddImage(button, Sprites(canvas.App()).Get(sprite)), nullptr);
}

engine::Slider& BuildTimer(engine::SceneObject& canvas) {
    engine::SpriteLibrary& sprites = Sprites(canvas.App());
    engine::SceneObject& bar = ui::At(canvas, "Timer", TIMER_CENTRE, TIMER_SIZE);
    ui::AddImage(bar, sprites.Get("minigame/timer_back")).raycastTarget = false;
    engine::SceneObject& fill = bar.CreateChild("Fill");
    auto& fillRect = fill.AddComponent<engine::RectTransform>();
    // Anchors on opposite corners with a zero sizeDelta stretch the fill over the whole bar,
    // whatever size the bar has.
    fillRect.anchorMin = {0, 0};
    fillRect.anchorMax = {1, 1};
    fillRect.sizeDelta = {0, 0};
    ui::AddImage(fill, sprites.Get("minigame/timer_fill")).raycastTarget = false;
    // The sun rides on the end of the bar as it drains.
    engine::SceneObject& sun = bar.CreateChild("Sun");
    auto& sunRect = sun.AddComponent<engine::RectTransform>();
    // Both anchors sit at the middle of the bar's right end, matching the full value the slider
    // starts with.
    sunRect.anchorMin = sunRect.anchorMax = {1, 0.5f};
    sunRect.sizeDelta = {TIMER_ICON_SIZE, TIMER_ICON_SIZE};
    ui::AddImage(sun, sprites.Get("minigame/timer_icon")).raycastTarget = false;
    auto& slider = bar.AddComponent<engine::Slider>();
    // The slider is used purely as a display: players cannot drag it, and the minigame sets its
    // value.
    slider.interactable = false;
    slider.fillRect = engine::Ref<engine::RectTransform>(&fillRect);
    slider.handleRect = engine::Ref<engine::RectTransform>(&sunRect);
    // Starts the countdown full without telling any listener of a change.
    slider.SetValueWithoutNotify(1);
    return slider;
}

/// The animal of the end picture, looping its frames, in the middle of the screen.
void BuildEndAnimal(engine::SceneObject& picture, const std::string& frames, const EndAnimal& where) {
    engine::SceneObject& animal = ui::At(picture, "Animal", where.at, {where.size, where.size});
    std::vector<engine::Sprite> sprites = Frames(picture.App(), frames);
    engine::Image& image = ui::AddImage(animal, sprites.front());
    image.raycastTarget = false;
    auto& animator = animal.AddComponent<ImageAnimator>();
    // Moved only after the image has taken its first frame from this vector, which must not be
    // relied on once it has been moved from.
    animator.sprites = std::move(sprites);
    animator.img = engine::Ref<engine::Image>(&image);
    animator.startWithRandom = false;
    animator.secondsForOneSprite = ANIMAL_FRAME_SECONDS;
}

/// An end picture: the animal (when it has a picture for this end) and a badge beside it that pops
/// in, sparkles and a jingle, all started when shown.
engine::SceneObject& BuildEndPicture(engine::SceneObject& canvas, const char* name, const char* sprite,
                                     const std::string& clip, bool win, const std::string& animalFrames,
                                     const EndAnimal& animal) {
    engine::Application& app = canvas.App();
    engine::SceneObject& picture = ui::Fill(canvas, name);
    ui::AddImage(ui::Fill(picture, "Shade"), {}, (win ? palette::SUN : palette::LILAC).WithAlpha(END_SHADE_ALPHA))
        .raycastTarget = false;
    if (!animalFrames.empty()) BuildEndAnimal(picture, animalFrames, animal);
    const Vec2 offset = animal.badgeAbove ? Vec2{0, animal.size / 2 + BADGE_SIZE / 2} : BADGE_FROM_ANIMAL;
    const Vec2 badgeCentre{std::min(animal.at.x + offset.x, BADGE_MAX_X),
                           std::min(animal.at.y + offset.y, BADGE_MAX_Y)};
    const float badgeSize = BADGE_SIZE;
    engine::SceneObject& badge = ui::At(picture, "Badge", badgeCentre, {badgeSize, badgeSize});
    ui::AddImage(badge, Sprites(canvas.App()).Get(sprite)).raycastTarget = false;

    auto& animator = picture.AddComponent<engine::Animator>();
    auto show = engine::AnimationClip::OneShot(0.6f);
    if (win && !app.CalmMotion())
        show.UniformScale("Badge", {{0, 0.2f}, {0.35f, 1.12f, engine::Ease::OutBack}, {0.6f, 1}});
    else  // calm motion: the badge settles into place and never grows past it
        show.UniformScale("Badge", {{0, 0.9f}, {0.6f, 1, engine::Ease::OutCubic}});
    if (!win)
        // A UI element's local position is its anchored position, so the keys are absolute.
        show.Position("Badge", {{0, {badgeCentre.x, badgeCentre.y + LOSE_BADGE_DRIFT}},
                                {0.6f, badgeCentre, engine::Ease::OutCubic}});
    animator.AddState("Show", std::move(show));

    if (!clip.empty()) {
        auto& sound = picture.AddComponent<engine::AudioSource>();
        sound.clip = app.Clips().Get(clip);
        sound.output = engine::MixerGroup::Sound;
        sound.playOnEnable = true;
    }

    if (win) {
        // Sparkles in the world, over the play field, around the badge.
        engine::ParticleEmitter& sparkles = AddSparkles(picture, "Sparkles", {0, 0.5f, 0}, palette::SUN);
        sparkles.burst = 40;
        sparkles.rate = 12;
        sparkles.radius = 2.2f;
        sparkles.sortingOrder = 100;
        picture.AddComponent<PlayEffectsOnShow>().emitter = engine::Ref<engine::ParticleEmitter>(&sparkles);
    }
    picture.SetActive(false);
    return picture;
}

}  // namespace

void MinigameScreen::SetDebugText(const std::string& text) const {
    if (engine::Text* field = debugTextField.Get()) field->text = text;
}

// Reads the stored text directly, so it works although the text component itself is switched off.
std::string MinigameScreen::DebugText() const {
    const engine::Text* field = debugTextField.Get();
    return field ? field->text : std::string();
}

void MinigameScreen::ShowEndPicture(bool win) const {
    // Activates the chosen picture only; the other one is not hidden here.
    if (engine::SceneObject* picture = (win ? winAnimation : loseAnimation).Get()) picture->SetActive(true);
}

void MinigameScreen::PlaceHelp(engine::Vec2 centre, float scale) {
    helpCentre = centre;
    helpScale = scale;
    engine::UiGroup* group = helpGroup.Get();
    if (!group) return;
    engine::SceneObject& card = group->Owner();
    if (auto* rect = card.GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(centre);
    card.GetTransform().SetLocalScale({scale, scale, 1});
}

void MinigameScreen::HideHelp() const {
    engine::UiGroup* group = helpGroup.Get();
    if (!group) return;
    // The slide and the fade start together and share one duration, so the card arrives just as it
    // becomes invisible. The card is not deactivated afterwards.
    TweenEx::MoveLocalY(group->Owner(), HELP_HIDE_Y, HELP_HIDE_TIME);
    TweenEx::ChangeCanvasGroupAlpha(*group, 0, HELP_HIDE_TIME);
}

void MinigameScreen::ShowHelp() const {
    engine::UiGroup* group = helpGroup.Get();
    if (!group) return;
    engine::SceneObject& card = group->Owner();
    card.App().Tweens().CancelAll(card);  // a hide still under way would pull against the return
    TweenEx::MoveLocalY(card, helpCentre.y, HELP_HIDE_TIME);
    TweenEx::ChangeCanvasGroupAlpha(*group, 1, HELP_HIDE_TIME);
}

MinigameScreen BuildMinigameScreen(engine::SceneObject& root, const HelpCard& help, bool withTimer,
                                   const EndAnimal& animal) {
    MinigameScreen screen;
    engine::SceneObject& canvas = root.CreateChild("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>().sortingOrder = MINIGAME_CANVAS_ORDER;
    screen.canvas = engine::Ref<engine::SceneObject>(canvas);
    if (withTimer) screen.timerTextField = engine::Ref<engine::Slider>(BuildTimer(canvas));
    screen.helpGroup = engine::Ref<engine::UiGroup>(BuildHelp(canvas, help));
    screen.helpCentre = HELP_CENTRE;
    screen.controls = engine::Ref<engine::SceneObject>(ui::Fill(canvas, "Controls"));
    // Over the help card, so they answer while it shows, and under the end pictures' shade.
    screen.homeButton = engine::Ref<engine::Button>(
        BuildCornerButton(canvas, "HomeButton", MinigameScreen::HOME_BUTTON_CENTRE, "minigame/button_home"));
    screen.helpButton = engine::Ref<engine::Button>(
        BuildCornerButton(canvas, "HelpButton", MinigameScreen::HELP_BUTTON_CENTRE, "minigame/button_help"));
    engine::SceneObject& debug = ui::Element(canvas, "DebugText", {0, 0}, {400, 30}, {780, 40});
    engine::Text& debugText = ui::AddText(debug, "", 24, palette::INK, engine::TextAlign::Left);
    debugText.SetEnabled(false);  // filled for testers, never shown to players
    screen.debugTextField = engine::Ref<engine::Text>(debugText);
    screen.winAnimation = engine::Ref<engine::SceneObject>(
        BuildEndPicture(canvas, "WinAnimation", "minigame/win_badge", animal.winJingle, true, animal.win, animal));
    screen.loseAnimation = engine::Ref<engine::SceneObject>(
        BuildEndPicture(canvas, "LoseAnimation", "minigame/lose_cloud", "LoseJingle", false, animal.lose, animal));
    return screen;
}

}  // namespace game
