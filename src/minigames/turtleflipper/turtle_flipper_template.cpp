#include "minigames/turtleflipper/turtle_flipper_template.h"

#include <string>

#include "flow/minigame_screen.h"
#include "minigames/turtleflipper/turtle_actions.h"
#include "minigames/turtleflipper/turtle_flipper.h"
#include "minigames/turtleflipper/turtle_flipper_row.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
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
using engine::Viewport;

// The pond picture's calm spots: the arrow turns in the middle, the platforms float below.
constexpr Vec3 ARROW_AT = ArtToWorld(960, 420);
constexpr float ARROW_SIZE = 3.8f;
struct Place {
    float x, y;  // platform centre, picture pixels
    bool flipX;  // the turtle faces left
};
constexpr Place PLATFORMS[] = {{480, 880, false}, {960, 900, true}, {1440, 880, false}};
constexpr Vec2 PLATFORM_SIZE{384 / Viewport::PIXELS_PER_UNIT, 160 / Viewport::PIXELS_PER_UNIT};
constexpr float PLATFORM_TOP =
    (80.f - 60.f) / Viewport::PIXELS_PER_UNIT;  // the top surface above the platform's centre
// The turtle art (256 box): rotates about its shell's centre; its feet rest this far below it.
constexpr float TURTLE_SIZE = 2.0f;
constexpr float FEET_BELOW_CENTRE = (236.f - 128.f) / 256.f * TURTLE_SIZE;
constexpr float TURTLE_RADIUS = 0.9f;  // also what a finger taps
// A turtle jumps this high above where it rests before it turns and falls.
constexpr float JUMP_HEIGHT = 2.2f;
constexpr Vec2 LANDING_ZONE{3.0f, 0.3f};
// A resting turtle reaches into its landing zone by this much: the zone hears of a falling turtle
// about two physics steps after it arrives, so the turtle settles where it started.
constexpr float LANDING_OVERLAP = 0.05f + 2 * 0.02f * TurtleActions::FALL_SPEED;
constexpr float TURTLE_FRAME_SECONDS = 0.45f;
constexpr int DIAL_ORDER = 1;
constexpr int ARROW_ORDER = 2;
constexpr int PLATFORM_ORDER = 3;
constexpr int TURTLE_ORDER = 10;
// The help card stands in the top left, clear of the arrow it teaches about.
constexpr Vec2 HELP_CENTRE{380, 800};
constexpr float HELP_SCALE = 0.7f;

void BuildArrow(SceneObject& field, TurtleFlipper& game) {
    engine::Application& app = field.App();
    SceneObject& dial = field.CreateChild("Dial");
    dial.GetTransform().SetLocalPosition(ARROW_AT);
    AddView(dial, Sprites(app).Get("flipper/arrow_dial"), {ARROW_SIZE, ARROW_SIZE}, DIAL_ORDER);
    SceneObject& arrow = field.CreateChild("Arrow");
    arrow.GetTransform().SetLocalPosition(ARROW_AT);
    AddView(arrow, Sprites(app).Get("flipper/arrow"), {ARROW_SIZE, ARROW_SIZE}, ARROW_ORDER);
    // An empty mark at the arrow's point: a tester reads where the arrow points from its place.
    arrow.CreateChild("Tip").GetTransform().SetLocalPosition({0, ARROW_SIZE * 0.45f, 0});
    game.Arrow = engine::Ref<SceneObject>(arrow);
}

/// A platform with its turtle on it and the zone the turtle lands back in.
void BuildTurtle(SceneObject& field, TurtleFlipper& game, size_t index) {
    engine::Application& app = field.App();
    const Place& place = PLATFORMS[index];
    const Vec3 platformAt = ArtToWorld(place.x, place.y);
    SceneObject& platform = field.CreateChild("Platform" + std::to_string(index));
    platform.GetTransform().SetLocalPosition(platformAt);
    AddView(platform, Sprites(app).Get("flipper/platform"), PLATFORM_SIZE, PLATFORM_ORDER);
    const float restY = platformAt.y + PLATFORM_TOP + FEET_BELOW_CENTRE;

    SceneObject& landing = platform.CreateChild(TurtleActions::MIN_HEIGHT);
    landing.GetTransform().SetPosition({platformAt.x, restY - TURTLE_RADIUS + LANDING_OVERLAP - LANDING_ZONE.y / 2, 0});
    auto& zone = landing.AddComponent<engine::BoxCollider>();
    zone.size = LANDING_ZONE;
    zone.isTrigger = true;

    SceneObject& turtle = field.CreateChild("Turtle" + std::to_string(index));
    turtle.SetTag(TurtleActions::TAG);
    turtle.GetTransform().SetLocalPosition({platformAt.x, restY, 0});
    auto& frames = turtle.AddComponent<SpriteRendererAnimator2>();
    frames.sprites0 = Frames(app, "flipper/turtle_0");
    frames.sprites1 = Frames(app, "flipper/turtle_1");
    frames.secondsForOneSprite = TURTLE_FRAME_SECONDS;
    engine::SpriteView& view = AddView(turtle, frames.sprites0.front(), {TURTLE_SIZE, TURTLE_SIZE}, TURTLE_ORDER);
    view.flipX = place.flipX;
    frames.sr = engine::Ref<engine::SpriteView>(&view);
    // Moved by its own steps; the body lets the zones feel it.
    auto& body = turtle.AddComponent<engine::PhysicsBody>();
    body.gravityScale = 0;
    body.fixedRotation = true;
    auto& touch = turtle.AddComponent<engine::CircleCollider>();
    touch.radius = TURTLE_RADIUS;
    touch.isTrigger = true;
    turtle.AddComponent<engine::Focusable>();
    auto& actions = turtle.AddComponent<TurtleActions>();
    actions.angle = engine::Ref<TurtleFlipper>(&game);
    actions.sr = engine::Ref<engine::SpriteView>(&view);
    actions.sranim = engine::Ref<SpriteRendererAnimator2>(&frames);
    actions.jumpClip = app.Clips().Get("FlipperJump");
    actions.standClip = app.Clips().Get("FlipperStand");
    actions.wobbleClip = app.Clips().Get("FlipperWobble");
    game.taList.emplace_back(&actions);
}

void BuildJumpTop(SceneObject& field, float topY) {
    SceneObject& top = field.CreateChild(TurtleActions::MAX_HEIGHT);
    top.GetTransform().SetLocalPosition({0, topY + TURTLE_RADIUS + LANDING_ZONE.y / 2, 0});
    auto& zone = top.AddComponent<engine::BoxCollider>();
    zone.size = {WORLD_SIZE.x, LANDING_ZONE.y};
    zone.isTrigger = true;
}

}  // namespace

BaseBaseMinigame& BuildTurtleFlipperMinigame(SceneObject& root) {
    auto& game = root.AddComponent<TurtleFlipper>();
    AddBackground(root, "flipper/background");
    SceneObject& field = root.CreateChild("Minigame");
    BuildArrow(field, game);
    // Every turtle turns at one height, a jump above the lowest resting one.
    const float lowestRest = ArtToWorld(0, 900).y + PLATFORM_TOP + FEET_BELOW_CENTRE;
    const float jumpTop = lowestRest + JUMP_HEIGHT;
    for (size_t i = 0; i < std::size(PLATFORMS); ++i) BuildTurtle(field, game, i);
    BuildJumpTop(field, jumpTop);
    game.screen = BuildMinigameScreen(root, TurtleFlipperHelpCard(), true,
                                      EndAnimal{.win = "",
                                                .lose = "",
                                                .at = WorldToCanvas(0, ARROW_AT.y),
                                                .size = 400,
                                                .badgeAbove = false,
                                                .winJingle = "WinJingle"});
    game.screen.PlaceHelp(HELP_CENTRE, HELP_SCALE);
    return game;
}

}  // namespace game
