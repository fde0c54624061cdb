#include "scenes/zoo_asleep.h"

#include <iterator>
#include <string>

#include "flow/grown_up_gate.h"
#include "flow/play_on_click.h"
#include "menus/zoo_asleep_screen.h"
#include "platform/anim/animator.h"
#include "platform/app/application.h"
#include "platform/audio/clip_library.h"
#include "platform/core/world.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/ui_kit.h"
#include "services/play_time_limit.h"

namespace game {

namespace {

using engine::Vec2;

constexpr int IN_FRONT_OF_THE_GAME = 900;  // the game's canvases stay below, the gate's above
// Layout of the 1920 x 1080 reference screen (y up): the animals asleep along the hills, each with
// its Zzz, and the grown-ups' button in the top corner, far from where small hands rest.
constexpr Vec2 ANIMAL_PLACES[] = {{300, 330}, {660, 280}, {1020, 320}, {1380, 280}, {1700, 340}};
// Their launcher badges (and the logo's lion) with shut eyes, under a night sky of their own.
constexpr const char* SLEEPERS[] = {"sleep/panda", "sleep/owl", "sleep/turtle", "sleep/crocodile", "sleep/lion"};
static_assert(std::size(SLEEPERS) == std::size(ANIMAL_PLACES));
constexpr float ANIMAL_SIZE = 260;
constexpr Vec2 ZZZ_OFFSET{120, 150};
constexpr float ZZZ_SIZE = 130;
constexpr engine::Color NIGHT_TINT{0.62f, 0.66f, 0.9f, 1};  // the animals under moonlight
constexpr Vec2 WAKE_CENTRE{1810, 970};
constexpr float WAKE_SIZE = 130;
constexpr float BREATH_SECONDS = 4;  // a sleeper's slow breath
constexpr float BREATH_SCALE = 1.04f;

engine::Image& Picture(engine::SceneObject& o, const char* sprite) {
    engine::Image& image = ui::AddImage(o, o.App().GetGraphics().Sprites().Get(sprite));
    image.raycastTarget = false;
    image.preserveAspect = true;
    return image;
}

}  // namespace

void BuildZooAsleep(engine::World& world) {
    engine::SceneObject& canvas = ui::Canvas(world, "SleepCanvas", IN_FRONT_OF_THE_GAME);
    canvas.AddComponent<PlayTimeMeter>();
    auto& sleep = canvas.AddComponent<ZooAsleepScreen>();
    sleep.lullaby = "Lullaby";

    engine::SceneObject& root = ui::Fill(canvas, "ZooAsleep");
    ui::AddGroup(root, 1, true);  // takes every press: nothing under the night is played
    engine::Image& sky =
        ui::AddImage(ui::Fill(root, "NightSky"), world.App().GetGraphics().Sprites().Get("sleep/night_sky"));
    sky.raycastTarget = true;
    auto breath = engine::AnimationClip::Looping(BREATH_SECONDS);
    for (size_t i = 0; i < std::size(ANIMAL_PLACES); ++i) {
        const std::string name = "Sleeper" + std::to_string(i);
        engine::SceneObject& animal = ui::At(root, name, ANIMAL_PLACES[i], {ANIMAL_SIZE, ANIMAL_SIZE});
        Picture(animal, SLEEPERS[i]).color = NIGHT_TINT;
        Picture(ui::Element(animal, "Zzz", {0.5f, 0.5f}, ZZZ_OFFSET, {ZZZ_SIZE, ZZZ_SIZE}), "sleep/zzz");
        // The sleepers breathe slowly, in and out of step, so the night is still but alive.
        const float peak = i % 2 ? BREATH_SCALE : 1;
        breath.UniformScale("ZooAsleep/" + name, {{0, BREATH_SCALE + 1 - peak},
                                                  {BREATH_SECONDS * 0.5f, peak, engine::Ease::OutCubic},
                                                  {BREATH_SECONDS, BREATH_SCALE + 1 - peak, engine::Ease::InCubic}});
    }
    canvas.AddComponent<engine::Animator>().AddState("Breathe", std::move(breath));

    engine::SceneObject& wake = ui::At(root, "WakeButton", WAKE_CENTRE, {WAKE_SIZE, WAKE_SIZE});
    AddClickButton(wake, ui::AddImage(wake, world.App().GetGraphics().Sprites().Get("launchers/lock_overlay")),
                   [&world] { GrownUpGate::Ask(world, [] { PlayTimeLimit::Instance().Wake(); }); });

    sleep.screen = engine::Ref<engine::RectTransform>(root.GetComponent<engine::RectTransform>());
    root.SetActive(false);
}

}  // namespace game
