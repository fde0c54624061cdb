#include "minigames/owl/owl_template.h"

#include "flow/minigame_screen.h"
#include "flow/press_button.h"
#include "minigames/owl/owl_lean_hint.h"
#include "minigames/owl/owl_minigame.h"
#include "minigames/owl/owl_row.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/focusable.h"
#include "presentation/effects.h"
#include "presentation/palette.h"
#include "presentation/sprite_kit.h"
#include "presentation/sprite_renderer_animator.h"

namespace game {

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// World layout. The branch's top is 760 px down the 1080 px background; the owl stands in the
// middle of it. Art measures are in the 256-unit owl box and the 64 x 96 leg box.
constexpr float BRANCH_TOP_Y = ArtToWorld(0, 760).y;
constexpr float OWL_SIZE = 3.6f;
constexpr float ART_UNIT = OWL_SIZE / 256.f;
constexpr Vec2 LEG_SIZE{64 * ART_UNIT, 96 * ART_UNIT};
constexpr float HIP_X = 24 * ART_UNIT;              // either side of the body's middle
constexpr float HIP_BELOW_CENTRE = 104 * ART_UNIT;  // the hips, below the body's centre
constexpr float LEG_HIP_ABOVE_CENTRE = 40 * ART_UNIT;
constexpr float LEG_SOLE_BELOW_CENTRE = 40 * ART_UNIT;
// The upright owl: its feet on the branch.
constexpr float OWL_CENTRE_Y = BRANCH_TOP_Y + LEG_SOLE_BELOW_CENTRE + LEG_HIP_ABOVE_CENTRE + HIP_BELOW_CENTRE;
constexpr float FOOT_BELOW_CENTRE = OWL_CENTRE_Y - BRANCH_TOP_Y;
constexpr float BLINK_SECONDS = 0.45f;
constexpr int LEG_ORDER = 9;  // behind the body, so the feather cuffs tuck under it
constexpr int OWL_ORDER = 10;
// The canvas (reference pixels from the bottom-left). The help card stands beside the owl, not on
// it; the buttons sit in the bottom corners, big and clear of the bottom edge.
constexpr Vec2 HELP_CENTRE{360, 800};
constexpr float HELP_SCALE = 0.72f;
constexpr float BUTTON_SIZE = 300;
constexpr Vec2 LEFT_BUTTON_CENTRE{270, 250};
constexpr Vec2 RIGHT_BUTTON_CENTRE{1650, 250};

/// One side: an object at the upright owl's place whose child anchor is that foot on the branch.
SceneObject& BuildSide(SceneObject& field, const char* side, const char* anchor, float footX) {
    SceneObject& o = field.CreateChild(side);
    o.GetTransform().SetLocalPosition({0, OWL_CENTRE_Y, 0});
    SceneObject& foot = o.CreateChild(anchor);
    foot.GetTransform().SetLocalPosition({footX, -FOOT_BELOW_CENTRE, 0});
    return foot;
}

engine::SpriteView& BuildLeg(SceneObject& owl, const char* name, float hipX, bool mirrored) {
    SceneObject& leg = owl.CreateChild(name);
    leg.GetTransform().SetLocalPosition({hipX, -HIP_BELOW_CENTRE - LEG_HIP_ABOVE_CENTRE, 0});
    engine::SpriteView& view = AddView(leg, Sprites(owl.App()).Get("owl/leg"), LEG_SIZE, LEG_ORDER);
    view.flipX = mirrored;
    return view;
}

void BuildOwl(SceneObject& field, OwlMinigame& game) {
    engine::Application& app = field.App();
    SceneObject& left = BuildSide(field, "LeftSide", "LeftAnchor", -HIP_X);
    SceneObject& right = BuildSide(field, "RightSide", "RightAnchor", HIP_X);
    SceneObject& owl = left.Parent()->CreateChild("Owl");  // upright at its place; Init hangs it on a foot
    std::vector<engine::Sprite> frames = Frames(app, "owl/owl_0");
    engine::SpriteView& body = AddView(owl, frames.front(), {OWL_SIZE, OWL_SIZE}, OWL_ORDER);
    auto& blink = owl.AddComponent<SpriteRendererAnimator>();
    blink.sprites = std::move(frames);
    blink.sr = engine::Ref<engine::SpriteView>(&body);
    blink.secondsForOneSprite = BLINK_SECONDS;
    game.owl = engine::Ref<SceneObject>(owl);
    game.leftAhchor = engine::Ref<SceneObject>(left);
    game.rightAhchor = engine::Ref<SceneObject>(right);
    game.leftLeg = engine::Ref<engine::SpriteView>(&BuildLeg(owl, "LeftLeg", -HIP_X, false));
    game.rightLeg = engine::Ref<engine::SpriteView>(&BuildLeg(owl, "RightLeg", HIP_X, true));

    engine::ParticleEmitter& feathers = AddSparkles(owl, "PushFeathers", {}, palette::CREAM);
    feathers.Owner().GetTransform().SetLocalPosition({0, 0, 0});
    feathers.burst = 6;
    feathers.speed = {1.0f, 2.0f};
    feathers.gravity = {0, -1.5f};
    game.pushFeathers = engine::Ref<engine::ParticleEmitter>(&feathers);
}

/// A push button in its corner; it breathes while the owl leans its way.
void BuildButton(SceneObject& canvas, OwlMinigame& game, bool isLeft) {
    const engine::Ref<OwlMinigame> ref(&game);
    SceneObject& button = BuildPressButton(
        canvas, isLeft ? "LeftButton" : "RightButton", isLeft ? LEFT_BUTTON_CENTRE : RIGHT_BUTTON_CENTRE, BUTTON_SIZE,
        isLeft ? "owl/button_left" : "owl/button_right",
        isLeft ? "owl/button_left_pressed" : "owl/button_right_pressed", [ref, isLeft] {
            if (OwlMinigame* g = ref.Get()) isLeft ? g->OnLeftClick() : g->OnRightClick();
        });
    button.AddComponent<engine::KeyShortcut>().key = isLeft ? engine::Key::Left : engine::Key::Right;
    auto& hint = button.AddComponent<OwlLeanHint>();
    hint.minigame = ref;
    hint.isLeft = isLeft;
}

}  // namespace

BaseBaseMinigame& BuildOwlMinigame(SceneObject& root) {
    engine::Application& app = root.App();
    auto& game = root.AddComponent<OwlMinigame>();
    game.pushClip = app.Clips().Get("OwlPush");
    AddBackground(root, "owl/background");
    BuildOwl(root.CreateChild("Minigame"), game);
    game.screen = BuildMinigameScreen(root, OwlHelpCard(), true,
                                      EndAnimal{"owl/owl_happy_0", "owl/owl_dizzy_0", WorldToCanvas(0, OWL_CENTRE_Y)});
    game.screen.PlaceHelp(HELP_CENTRE, HELP_SCALE);
    BuildButton(*game.screen.controls, game, true);
    BuildButton(*game.screen.controls, game, false);
    return game;
}

}  // namespace game
