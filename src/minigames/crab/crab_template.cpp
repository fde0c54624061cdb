#include "minigames/crab/crab_template.h"

#include <string>
#include <vector>

#include "flow/minigame_screen.h"
#include "flow/press_button.h"
#include "minigames/crab/crab_minigame.h"
#include "minigames/crab/crab_obstacle.h"
#include "minigames/crab/crab_row.h"
#include "platform/anim/animator.h"
#include "platform/app/application.h"
#include "platform/core/bind_ref.h"
#include "platform/core/scene_object.h"
#include "platform/locale/text_marker.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/focusable.h"
#include "platform/ui/text.h"
#include "presentation/palette.h"
#include "presentation/sprite_kit.h"
#include "presentation/ui_kit.h"

namespace game {

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// World layout (units; the screen is 17.78 x 10, y up, origin in the middle). The lanes sit a
// little closer than the usual 3.5 so the top lane's crab stays clear of the countdown bar.
constexpr float LINE_HEIGHT = 3.0f;
constexpr float CRAB_SIZE = 2.1f;
constexpr float CRAB_HIT_RADIUS = 50.f / 256.f * CRAB_SIZE;  // the shell only: a claw brushing past is forgiven
constexpr float OBSTACLE_SIZE = 1.9f;
constexpr float OBSTACLE_RADIUS = 76.f / 256.f * OBSTACLE_SIZE;  // a little inside the pictures
constexpr float SPAWN_X = 10.5f;                                 // just off the right edge
constexpr float KILL_ZONE_X = -11.5f;                            // just off the left edge
constexpr Vec2 KILL_ZONE_SIZE{2, 14};
constexpr float CRAB_FRAME_SECONDS = 0.15f;
constexpr float END_FRAME_SECONDS = 0.4f;
constexpr int LANES_ORDER = -90;
constexpr int OBSTACLE_ORDER = 5;
constexpr int CRAB_ORDER = 10;
// The canvas (reference pixels from the bottom-left). The buttons stand at the left edge, where
// the obstacles have already passed the crab; the help card takes the right half while no
// obstacle comes yet.
constexpr float BUTTON_SIZE = 230;
constexpr Vec2 UP_BUTTON_CENTRE{170, 680};
constexpr Vec2 DOWN_BUTTON_CENTRE{170, 400};
constexpr Vec2 HELP_CENTRE{1430, 560};
constexpr float HELP_SCALE = 0.75f;
constexpr Vec2 RESULT_TEXT_CENTRE{960, 790};
// The end picture's crab, large in the middle under its word, as every minigame shows its animal.
constexpr Vec2 END_CRAB_CENTRE{960, 440};
constexpr float END_CRAB_SIZE = 560;
// Tall enough for the descender of "Hooray!" at its full size.
constexpr Vec2 RESULT_TEXT_SIZE{700, 140};
constexpr float RESULT_FONT_SIZE = 96;

/// A state that loops `frames` on the crab's picture.
engine::AnimationClip FramesClip(const std::vector<engine::Sprite>& frames, float secondsEach) {
    // The length counts a full hold for the last frame too: four frames of 0.15 s have keys at 0,
    // 0.15, 0.3 and 0.45 and loop at 0.6 s.
    auto clip = engine::AnimationClip::Looping(secondsEach * static_cast<float>(frames.size()));
    std::vector<engine::StepKey<engine::Sprite>> keys;
    for (size_t i = 0; i < frames.size(); ++i) keys.push_back({secondsEach * static_cast<float>(i), frames[i]});
    clip.SpriteViewSprite("", std::move(keys));
    return clip;
}

void BuildCrab(SceneObject& field, CrabMinigame& game) {
    engine::Application& app = field.App();
    SceneObject& crab = field.CreateChild("Crab");
    const std::vector<engine::Sprite> idle = Frames(app, "crab/crab_idle_0");
    // Taking the front needs at least one idle frame to exist.
    AddView(crab, idle.front(), {CRAB_SIZE, CRAB_SIZE}, CRAB_ORDER);
    auto& animator = crab.AddComponent<engine::Animator>();
    animator.AddState("Idle", FramesClip(idle, CRAB_FRAME_SECONDS));
    animator.AddState("Won", FramesClip(Frames(app, "crab/crab_won_0"), END_FRAME_SECONDS));
    animator.AddState("Lose", FramesClip(Frames(app, "crab/crab_lost_0"), END_FRAME_SECONDS));
    // The parameter names have to match the ones the game passes to SetCrabParameter.
    animator.AddAnyStateTransition("Won", {.parameter = "Won"});
    animator.AddAnyStateTransition("Lose", {.parameter = "Lose"});
    // Obstacles know the crab by its collider object's name.
    SceneObject& body = crab.CreateChild(Obstacle::CRAB_NAME);
    body.AddComponent<engine::CircleCollider>().radius = CRAB_HIT_RADIUS;
    game.Crab = engine::Ref<SceneObject>(crab);
    game.crabAnimator = engine::Ref<engine::Animator>(&animator);
}

engine::Template ObstacleTemplate() {
    return {"Obstacle", [](SceneObject& root) {
                // The sprite stays empty here; SpawnObstacle gives each copy its picture.
                AddView(root, engine::Sprite(), {OBSTACLE_SIZE, OBSTACLE_SIZE}, OBSTACLE_ORDER);
                auto& body = root.AddComponent<engine::PhysicsBody>();
                // Without gravity and with rotation fixed, the obstacle keeps to its lane and its
                // picture stays upright.
                body.gravityScale = 0;
                body.fixedRotation = true;
                auto& touch = root.AddComponent<engine::CircleCollider>();
                touch.radius = OBSTACLE_RADIUS;
                // A trigger reports the touch to Obstacle::OnTriggerEnter without pushing the
                // crab.
                touch.isTrigger = true;
                root.AddComponent<Obstacle>();
            }};
}

void BuildLanes(SceneObject& field, CrabMinigame& game) {
    engine::Application& app = field.App();
    SceneObject& lines = field.CreateChild("BlackLines");
    AddView(lines, Sprites(app).Get("crab/lanes"), WORLD_SIZE, LANES_ORDER);
    game.BlackLines = engine::Ref<SceneObject>(lines);
    for (int lane = CrabMinigame::LOWEST_LINE; lane <= CrabMinigame::HIGHEST_LINE; ++lane) {
        // Lanes -1, 0 and 1 become Spawner0, Spawner1 and Spawner2, at heights -3, 0 and 3.
        SceneObject& point = field.CreateChild("Spawner" + std::to_string(lane - CrabMinigame::LOWEST_LINE));
        point.GetTransform().SetLocalPosition({SPAWN_X, LINE_HEIGHT * static_cast<float>(lane), 0});
        game.spawners.emplace_back(point);
    }
    SceneObject& die = field.CreateChild(Obstacle::KILL_ZONE_NAME);
    die.GetTransform().SetLocalPosition({KILL_ZONE_X, 0, 0});
    auto& zone = die.AddComponent<engine::BoxCollider>();
    zone.size = KILL_ZONE_SIZE;
    zone.isTrigger = true;
    for (int i = 0; i < 4; ++i) game.AllSprites.push_back(Sprites(app).Get("crab/obstacle_" + std::to_string(i)));
}

engine::Text& BuildResultText(SceneObject& canvas, const char* name, const char* text, engine::Color colour) {
    SceneObject& o = ui::At(canvas, name, RESULT_TEXT_CENTRE, RESULT_TEXT_SIZE);
    engine::Text& field = ui::AddText(o, text, RESULT_FONT_SIZE, colour);
    field.color.a = 0;  // faded in at the end
    return field;
}

/// The buttons go under the end pictures' shade, the end words over it.
void BuildControls(SceneObject& controls, SceneObject& canvas, CrabMinigame& game) {
    const engine::Ref<CrabMinigame> ref(&game);
    BuildPressButton(controls, "UpButton", UP_BUTTON_CENTRE, BUTTON_SIZE, "crab/button_up", "crab/button_up_pressed",
                     engine::BindRef(ref, &CrabMinigame::GoUp))
        .AddComponent<engine::KeyShortcut>()
        .key = engine::Key::Up;
    BuildPressButton(controls, "DownButton", DOWN_BUTTON_CENTRE, BUTTON_SIZE, "crab/button_down",
                     "crab/button_down_pressed", engine::BindRef(ref, &CrabMinigame::GoDown))
        .AddComponent<engine::KeyShortcut>()
        .key = engine::Key::Down;
    // TRANSLATORS: the big word over the crab when a child wins its run, and when a rock catches it
    // (gentle: the child simply tries again).
    game.winText = engine::Ref<engine::Text>(&BuildResultText(canvas, "WinText", N_("Hooray!"), palette::LEAF));
    game.LoseText = engine::Ref<engine::Text>(&BuildResultText(canvas, "LoseText", N_("Oops!"), palette::LILAC));
}

}  // namespace

BaseBaseMinigame& BuildCrabMinigame(SceneObject& root) {
    engine::Application& app = root.App();
    root.SetTag(CrabMinigame::TAG);
    auto& game = root.AddComponent<CrabMinigame>();
    game.lineHeight = LINE_HEIGHT;
    game.Obstacle = ObstacleTemplate();
    game.winClip = app.Clips().Get("CrabFanfare");
    game.moveClip = app.Clips().Get("CrabMove");
    game.hitClip = app.Clips().Get("CrabHit");
    AddBackground(root, "crab/background");
    SceneObject& field = root.CreateChild("Minigame");
    BuildLanes(field, game);
    BuildCrab(field, game);
    game.screen = BuildMinigameScreen(root, CrabHelpCard(), true,
                                      EndAnimal{.win = "crab/crab_won_0",
                                                .lose = "crab/crab_lost_0",
                                                .at = END_CRAB_CENTRE,
                                                .size = END_CRAB_SIZE,
                                                .badgeAbove = false,
                                                .winJingle = ""});
    game.screen.PlaceHelp(HELP_CENTRE, HELP_SCALE);
    BuildControls(*game.screen.controls, *game.screen.canvas, game);
    return game;
}

}  // namespace game
