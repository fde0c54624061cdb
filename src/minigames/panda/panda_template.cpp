#include "minigames/panda/panda_template.h"

#include <string>

#include "flow/minigame_screen.h"
#include "minigames/panda/panda_choice.h"
#include "minigames/panda/panda_minigame.h"
#include "minigames/panda/panda_minigame_difficulty.h"
#include "minigames/panda/panda_row.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/focusable.h"
#include "presentation/burst_picture.h"
#include "presentation/effects.h"
#include "presentation/palette.h"
#include "presentation/sprite_kit.h"
#include "presentation/sprite_renderer_animator.h"

namespace game {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// World layout (units; the screen is 17.78 x 10, y up, origin in the middle).
constexpr float CENTER_SIZE = 3.6f;     // the panda to compare with is the biggest
constexpr float CENTER_FEET_Y = -3.1f;  // stands on the sand in the middle
constexpr float SIDE_SCALE = 0.8f;      // side pandas are a little smaller
constexpr float SIDE_X = 5.2f;
constexpr float STUMP_Y = -2.6f;
constexpr float STUMP_SIZE = 2.8f;
// Fractions of a sprite's size, measured on the 256-unit art.
constexpr float STUMP_TOP = (128.f - 104.f) / 256.f;   // top surface centre above the stump's centre
constexpr float PANDA_FEET = (238.f - 128.f) / 256.f;  // feet below the panda's centre
constexpr float GLOW_SIZE = 3.9f;
constexpr float RING_SIZE = 2.9f;  // round a side panda
constexpr float GLOW_PULSE_SECONDS = 1.4f;
constexpr float GLOW_PULSE_SCALE = 1.08f;
constexpr float GLOW_DIM_ALPHA = 0.7f;
constexpr Vec2 CHOICE_AREA{3.0f, 4.2f};  // stump and panda together, a big target for small fingers
constexpr float HEART_SIZE = 1.05f;
constexpr Vec2 FIRST_HEART{-7.9f, 4.25f};
constexpr float HEART_SPACING = 1.15f;

// Draw order of the world pieces.
constexpr int GLOW_ORDER = 1;
constexpr int STUMP_ORDER = 2;
constexpr int PANDA_ORDER = 3;
constexpr int HEART_ORDER = 5;
constexpr int MARK_ORDER = 8;  // over the new trio
constexpr float PICK_MARK_SIZE = 2.6f;
// The help card stands between the side pandas, above the centre panda's head and sprout.
constexpr Vec2 HELP_CENTRE{960, 790};
constexpr float HELP_SCALE = 0.7f;

constexpr float PANDA_FRAME_SECONDS = 0.35f;

/// Height of a side panda's centre above its stump's centre.
constexpr float SidePandaLift() { return STUMP_TOP * STUMP_SIZE + PANDA_FEET * CENTER_SIZE * SIDE_SCALE; }

void BuildPanda(SceneObject& root, int gender) {
    engine::Application& app = root.App();
    std::vector<engine::Sprite> frames = Frames(app, "panda/panda" + std::to_string(gender) + "_0");
    engine::SpriteView& view = AddView(root, frames[0], {CENTER_SIZE, CENTER_SIZE}, PANDA_ORDER);
    auto& animator = root.AddComponent<SpriteRendererAnimator>();
    animator.sprites = std::move(frames);
    animator.sr = engine::Ref<engine::SpriteView>(&view);
    animator.secondsForOneSprite = PANDA_FRAME_SECONDS;
}

/// A stump under a side panda, with the glow behind the panda, that picks it on a press.
PandaChoice& BuildChoice(SceneObject& content, PandaMinigame& game, bool isLeft) {
    engine::Application& app = content.App();
    SceneObject& spot = content.CreateChild(isLeft ? "LeftChoice" : "RightChoice");
    spot.GetTransform().SetLocalPosition({isLeft ? -SIDE_X : SIDE_X, STUMP_Y, 0});
    AddView(spot, Sprites(app).Get("panda/pedestal"), {STUMP_SIZE, STUMP_SIZE}, STUMP_ORDER);
    auto& area = spot.AddComponent<engine::BoxCollider>();
    area.size = CHOICE_AREA;
    area.offset = {0, CHOICE_AREA.y * 0.5f - STUMP_SIZE * 0.4f};

    SceneObject& glow = spot.CreateChild("Glow");
    glow.GetTransform().SetLocalPosition({0, SidePandaLift(), 0});
    AddView(glow, Sprites(app).Get("panda/choice_glow"), {GLOW_SIZE, GLOW_SIZE}, GLOW_ORDER);
    AddPulse(glow, GLOW_PULSE_SECONDS, GLOW_PULSE_SCALE, GLOW_DIM_ALPHA);  // says "tap here"

    // The ring goes round the panda to pick, whose stump takes the press.
    auto& focus = spot.AddComponent<engine::Focusable>();
    focus.ringOffset = {0, SidePandaLift()};
    focus.ringSize = {RING_SIZE, RING_SIZE};
    spot.AddComponent<engine::KeyShortcut>().key = isLeft ? engine::Key::Left : engine::Key::Right;
    auto& choice = spot.AddComponent<PandaChoice>();
    choice.minigame = engine::Ref<PandaMinigame>(&game);
    choice.isLeft = isLeft;
    choice.glow = engine::Ref<SceneObject>(glow);
    return choice;
}

/// One of the template's own pandas: it fixes a place (and a side scale) and goes at Init.
engine::Ref<SceneObject> PlacePanda(SceneObject& content, const char* name, int gender, Vec3 at, float scale) {
    SceneObject& panda = content.CreateChild(name);
    BuildPanda(panda, gender);
    panda.GetTransform().SetLocalPosition(at);
    panda.GetTransform().SetLocalScale({scale, scale, 1});
    return engine::Ref<SceneObject>(panda);
}

/// The marks that pop up on a pick and the heart that breaks on a wrong one.
void BuildPickEffects(SceneObject& root, PandaMinigame& game) {
    engine::Application& app = root.App();
    const struct {
        const char* name;
        float size;
        Ref<BurstPicture>* slot;
    } effects[] = {{"PickMark", PICK_MARK_SIZE, &game.pickMark}, {"HeartBreak", HEART_SIZE * 1.3f, &game.heartBreak}};
    for (const auto& e : effects) {
        SceneObject& o = root.CreateChild(e.name);
        engine::SpriteView& view = AddView(o, engine::Sprite(), {e.size, e.size}, MARK_ORDER);
        auto& burst = o.AddComponent<BurstPicture>();
        burst.view = engine::Ref<engine::SpriteView>(&view);
        *e.slot = engine::Ref<BurstPicture>(&burst);
    }
    game.pickRight = Sprites(app).Get("panda/pick_right");
    game.pickWrong = Sprites(app).Get("panda/pick_wrong");
    game.heartBreakFrames = Frames(app, "panda/heart_broken_0");
}

void BuildMinigame(SceneObject& root, PandaMinigame& game) {
    engine::Application& app = root.App();
    game.genders = {PandaGenderTemplate(0), PandaGenderTemplate(1)};
    game.rightClip = app.Clips().Get("PandaRight");
    game.wrongClip = app.Clips().Get("PandaWrong");

    AddBackground(root, "panda/background");

    SceneObject& content = root.CreateChild("Minigame");
    game.minigame = engine::Ref<SceneObject>(content);
    BuildChoice(content, game, true);
    BuildChoice(content, game, false);
    const float sideY = STUMP_Y + SidePandaLift();
    game.centerPanda = PlacePanda(content, "CenterPanda", 0, {0, CENTER_FEET_Y + PANDA_FEET * CENTER_SIZE, 0}, 1);
    game.leftPanda = PlacePanda(content, "LeftPanda", 0, {-SIDE_X, sideY, 0}, SIDE_SCALE);
    game.rightPanda = PlacePanda(content, "RightPanda", 1, {SIDE_X, sideY, 0}, SIDE_SCALE);

    SceneObject& hearts = content.CreateChild("Hearts");
    const engine::Sprite heart = Sprites(app).Get("minigame/heart_full");
    for (int i = 0; i < PandaMinigameDifficulty::HEART_COUNT; ++i) {
        SceneObject& h = hearts.CreateChild("Heart" + std::to_string(i));
        h.GetTransform().SetLocalPosition({FIRST_HEART.x + HEART_SPACING * static_cast<float>(i), FIRST_HEART.y, 0});
        AddView(h, heart, {HEART_SIZE, HEART_SIZE}, HEART_ORDER);
        game.health.emplace_back(h);
    }

    // Outside the content, so a wrong pick's sparkles still show after a loss hides the pandas.
    const Vec3 sparkleAt{0, sideY, 0};  // each pick moves them to the picked panda
    engine::ParticleEmitter& stars = AddSparkles(root, "WinParticles", sparkleAt, palette::SUN);
    game.winParticles = engine::Ref<engine::ParticleEmitter>(&stars);
    // A wrong pick gives soft grey puffs instead of stars: it differs in shape, not only colour.
    engine::ParticleEmitter& wrong = AddSparkles(root, "LoseParticles", sparkleAt, palette::WHITE);
    wrong.sprite = Sprites(app).Get("panda/puff");
    wrong.burst = 9;
    wrong.speed = {1.2f, 2.2f};
    wrong.gravity = {0, 0.6f};
    wrong.startSize = 0.7f;
    wrong.endSize = 0.35f;
    wrong.spin = {-40, 40};
    game.loseParticles = engine::Ref<engine::ParticleEmitter>(&wrong);

    BuildPickEffects(root, game);
    // The centre panda's place: where the sleepy panda lies when the pandas have gone, with the
    // badge above it, between the side pandas.
    const Vec2 centreOnScreen = WorldToCanvas(0, CENTER_FEET_Y + PANDA_FEET * CENTER_SIZE);
    game.screen = BuildMinigameScreen(root, PandaHelpCard(), true,
                                      EndAnimal{.win = "",
                                                .lose = "panda/panda_sleepy_0",
                                                .at = centreOnScreen,
                                                .size = CENTER_SIZE * engine::Viewport::PIXELS_PER_UNIT * 1.15f,
                                                .badgeAbove = true,
                                                .winJingle = "WinJingle"});
    game.screen.PlaceHelp(HELP_CENTRE, HELP_SCALE);
}

}  // namespace

engine::Template PandaGenderTemplate(int gender) {
    return engine::Template{"Panda" + std::to_string(gender),
                            [gender](SceneObject& root) { BuildPanda(root, gender); }};
}

BaseBaseMinigame& BuildPandaMinigame(SceneObject& root) {
    auto& game = root.AddComponent<PandaMinigame>();
    BuildMinigame(root, game);
    return game;
}

}  // namespace game
