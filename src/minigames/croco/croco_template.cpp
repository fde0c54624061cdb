#include "minigames/croco/croco_template.h"

#include <string>

#include "flow/minigame_screen.h"
#include "minigames/croco/croco_brush.h"
#include "minigames/croco/croco_minigame.h"
#include "minigames/croco/croco_row.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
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

namespace game {

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using engine::Viewport;

// The spots sit on the teeth of the crocodile picture; the mouth's middle line runs between the
// two rows of teeth.
struct Spot {
    float x, y, radius;  // picture pixels
};
constexpr Spot SPOTS[] = {{564, 628, 38},  {717, 581, 42},  {877, 561, 42},  {1043, 561, 42},
                          {1203, 581, 42}, {1356, 628, 38}, {564, 792, 38},  {717, 839, 42},
                          {877, 859, 42},  {1043, 859, 42}, {1203, 839, 42}, {1356, 792, 38}};
constexpr float MOUTH_MIDDLE_Y = 710;      // picture pixels
constexpr float SPOT_TOUCH_SCALE = 1.15f;  // a brush just beside a spot still counts

// The toothbrush: its picture is drawn at this size before the brush's scale.
constexpr Vec2 BRUSH_PICTURE{8.6f, 4.3f};
constexpr Vec3 BRUSH_START{6.2f, 0.6f, 0};
// The bristle head in the 512 x 256 picture: centre and the radius that brushes.
constexpr Vec2 HEAD_CENTRE{400, 110};
constexpr float HEAD_RADIUS = 92;
constexpr Vec2 GRIP_SIZE{BRUSH_PICTURE.x * 0.9f, BRUSH_PICTURE.y * 0.6f};

// The help card stands in the top left corner, clear of the teeth and the brush.
constexpr Vec2 HELP_CENTRE{330, 800};
constexpr float HELP_SCALE = 0.65f;

constexpr int CROCO_ORDER = 0;
constexpr int SPOT_ORDER = 5;
constexpr int BRUSH_ORDER = 20;
constexpr int FOAM_ORDER = 25;
// The end pictures show the same crocodile front on, its mouth shut: a wide, low picture, shown big.
constexpr engine::Vec2 END_CROCO_CENTRE{780, 450};
constexpr float END_CROCO_SIZE = 760;

void BuildSpots(SceneObject& field, CrocoMinigame& game) {
    engine::Application& app = field.App();
    SceneObject& front = field.CreateChild("FrontCaries");
    const engine::Sprite picture = Sprites(app).Get("croco/caries");
    for (size_t i = 0; i < std::size(SPOTS); ++i) {
        const Spot& s = SPOTS[i];
        SceneObject& spot = front.CreateChild("Caries" + std::to_string(i));
        spot.GetTransform().SetLocalPosition(ArtToWorld(s.x, s.y));
        const float size = 2 * s.radius / Viewport::PIXELS_PER_UNIT;
        AddView(spot, picture, {size, size}, SPOT_ORDER);
        auto& touch = spot.AddComponent<engine::CircleCollider>();
        touch.radius = size * 0.5f * SPOT_TOUCH_SCALE;
        touch.isTrigger = true;
    }
    game.FrontCaries = engine::Ref<SceneObject>(front);
    SceneObject& line = field.CreateChild("Center");
    line.GetTransform().SetLocalPosition(ArtToWorld(960, MOUTH_MIDDLE_Y));
    game.center = engine::Ref<SceneObject>(line);
}

void BuildBrush(SceneObject& root, SceneObject& field, CrocoMinigame& game) {
    engine::Application& app = field.App();
    SceneObject& tool = field.CreateChild("Toothbrush");
    tool.GetTransform().SetLocalPosition(BRUSH_START);
    tool.GetTransform().SetLocalScale(
        {CrocoMinigame::BRUSH_SCALE, CrocoMinigame::BRUSH_SCALE, CrocoMinigame::BRUSH_SCALE});
    AddView(tool, Sprites(app).Get("croco/toothbrush"), BRUSH_PICTURE, BRUSH_ORDER);
    auto& body = tool.AddComponent<engine::PhysicsBody>();
    body.gravityScale = 0;
    body.fixedRotation = true;
    // The bristle head brushes; the whole picture is what a finger holds.
    const Vec2 headOffset{(HEAD_CENTRE.x / 512 - 0.5f) * BRUSH_PICTURE.x,
                          (0.5f - HEAD_CENTRE.y / 256) * BRUSH_PICTURE.y};
    auto& head = tool.AddComponent<engine::CircleCollider>();
    head.radius = HEAD_RADIUS / 512 * BRUSH_PICTURE.x;
    head.offset = headOffset;
    SceneObject& grip = tool.CreateChild("Grip");
    auto& hold = grip.AddComponent<engine::BoxCollider>();
    hold.size = GRIP_SIZE;
    hold.isTrigger = true;

    auto& brush = tool.AddComponent<CrocoBrush>();
    brush.minigame = engine::Ref<CrocoMinigame>(&game);
    brush.popClip = app.Clips().Get("CrocoPop");
    engine::ParticleEmitter& foam = AddSparkles(tool, "Foam", {}, palette::WHITE);
    foam.Owner().GetTransform().SetLocalPosition(Vec3(headOffset));
    foam.sprite = Sprites(app).Get("croco/bubble");
    foam.burst = 2;
    foam.rate = 14;
    foam.speed = {0.6f, 1.4f};
    foam.gravity = {0, 1.2f};
    foam.startSize = 0.45f;
    foam.endSize = 0.2f;
    foam.sortingOrder = FOAM_ORDER;
    brush.foam = engine::Ref<engine::ParticleEmitter>(&foam);
    // Outside the field, so the last spot's sparkle still shows when the field goes.
    engine::ParticleEmitter& sparkles = AddSparkles(root, "PopSparkles", {}, palette::SUN);
    sparkles.burst = 14;
    brush.popSparkles = engine::Ref<engine::ParticleEmitter>(&sparkles);
    game.Toothbrush = engine::Ref<SceneObject>(tool);
    game.brush = engine::Ref<CrocoBrush>(&brush);
}

}  // namespace

BaseBaseMinigame& BuildCrocoMinigame(SceneObject& root) {
    engine::Application& app = root.App();
    auto& game = root.AddComponent<CrocoMinigame>();
    root.AddComponent<engine::KeysTaken>();  // the arrows steer here, they do not move the focus
    AddBackground(root, "croco/background");
    SceneObject& field = root.CreateChild("Minigame");
    game.minigame = engine::Ref<SceneObject>(field);
    AddView(field.CreateChild("Crocodile"), Sprites(app).Get("croco/croco_open"), WORLD_SIZE, CROCO_ORDER);
    AddScreenWalls(field, "Border");
    BuildSpots(field, game);
    BuildBrush(root, field, game);
    game.screen = BuildMinigameScreen(root, CrocoHelpCard(), true,
                                      EndAnimal{.win = "croco/croco_happy_0",
                                                .lose = "croco/croco_sleepy_0",
                                                .at = END_CROCO_CENTRE,
                                                .size = END_CROCO_SIZE});
    game.screen.PlaceHelp(HELP_CENTRE, HELP_SCALE);
    return game;
}

}  // namespace game
