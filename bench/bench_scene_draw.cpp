// A full drawn frame through the scene layer: 300 rotated, alpha-blended sprite views and 20 text
// fields at 1920x1080, on the software renderer (the one headless screenshots use).
#include <benchmark/benchmark.h>

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/game_info.h"

namespace {

// The application and scene are built once, outside the timing; the loop measures DrawFrame alone.
void DrawBusyFrame(benchmark::State& state) {
    engine::AppOptions options;
    options.headless = true;
    options.inMemorySettings = true;
    options.seed = 1;
    options.width = 1920;
    options.height = 1080;
    engine::Application app(options, game::ZooRescueInfo());
    // Silenced before Start so that start-up messages do not mix with the results.
    app.GetLog().SetEchoToStdout(false);
    app.GetLog().SetEchoToStderr(false);
    app.Start();
    engine::World& world = app.GetWorld();
    const char* sprites[] = {"panda/panda0_0_0", "panda/panda1_0_0", "bird/bird_0_0", "egg/egg_0_0"};
    for (int i = 0; i < 300; ++i) {
        engine::SceneObject& o = world.CreateObject("Sprite");
        // A grid of 20 columns and 15 rows, ending at about (8.15, 4.6). The spacing is smaller
        // than the 1.2 sprite size, so neighbours overlap and blend.
        o.GetTransform().SetLocalPosition({-8.0f + (i % 20) * 0.85f, -4.5f + (i / 20) * 0.65f});
        o.GetTransform().SetLocalRotation(static_cast<float>(i * 7 % 360));
        auto& view = o.AddComponent<engine::SpriteView>();
        // The picture changes with every view, so consecutive sprites never share one, unlike the
        // runs of ten in the renderer benchmark.
        view.sprite = app.GetGraphics().Sprites().Get(sprites[i % 4]);
        view.size = {1.2f, 1.2f};
        view.color = {1, 1, 1, 0.7f};
    }
    engine::SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    for (int i = 0; i < 20; ++i) {
        engine::SceneObject& o = canvas.CreateChild("Text");
        // Four columns and five rows: field 19 is placed with (1550, 900).
        o.AddComponent<engine::RectTransform>().Place({0, 0}, {200.0f + (i % 4) * 450, 100.0f + (i / 4) * 200},
                                                      {420, 80});
        auto& text = o.AddComponent<engine::Text>();
        // Each field gets a different number, from 0 to 703, so no two texts are the same picture.
        text.text = "Score " + std::to_string(i * 37);
        text.fontSize = 40;
    }
    app.RunFrame();
    std::string error;
    app.SaveScreenshot("/dev/null", error);  // opens the off-screen target and loads every picture
    for (auto _ : state) app.GetGraphics().DrawFrame();
}
BENCHMARK(DrawBusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
