#include "minigames/egg/egg_hatch_template.h"

#include <string>
#include <vector>

#include "flow/minigame_screen.h"
#include "minigames/egg/egg_hatch_minigame.h"
#include "minigames/egg/egg_hatch_minigame_difficulty.h"
#include "minigames/egg/egg_hatch_row.h"
#include "minigames/egg/egg_rub_feedback.h"
#include "platform/app/application.h"
#include "platform/audio/audio_source.h"
#include "platform/core/bind_ref.h"
#include "platform/core/scene_object.h"
#include "platform/input/pointer_events.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/focusable.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/effects.h"
#include "presentation/image_animator.h"
#include "presentation/palette.h"
#include "presentation/sprite_kit.h"
#include "presentation/sprite_renderer_animator3.h"

namespace game {

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// World layout (units; the screen is 17.78 x 10, y up, origin in the middle; 108 reference px each).
constexpr float EGG_SIZE = 6;         // the square box of the egg art: the biggest thing on screen
constexpr float EGG_BASE_Y = -3.55f;  // the egg rests on the straw, clear of the bottom edge
// Fractions of the 512-unit egg art.
constexpr float BASE_BELOW_CENTRE = (416.f - 256.f) / 512.f;  // the base point every frame rests on
constexpr float SHELL_CENTRE_LIFT = (256.f - 250.f) / 512.f;  // the shell's centre above the box centre
constexpr float CRACK_LINE_LIFT = (256.f - 200.f) / 512.f;    // where the crack runs, above the box centre
constexpr Vec2 SHELL_SIZE{256.f / 512.f, 332.f / 512.f};
constexpr float TOUCH_MARGIN = 0.35f;  // a rub just off the shell still counts, for small fingers

constexpr float EGG_CENTRE_Y = EGG_BASE_Y + BASE_BELOW_CENTRE * EGG_SIZE;

// Draw order of the world pieces.
constexpr int NEST_ORDER = 1;
constexpr int EGG_ORDER = 2;
constexpr int CHIPS_ORDER = 55;
constexpr int RUB_SPARKLES_ORDER = 60;

constexpr float EGG_FRAME_SECONDS = 0.25f;  // a lively wobble, and the crack shows soon after it happens

// The egg's colour after a loss: a soft sleepy lavender, never a bruise.
constexpr engine::Color LOSE_COLOR{0.93f, 0.9f, 1.0f, 1};

// The end pictures show the chick and the sleepy egg exactly where the egg stands (its 512 box).
constexpr engine::Vec2 EGG_ON_SCREEN = WorldToCanvas(0, EGG_CENTRE_Y);
// The help card sits over the egg, clear of its top, so the whole shell to rub stays in view.
constexpr engine::Vec2 HELP_CENTRE{960, 790};
constexpr float HELP_SCALE = 0.7f;

/// The egg on its pivot: the pivot sits at the egg's base so rocking and squashing keep it on the
/// nest. Returns the egg object.
SceneObject& BuildEgg(SceneObject& field, EggHatchMinigame& game) {
    engine::Application& app = field.App();
    SceneObject& pivot = field.CreateChild("EggPivot");
    pivot.GetTransform().SetLocalPosition({0, EGG_BASE_Y, 0});

    SceneObject& egg = pivot.CreateChild("Egg");
    egg.GetTransform().SetLocalPosition({0, BASE_BELOW_CENTRE * EGG_SIZE, 0});
    std::vector<engine::Sprite> whole = Frames(app, "egg/egg_0");
    engine::SpriteView& view = AddView(egg, whole[0], {EGG_SIZE, EGG_SIZE}, EGG_ORDER);
    auto& animator = egg.AddComponent<SpriteRendererAnimator3>();
    animator.sprites0 = std::move(whole);
    // Each sequence switches to the next keeping the frame index.
    const std::string who = field.Parent() ? field.Parent()->Name() : field.Name();
    animator.sprites1 = SwitchableFrames(app, Frames(app, "egg/egg_1"), animator.sprites0, who, "sprites1");
    animator.sprites2 = SwitchableFrames(app, Frames(app, "egg/egg_2"), animator.sprites1, who, "sprites2");
    animator.secondsForOneSprite = EGG_FRAME_SECONDS;
    animator.sr = engine::Ref<engine::SpriteView>(&view);

    auto& area = egg.AddComponent<engine::BoxCollider>();
    area.size = {SHELL_SIZE.x * EGG_SIZE + TOUCH_MARGIN * 2, SHELL_SIZE.y * EGG_SIZE + TOUCH_MARGIN * 2};
    area.offset = {0, SHELL_CENTRE_LIFT * EGG_SIZE};

    auto& crack = egg.AddComponent<engine::AudioSource>();
    crack.clip = app.Clips().Get("EggCrack");
    crack.output = engine::MixerGroup::Sound;

    // Shell chips spring off the crack line.
    engine::ParticleEmitter& chips = AddSparkles(pivot, "ShellChips", {}, palette::WHITE);
    chips.Owner().GetTransform().SetLocalPosition({0, (BASE_BELOW_CENTRE + CRACK_LINE_LIFT) * EGG_SIZE, 0});
    chips.sprite = Sprites(app).Get("egg/shell_chip");
    chips.burst = 7;
    chips.duration = 0.05f;
    chips.speed = {2.5f, 4.5f};
    chips.direction = 90;
    chips.spread = 140;
    chips.gravity = {0, -9};
    chips.lifetime = {0.6f, 0.9f};
    chips.startSize = 0.6f;
    chips.endSize = 0.4f;
    chips.endColor = palette::WHITE.WithAlpha(0);
    chips.sortingOrder = CHIPS_ORDER;

    // Little stars under the finger while it rubs.
    engine::ParticleEmitter& sparkles = AddSparkles(field, "RubSparkles", {0, EGG_CENTRE_Y, 0}, palette::SUN);
    sparkles.burst = 2;
    sparkles.rate = 16;
    sparkles.speed = {0.5f, 1.3f};
    sparkles.gravity = {0, 0.8f};
    sparkles.lifetime = {0.35f, 0.6f};
    sparkles.startSize = 0.5f;
    sparkles.endSize = 0.08f;
    sparkles.sortingOrder = RUB_SPARKLES_ORDER;

    auto& feedback = pivot.AddComponent<EggRubFeedback>();
    feedback.game = engine::Ref<EggHatchMinigame>(&game);
    feedback.egg = engine::Ref<engine::SpriteView>(&view);
    feedback.crackedFrames = animator.sprites1;
    feedback.crackSound = engine::Ref<engine::AudioSource>(&crack);
    feedback.rubSparkles = engine::Ref<engine::ParticleEmitter>(&sparkles);
    feedback.chips = engine::Ref<engine::ParticleEmitter>(&chips);

    auto& events = egg.AddComponent<engine::PointerEvents>();
    const engine::Ref<EggHatchMinigame> ref(&game);
    events.onEnter = engine::BindRef(ref, &EggHatchMinigame::OnEnterPointer);
    events.onExit = engine::BindRef(ref, &EggHatchMinigame::OnExitPointer);
    events.onDrag = engine::BindRef(ref, &EggHatchMinigame::OnDragEgg);
    events.onDown = engine::BindRef(feedback, &EggRubFeedback::Squash);

    game.sranim = engine::Ref<SpriteRendererAnimator3>(&animator);
    game.sr = engine::Ref<engine::SpriteView>(&view);
    return egg;
}

/// The chick's hello as the win picture shows it hatched in the nest.
void AddHatchSound(SceneObject& picture) {
    auto& hatch = picture.AddComponent<engine::AudioSource>();
    hatch.clip = picture.App().Clips().Get("EggHatch");
    hatch.output = engine::MixerGroup::Sound;
    hatch.playOnEnable = true;
}

void BuildMinigame(SceneObject& root, EggHatchMinigame& game) {
    engine::Application& app = root.App();
    game.loseColor = LOSE_COLOR;

    AddBackground(root, "egg/background");
    // Outside the playing field: the nest stays for the chick when the egg goes.
    SceneObject& nest = root.CreateChild("Nest");
    nest.GetTransform().SetLocalPosition({0, EGG_CENTRE_Y, 0});
    AddView(nest, Sprites(app).Get("egg/nest"), {EGG_SIZE, EGG_SIZE}, NEST_ORDER);

    SceneObject& field = root.CreateChild("Minigame");
    game.minigame = engine::Ref<SceneObject>(field);
    BuildEgg(field, game);

    game.screen = BuildMinigameScreen(
        root, EggHatchHelpCard(), true,
        EndAnimal{"egg/chick_win_0", "egg/egg_sleepy_0", EGG_ON_SCREEN, EGG_SIZE * engine::Viewport::PIXELS_PER_UNIT});
    game.screen.PlaceHelp(HELP_CENTRE, HELP_SCALE);
    AddHatchSound(*game.screen.winAnimation);
}

}  // namespace

BaseBaseMinigame& BuildEggHatchMinigame(SceneObject& root) {
    auto& game = root.AddComponent<EggHatchMinigame>();
    root.AddComponent<engine::KeysTaken>();  // the arrows steer here, they do not move the focus
    BuildMinigame(root, game);
    return game;
}

}  // namespace game
