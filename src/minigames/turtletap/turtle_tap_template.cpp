#include "minigames/turtletap/turtle_tap_template.h"

#include <string>

#include "flow/minigame_screen.h"
#include "minigames/turtletap/turtle_minigame_difficulty.h"
#include "minigames/turtletap/turtle_tap_row.h"
#include "minigames/turtletap/turtle_tap_shadow.h"
#include "minigames/turtletap/turtle_tupper_minigame.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/input/pointer_events.h"
#include "platform/physics/collider.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/focusable.h"
#include "presentation/sprite_kit.h"
#include "presentation/sprite_renderer_animator2.h"

namespace game {

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// World layout (units; the screen is 17.78 x 10, y up, origin in the middle). Every turtle rests
// inside the safe area: its picture clear of the side edges, its shadow above the bottom tenth (where
// small hands rest) and its top below the band of the countdown, the counter and the corner
// buttons. The spawn points sit inside it, a touch circle apart, leaving the middle top free for
// the help card and gaps for the turtles to land in.
constexpr Vec2 SPAWN_POINTS[TurtleMinigameDifficulty::SPAWN_POINTS] = {
    {-6.9f, 1.9f}, {-6.9f, -0.5f}, {-6.9f, -2.7f}, {-4.6f, 0.7f}, {-4.6f, -1.6f}, {-2.2f, -2.6f},
    {2.2f, -2.6f}, {4.6f, 0.7f},   {4.6f, -1.6f},  {6.9f, 1.9f},  {6.9f, -0.5f},  {6.9f, -2.7f}};
constexpr float SCREEN_HALF_WIDTH = engine::Viewport::REFERENCE_WIDTH / 2 / engine::Viewport::PIXELS_PER_UNIT;
constexpr float BOTTOM_TENTH_TOP = -4;
constexpr float TOP_BAND_BOTTOM = 3.3f;  // the counter's lower row
constexpr float EDGE_MARGIN = 0.3f;
constexpr float TURTLE_SIZE = 2.1f;
constexpr float TURTLE_TOUCH_RADIUS = 0.95f;  // the whole turtle and a little more, for small fingers
// Fractions of the 256-unit turtle art: the shadow's box centre sits this far below the turtle's.
constexpr float SHADOW_DROP = 84.f / 256.f;
constexpr Vec2 SHADOW_SIZE{TURTLE_SIZE, TURTLE_SIZE * 0.5f};
constexpr float SAFE_LEFT = -SCREEN_HALF_WIDTH + EDGE_MARGIN + TURTLE_SIZE / 2;
constexpr float SAFE_BOTTOM = BOTTOM_TENTH_TOP + SHADOW_DROP * TURTLE_SIZE + SHADOW_SIZE.y / 2;
constexpr float SAFE_TOP = TOP_BAND_BOTTOM - TURTLE_SIZE / 2;
constexpr float TURTLE_FRAME_SECONDS = 0.5f;
constexpr int SHADOW_ORDER = -1;  // under every turtle, resting or hopping
// The counter: two rows in the top left corner, where the panda keeps its hearts.
constexpr Vec2 FIRST_COUNTER{-8.25f, 4.35f};
constexpr float COUNTER_SPACING = 0.72f;
constexpr int COUNTERS_PER_ROW = 6;
constexpr float COUNTER_SIZE = 0.66f;
constexpr int COUNTER_ORDER = 5;

engine::Template TurtleTemplate() {
    return {"Turtle", [](SceneObject& root) {
                engine::Application& app = root.App();
                auto& animator = root.AddComponent<SpriteRendererAnimator2>();
                animator.sprites0 = Frames(app, "turtletap/turtle_0");
                animator.sprites1 = Frames(app, "turtletap/turtle_1");
                animator.secondsForOneSprite = TURTLE_FRAME_SECONDS;
                engine::SpriteView& view = AddView(root, animator.sprites0.front(), {TURTLE_SIZE, TURTLE_SIZE}, 0);
                animator.sr = engine::Ref<engine::SpriteView>(&view);
                root.AddComponent<engine::CircleCollider>().radius = TURTLE_TOUCH_RADIUS;
                root.AddComponent<engine::PointerEvents>();  // the minigame binds each copy's press
                root.AddComponent<engine::Focusable>();
            }};
}

engine::Template ShadowTemplate() {
    return {"Shadow", [](SceneObject& root) {
                engine::Application& app = root.App();
                SceneObject& picture = root.CreateChild("Sprite");
                picture.GetTransform().SetLocalPosition({0, -SHADOW_DROP * TURTLE_SIZE, 0});
                auto& animator = root.AddComponent<SpriteRendererAnimator2>();
                animator.sprites0 = Frames(app, "turtletap/shadow_0");
                animator.sprites1 = Frames(app, "turtletap/shadow_1");
                animator.secondsForOneSprite = TURTLE_FRAME_SECONDS;
                engine::SpriteView& view = AddView(picture, animator.sprites0.front(), SHADOW_SIZE, SHADOW_ORDER);
                animator.sr = engine::Ref<engine::SpriteView>(&view);
                root.AddComponent<TurtleTapShadow>().picture = engine::Ref<engine::SpriteView>(&view);
            }};
}

void BuildCounter(SceneObject& root, TurtleTupperMinigame& game) {
    engine::Application& app = root.App();
    game.counterAsleep = Sprites(app).Get("turtletap/counter_asleep");
    game.counterAwake = Sprites(app).Get("turtletap/counter_awake");
    SceneObject& counter = root.CreateChild("Counter");
    for (int i = 0; i < TurtleMinigameDifficulty::SPAWN_POINTS; ++i) {
        SceneObject& icon = counter.CreateChild("Icon" + std::to_string(i));
        icon.GetTransform().SetLocalPosition(
            {FIRST_COUNTER.x + COUNTER_SPACING * static_cast<float>(i % COUNTERS_PER_ROW),
             FIRST_COUNTER.y - COUNTER_SPACING * static_cast<float>(i / COUNTERS_PER_ROW), 0});
        game.counterIcons.emplace_back(&AddView(icon, game.counterAsleep, {COUNTER_SIZE, COUNTER_SIZE}, COUNTER_ORDER));
    }
}

}  // namespace

BaseBaseMinigame& BuildTurtleTapMinigame(SceneObject& root) {
    engine::Application& app = root.App();
    auto& game = root.AddComponent<TurtleTupperMinigame>();
    game.turtleTemplate = TurtleTemplate();
    game.shadowTemplate = ShadowTemplate();
    game.hopClip = app.Clips().Get("TurtleHop");
    game.wakeClip = app.Clips().Get("TurtleWake");
    AddBackground(root, "turtletap/background");

    game.safeArea = {SAFE_LEFT, SAFE_BOTTOM, -2 * SAFE_LEFT, SAFE_TOP - SAFE_BOTTOM};
    game.turtleSpacing = 2 * TURTLE_TOUCH_RADIUS;
    SceneObject& field = root.CreateChild("Minigame");
    game.minigame = engine::Ref<SceneObject>(field);
    SceneObject& points = field.CreateChild("SpawnPoints");
    for (size_t i = 0; i < std::size(SPAWN_POINTS); ++i) {
        SceneObject& point = points.CreateChild("Point" + std::to_string(i));
        point.GetTransform().SetLocalPosition(Vec3(SPAWN_POINTS[i]));
        game.turtleSpawnPosRandom.emplace_back(point);
    }
    BuildCounter(field, game);
    game.screen = BuildMinigameScreen(root, TurtleTapHelpCard(), true,
                                      EndAnimal{"turtletap/turtle_happy_0", "turtletap/turtle_sleepy_0"});
    return game;
}

}  // namespace game
