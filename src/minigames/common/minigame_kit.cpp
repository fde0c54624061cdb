/*
 * Assembles the canvas a minigame is played under: an optional timer bar, the help card, a
 * disabled debug line and two hidden end pictures. BuildMinigameCanvas creates them under one
 * canvas object and hands back plain pointers to the parts a game has to drive. The end pictures
 * need no further calls, because activating one starts its jingle and, for a win, its sparkles
 * through PlayEffectsOnShow. The objects belong to the scene, so the pointers are good only while
 * the canvas exists.
 */
#include "minigames/common/minigame_kit.h"

#include "platform/anim/animator.h"
#include "platform/app/application.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_emitter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "presentation/image_animator.h"
#include "presentation/palette.h"
#include "presentation/ui_kit.h"

namespace game {

namespace {

using engine::Vec2;

constexpr int MINIGAME_CANVAS_ORDER = 10;  // over the menu, which is hidden while a game runs
// Centres are canvas pixels with y up. The card spans 460 to 940 in height and the timer's sun
// reaches down to 1010 - 55 = 955, so the two stay apart; moving or enlarging either needs this
// sum again.
constexpr Vec2 HELP_CENTRE{960, 700};
constexpr Vec2 HELP_SIZE{720, 480};
constexpr float GESTURE_SIZE = 260;
constexpr float GESTURE_FRAME_SECONDS = 0.4f;
constexpr Vec2 TIMER_CENTRE{960, 1010};
constexpr Vec2 TIMER_SIZE{900, 72};
constexpr float TIMER_ICON_SIZE = 110;
constexpr float BADGE_SIZE = 520;
constexpr Vec2 BADGE_CENTRE{960, 560};
constexpr float LOSE_BADGE_DRIFT = 40;  // the lose badge settles down from a little higher

engine::SpriteLibrary& Sprites(engine::SceneObject& o) { return o.App().GetGraphics().Sprites(); }

// Returns the card's group, the handle through which the whole card can be faded or hidden as one.
engine::UiGroup& BuildHelp(engine::SceneObject& canvas, const HelpCard& card) {
    engine::SpriteLibrary& sprites = Sprites(canvas);
    engine::SceneObject& help = ui::At(canvas, "Help", HELP_CENTRE, HELP_SIZE);
    // Purely a picture: the first press anywhere hides it and that press still reaches the game.
    engine::UiGroup& group = ui::AddGroup(help, 1, false);
    ui::AddImage(help, sprites.Get("minigame/help_panel")).raycastTarget = false;

    // Hung from the card's top edge: the centre lies 130 + 30 = 160 px below it, which leaves a 30
    // px margin above the picture.
    engine::SceneObject& gesture = ui::Element(help, "Gesture", {0.5f, 1}, {0, -GESTURE_SIZE * 0.5f - 30},
                                               {GESTURE_SIZE, GESTURE_SIZE});
    const std::vector<engine::Sprite> frames = sprites.Sequence(card.gesture);
    // A gesture name without frames gives a blank picture instead of reading past an empty list.
    engine::Image& image = ui::AddImage(gesture, frames.empty() ? engine::Sprite() : frames[0]);
    image.raycastTarget = false;
    auto& animator = gesture.AddComponent<ImageAnimator>();
    animator.sprites = frames;
    animator.img = engine::Ref<engine::Image>(&image);
    // Starts on the frame the image already shows, so a gesture is seen from its beginning.
    animator.startWithRandom = false;
    animator.secondsForOneSprite = GESTURE_FRAME_SECONDS;

    engine::SceneObject& verb = ui::Element(help, "Verb", {0.5f, 0}, {0, 150}, {640, 100});
    ui::AddText(verb, card.verb, 84, palette::BERRY);
    engine::SceneObject& line = ui::Element(help, "Line", {0.5f, 0}, {0, 70}, {640, 60});
    ui::AddText(line, card.line, 38, palette::INK);
    return group;
}

// The slider is used purely as a gauge: it sizes the fill and moves the sun from one value, so a
// game only has to set that value.
engine::Slider& BuildTimer(engine::SceneObject& canvas) {
    engine::SpriteLibrary& sprites = Sprites(canvas);
    engine::SceneObject& bar = ui::At(canvas, "Timer", TIMER_CENTRE, TIMER_SIZE);
    ui::AddImage(bar, sprites.Get("minigame/timer_back")).raycastTarget = false;
    engine::SceneObject& fill = bar.CreateChild("Fill");
    auto& fillRect = fill.AddComponent<engine::RectTransform>();
    // Anchors on opposite corners with no extra size make the fill exactly as large as the bar.
    fillRect.anchorMin = {0, 0};
    fillRect.anchorMax = {1, 1};
    fillRect.sizeDelta = {0, 0};
    ui::AddImage(fill, sprites.Get("minigame/timer_fill")).raycastTarget = false;
    // The sun rides on the end of the bar as it drains.
    engine::SceneObject& sun = bar.CreateChild("Sun");
    auto& sunRect = sun.AddComponent<engine::RectTransform>();
    sunRect.anchorMin = sunRect.anchorMax = {1, 0.5f};
    sunRect.sizeDelta = {TIMER_ICON_SIZE, TIMER_ICON_SIZE};
    ui::AddImage(sun, sprites.Get("minigame/timer_icon")).raycastTarget = false;
    auto& slider = bar.AddComponent<engine::Slider>();
    // The player must not be able to drag the time.
    slider.interactable = false;
    slider.fillRect = engine::Ref<engine::RectTransform>(&fillRect);
    slider.handleRect = engine::Ref<engine::RectTransform>(&sunRect);
    // Starts full, and without notifying, so that building the bar does not count as a change of
    // value.
    slider.SetValueWithoutNotify(1);
    return slider;
}

/// An end picture: a centrepiece that pops in, sparkles and a jingle, all started when shown.
engine::SceneObject& BuildEndPicture(engine::SceneObject& canvas, const char* name, const char* sprite,
                                     const char* clip, bool win) {
    engine::Application& app = canvas.App();
    engine::SceneObject& picture = ui::Fill(canvas, name);
    // A faint full-canvas tint at 18% opacity leaves the play field visible behind the badge; it
    // has no sprite, just the colour.
    ui::AddImage(ui::Fill(picture, "Shade"), {}, (win ? palette::SUN : palette::LILAC).WithAlpha(0.18f)).raycastTarget = false;
    engine::SceneObject& badge = ui::At(picture, "Badge", BADGE_CENTRE, {BADGE_SIZE, BADGE_SIZE});
    ui::AddImage(badge, Sprites(canvas).Get(sprite)).raycastTarget = false;

    auto& animator = picture.AddComponent<engine::Animator>();
    // The length equals the last key time of both variants below, so a change to one needs the
    // other. The win badge grows from 104 px to about 582 px at 0.35 s, then settles at 520; the
    // lose badge eases from 468 px to 520 while sinking from y 600 to 560.
    auto show = engine::AnimationClip::OneShot(0.6f);
    if (win)
        show.UniformScale("Badge", {{0, 0.2f}, {0.35f, 1.12f, engine::Ease::OutBack}, {0.6f, 1}});
    else
        // A UI element's local position is its anchored position, so the keys are absolute.
        show.UniformScale("Badge", {{0, 0.9f}, {0.6f, 1, engine::Ease::OutCubic}})
            .Position("Badge", {{0, {BADGE_CENTRE.x, BADGE_CENTRE.y + LOSE_BADGE_DRIFT}},
                                {0.6f, BADGE_CENTRE, engine::Ease::OutCubic}});
    animator.AddState("Show", std::move(show));

    auto& sound = picture.AddComponent<engine::AudioSource>();
    sound.clip = app.Clips().Get(clip);
    sound.output = engine::MixerGroup::Sound;
    // Showing the picture is what plays the jingle, so no caller has to start it.
    sound.playOnEnable = true;

    if (win) {
        // Sparkles in the world, over the play field, around the badge.
        engine::ParticleEmitter& sparkles = AddSparkles(picture, "Sparkles", {0, 0.5f, 0}, palette::SUN);
        // These replace the smaller defaults set in AddSparkles; the higher sorting order lifts
        // this burst above ordinary sparkles.
        sparkles.burst = 40;
        sparkles.rate = 12;
        sparkles.radius = 2.2f;
        sparkles.sortingOrder = 100;
        picture.AddComponent<PlayEffectsOnShow>().emitter = engine::Ref<engine::ParticleEmitter>(&sparkles);
    }
    // Has to stay hidden until the outcome is known, since activation sets off the sound and the
    // effects.
    picture.SetActive(false);
    return picture;
}

}  // namespace

// Creates an emitter with modest defaults and returns it so that the caller can adjust them. The
// position is in world space, not relative to the parent, and nothing here calls Play.
engine::ParticleEmitter& AddSparkles(engine::SceneObject& parent, const std::string& name, engine::Vec3 position,
                                     engine::Color tint) {
    engine::SceneObject& o = parent.CreateChild(name);
    o.GetTransform().SetPosition(position);
    auto& emitter = o.AddComponent<engine::ParticleEmitter>();
    emitter.sprite = Sprites(parent).Get("minigame/sparkle");
    emitter.startColor = tint;
    // The same colour at zero alpha, so a sparkle fades out without shifting its hue.
    emitter.endColor = tint.WithAlpha(0);
    emitter.burst = 16;
    emitter.speed = {2.0f, 4.0f};
    emitter.lifetime = {0.5f, 0.9f};
    emitter.startSize = 0.45f;
    emitter.endSize = 0.15f;
    emitter.sortingOrder = 50;
    return emitter;
}

// Runs whenever the object becomes active, which ties the emitter to the picture being shown; with
// no emitter assigned it does nothing.
void PlayEffectsOnShow::OnEnable() {
    if (engine::ParticleEmitter* e = emitter.Get()) e->Play();
}

// Without a timer, the timer member is left as MinigameCanvas initialises it, so code that drives
// the bar has to know which kind of canvas it asked for.
MinigameCanvas BuildMinigameCanvas(engine::SceneObject& root, const HelpCard& help, bool withTimer) {
    MinigameCanvas c;
    engine::SceneObject& canvas = root.CreateChild("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>().sortingOrder = MINIGAME_CANVAS_ORDER;
    c.canvas = &canvas;
    if (withTimer) c.timer = &BuildTimer(canvas);
    c.help = &BuildHelp(canvas, help);
    engine::SceneObject& debug = ui::Element(canvas, "DebugText", {0, 0}, {400, 30}, {780, 40});
    c.debugText = &ui::AddText(debug, "", 24, palette::INK, engine::TextAlign::Left);
    c.debugText->SetEnabled(false);  // filled for testers, never shown to players
    // Both outcomes are built in advance and differ in object name, badge, jingle and the win
    // flag, which selects tint, animation and sparkles.
    c.winPicture = &BuildEndPicture(canvas, "WinAnimation", "minigame/win_badge", "WinJingle", true);
    c.losePicture = &BuildEndPicture(canvas, "LoseAnimation", "minigame/lose_cloud", "LoseJingle", false);
    return c;
}

}  // namespace game
