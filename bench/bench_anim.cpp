// Cost of the animation step and of particles in a busy screen: 200 animators each moving, fading
// and stepping a small tree with a looping clip and an event, and 8 emitters of sparkles.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/anim/animator.h"
#include "platform/anim/animator_system.h"
#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/particle_emitter.h"
#include "platform/ui/ui_group.h"
#include "scenes/game_info.h"

namespace {

using namespace engine;

constexpr int ANIMATOR_COUNT = 200;
constexpr int EMITTER_COUNT = 8;
// Steps per timed iteration; at 1/60 s each they amount to one second of animation.
constexpr int FRAMES_PER_RUN = 60;
constexpr float FRAME = 1.0f / 60;

// The fixed seed and frame time make runs comparable, and the log echo is turned off so that
// printing does not mix with the results.
std::unique_ptr<Application> MakeApp() {
    AppOptions options;
    options.headless = true;
    options.seed = 1;
    options.inMemorySettings = true;
    options.headlessFrameTime = FRAME;
    auto app = std::make_unique<Application>(options, game::ZooRescueInfo());
    app->GetLog().SetEchoToStdout(false);
    app->GetLog().SetEchoToStderr(false);
    return app;
}

// All 200 animators share one clip, but each has its own object tree and state.
void BM_AnimatorStep200Animators(benchmark::State& state) {
    auto app = MakeApp();
    auto clip = std::make_shared<AnimationClip>(AnimationClip::Looping(1.5f));
    int events = 0;
    // The track paths have to match the tree built below: "" is the root, which gets a UiGroup for
    // its alpha track, and Arm and Sparkle both sit under Body.
    clip->Position("Body", {{0, {0, 0}}, {0.5f, {0, 1}, Ease::OutCubic}, {1.5f, {0, 0}}})
        .Rotation("Body/Arm", {{0, -10}, {0.75f, 10}, {1.5f, -10}})
        .UniformScale("", {{0, 1}, {0.2f, 1.1f}, {0.4f, 1}})
        .GroupAlpha("", {{0, 0}, {0.3f, 1}})
        .Active("Body/Sparkle", {{0, false}, {0.7f, true}, {1.2f, false}})
        .Event(1.0f, [&events] { ++events; });
    for (int i = 0; i < ANIMATOR_COUNT; ++i) {
        SceneObject& root = app->GetWorld().CreateObject("Actor" + std::to_string(i));
        root.AddComponent<UiGroup>();
        root.CreateChild("Body").CreateChild("Arm");
        root.FindChild("Body")->CreateChild("Sparkle");
        auto& animator = root.AddComponent<Animator>();
        // The last argument runs from 1.0 to 1.199, so no two animators are set up alike.
        animator.AddState("Idle", clip, 1.0f + 0.001f * i);
        animator.Play("Idle");
    }
    // One whole frame runs before timing starts, which keeps first-frame work out of the result.
    app->RunFrame();
    for (auto _ : state)
        for (int f = 0; f < FRAMES_PER_RUN; ++f) app->Animators().Advance();
    benchmark::DoNotOptimize(events);
    // Counts single animator steps: 60 * 200 = 12,000 per iteration.
    state.SetItemsProcessed(state.iterations() * FRAMES_PER_RUN * ANIMATOR_COUNT);
}
BENCHMARK(BM_AnimatorStep200Animators);

// An iteration is one frame and counts as 8 items, so the item rate is per emitter and not per
// particle.
void BM_ParticleFrames8Emitters(benchmark::State& state) {
    auto app = MakeApp();
    for (int i = 0; i < EMITTER_COUNT; ++i) {
        auto& emitter = app->GetWorld().CreateObject("Sparkles").AddComponent<ParticleEmitter>();
        emitter.maxParticles = 128;
        emitter.rate = 100;
        emitter.burst = 64;
        emitter.Play();
    }
    for (auto _ : state) app->RunFrame();  // the whole frame: the emitters' Update is most of it
    state.SetItemsProcessed(state.iterations() * EMITTER_COUNT);
}
BENCHMARK(BM_ParticleFrames8Emitters);

}  // namespace
