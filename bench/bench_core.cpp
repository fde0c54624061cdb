// Core engine costs: an empty frame, a frame of 10,000 live tweens, and instantiating and
// destroying a 50-object template.
#include <benchmark/benchmark.h>

#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/core/template.h"
#include "platform/core/world.h"
#include "platform/tween/tween_system.h"
#include "scenes/game_info.h"

namespace {

// Start() is called here, before any timed loop, so start-up cost stays out of every result.
std::unique_ptr<engine::Application> MakeApp() {
    engine::AppOptions options;
    options.headless = true;
    options.inMemorySettings = true;
    options.seed = 1;
    auto app = std::make_unique<engine::Application>(options, game::ZooRescueInfo());
    app->GetLog().SetEchoToStdout(false);
    app->GetLog().SetEchoToStderr(false);
    app->Start();
    return app;
}

// Gives each templated child a component whose Update does a little real work.
class Spinner : public engine::Component {
protected:
    void Update() override { GetTransform().SetLocalRotation(GetTransform().LocalRotation() + 1); }
};

// The baseline: the other benchmarks also run a whole frame per iteration, so their results
// include this cost.
void EmptyFrame(benchmark::State& state) {
    auto app = MakeApp();
    for (auto _ : state) app->RunFrame();
}
BENCHMARK(EmptyFrame);

void FrameWithTenThousandTweens(benchmark::State& state) {
    auto app = MakeApp();
    engine::SceneObject& owner = app->GetWorld().CreateObject("owner");
    // Reserved up front for the 10,000 tweens added next.
    app->Tweens().Reserve(10000);
    float sink = 0;
    // The huge duration of 1e9 keeps every tween alive for the whole run, so the load stays
    // constant. Each callback adds to `sink`, which gives it a visible effect.
    for (int i = 0; i < 10000; ++i) app->Tweens().Value(&owner, 0, 1, 1e9f, [&sink](float v) { sink += v; });
    for (auto _ : state) app->RunFrame();
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(FrameWithTenThousandTweens);

void InstantiateAndDestroyFiftyObjects(benchmark::State& state) {
    auto app = MakeApp();
    const engine::Template tmpl{"Fifty", [](engine::SceneObject& root) {
                                    // 49 children plus the root make the fifty objects.
                                    for (int i = 0; i < 49; ++i) {
                                        engine::SceneObject& child = root.CreateChild("child");
                                        child.AddComponent<Spinner>();
                                    }
                                }};
    for (auto _ : state) {
        engine::SceneObject& instance = app->GetWorld().Instantiate(tmpl);
        app->GetWorld().Destroy(instance);
        // The frame is part of the timing, so each result covers creating, destroying and one
        // frame, and every iteration starts after the previous instance has been through a frame.
        app->RunFrame();
    }
}
BENCHMARK(InstantiateAndDestroyFiftyObjects);

}  // namespace
