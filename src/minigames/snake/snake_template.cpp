#include "minigames/snake/snake_template.h"

#include "flow/minigame_screen.h"
#include "minigames/snake/snake_facing.h"
#include "minigames/snake/snake_minigame.h"
#include "minigames/snake/snake_mouse_controller.h"
#include "minigames/snake/snake_row.h"
#include "platform/app/application.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene_object.h"
#include "platform/input/pointer_events.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/focusable.h"
#include "presentation/effects.h"
#include "presentation/palette.h"
#include "presentation/screen_walls.h"
#include "presentation/sprite_kit.h"
#include "presentation/sprite_renderer_animator.h"
#include "services/audio_manager.h"

namespace game {

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// World layout (units; the screen is 17.78 x 10, y up, origin in the middle). The snake starts on
// the left, below the help card; its treat waits on the right.
constexpr Vec3 SNAKE_START{-5.6f, -1.6f, 0};
constexpr float SNAKE_SIZE = 3.4f;
constexpr float SNAKE_TOUCH_RADIUS = 1.35f;  // most of the coiled body, for small fingers
constexpr Vec3 TREAT_AT{5.8f, 0.4f, 0};
constexpr float TREAT_SIZE = 2.3f;
constexpr float TREAT_REACH_RADIUS = 0.8f;
constexpr float GLOW_SIZE = 4.2f;
constexpr float GLOW_PULSE_SECONDS = 1.4f;
constexpr float GLOW_PULSE_SCALE = 1.1f;
constexpr float GLOW_DIM_ALPHA = 0.6f;
// The body glides to a stop when let go, instead of sliding off for ever.
constexpr float SNAKE_DAMPING = 2.5f;
constexpr Vec2 GRAB_SQUASH{0.1f, 0.12f};
constexpr float GRAB_SQUASH_SECONDS = 0.3f;
constexpr float SLITHER_SECONDS = 0.2f;
constexpr float TREAT_WOBBLE_SECONDS = 0.5f;

constexpr int GLOW_ORDER = 1;
constexpr int TREAT_ORDER = 2;
constexpr int SNAKE_ORDER = 10;

/// The treat with its breathing glow and the sparkles and munch of the win.
void BuildTarget(SceneObject& field, SnakeMinigame& game) {
    engine::Application& app = field.App();
    SceneObject& target = field.CreateChild("Target");
    target.GetTransform().SetLocalPosition(TREAT_AT);
    SceneObject& glow = target.CreateChild("Glow");
    AddView(glow, Sprites(app).Get("snake/treat_glow"), {GLOW_SIZE, GLOW_SIZE}, GLOW_ORDER);
    AddPulse(glow, GLOW_PULSE_SECONDS, GLOW_PULSE_SCALE, GLOW_DIM_ALPHA);
    std::vector<engine::Sprite> frames = Frames(app, "snake/treat_0");
    engine::SpriteView& view = AddView(target, frames.front(), {TREAT_SIZE, TREAT_SIZE}, TREAT_ORDER);
    auto& wobble = target.AddComponent<SpriteRendererAnimator>();
    wobble.sprites = std::move(frames);
    wobble.sr = engine::Ref<engine::SpriteView>(&view);
    wobble.secondsForOneSprite = TREAT_WOBBLE_SECONDS;
    auto& reach = target.AddComponent<engine::CircleCollider>();
    reach.radius = TREAT_REACH_RADIUS;
    reach.isTrigger = true;

    auto& yum = target.AddComponent<engine::AudioSource>();
    yum.clip = app.Clips().Get("SnakeYum");
    yum.output = engine::MixerGroup::Sound;
    game.yumSound = engine::Ref<engine::AudioSource>(&yum);
    // Outside the field, so the burst still shows while the field goes.
    engine::ParticleEmitter& sparkles = AddSparkles(game.Owner(), "TreatSparkles", TREAT_AT, palette::SUN);
    sparkles.burst = 28;
    game.treatSparkles = engine::Ref<engine::ParticleEmitter>(&sparkles);
}

/// The snake's body: a physics body steered by its MouseController, squashing with a bloop when grabbed.
void BuildSnake(SceneObject& field, SnakeMinigame& game) {
    engine::Application& app = field.App();
    SceneObject& snake = field.CreateChild("Snake");
    snake.GetTransform().SetLocalPosition(SNAKE_START);
    auto& body = snake.AddComponent<engine::PhysicsBody>();
    body.gravityScale = 0;
    body.linearDamping = SNAKE_DAMPING;
    body.fixedRotation = true;
    snake.AddComponent<engine::CircleCollider>().radius = SNAKE_TOUCH_RADIUS;

    // The picture on a child, so its squash never resizes the body's collider.
    SceneObject& picture = snake.CreateChild("Sprite");
    std::vector<engine::Sprite> frames = Frames(app, "snake/snake_0");
    engine::SpriteView& view = AddView(picture, frames.front(), {SNAKE_SIZE, SNAKE_SIZE}, SNAKE_ORDER);
    auto& slither = picture.AddComponent<SpriteRendererAnimator>();
    slither.sprites = std::move(frames);
    slither.sr = engine::Ref<engine::SpriteView>(&view);
    slither.secondsForOneSprite = SLITHER_SECONDS;
    auto& facing = picture.AddComponent<SnakeFacing>();
    facing.body = engine::Ref<engine::PhysicsBody>(&body);
    facing.view = engine::Ref<engine::SpriteView>(&view);

    auto& controller = snake.AddComponent<MouseController>();
    controller.minigame = engine::Ref<SnakeMinigame>(&game);
    controller.rb = engine::Ref<engine::PhysicsBody>(&body);
    auto& grab = snake.AddComponent<engine::PointerEvents>();
    grab.onDown = [gameRef = engine::Ref<SnakeMinigame>(&game), pictureRef = engine::Ref<SceneObject>(picture),
                   clip = app.Clips().Get("SnakeGrab")](const engine::PointerEvent&) {
        const SnakeMinigame* g = gameRef.Get();
        SceneObject* p = pictureRef.Get();
        if (!g || g->IsDecided() || !p) return;
        Squash(*p, GRAB_SQUASH, GRAB_SQUASH_SECONDS);
        AudioManager::Instance().PlaySound(clip);
    };

    game.sr = engine::Ref<engine::SpriteView>(&view);
    game.srAnim = engine::Ref<SpriteRendererAnimator>(&slither);
    game.winSprite = Sprites(app).Get("snake/snake_win");
}

}  // namespace

BaseBaseMinigame& BuildSnakeMinigame(SceneObject& root) {
    auto& game = root.AddComponent<SnakeMinigame>();
    root.AddComponent<engine::KeysTaken>();  // the arrows steer here, they do not move the focus
    AddBackground(root, "snake/background");
    SceneObject& field = root.CreateChild("Minigame");
    game.minigame = engine::Ref<SceneObject>(field);
    AddScreenWalls(field, "Border");
    BuildTarget(field, game);
    BuildSnake(field, game);
    game.screen =
        BuildMinigameScreen(root, SnakeHelpCard(), true, EndAnimal{"snake/snake_happy_0", "snake/snake_sleepy_0"});
    return game;
}

}  // namespace game
