// Cost of stepping a busy minigame's physics: 50 dynamic bodies in a walled box, one in five
// carrying a trigger, plus static trigger zones; 60 fixed steps (1.2 s of game time) per run.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/physics/physics_world.h"

namespace {

using engine::BodyHandle;
using engine::BodyType;
using engine::PhysicsWorld;

constexpr int BODY_COUNT = 50;
constexpr int TRIGGER_EVERY = 5;
constexpr int STEPS_PER_RUN = 60;
constexpr int COLUMNS = 10;

std::unique_ptr<PhysicsWorld> BuildScene() {
    auto world = std::make_unique<PhysicsWorld>();
    auto addStaticBox = [&](engine::Vec2 position, engine::Vec2 size, bool isTrigger) {
        const BodyHandle body = world->CreateBody({.type = BodyType::Static, .position = position});
        world->AddBox(body, {.size = size, .isTrigger = isTrigger});
    };
    addStaticBox({0, -4.5f}, {16, 1}, false);  // floor
    addStaticBox({-8, 0}, {1, 10}, false);     // walls
    addStaticBox({8, 0}, {1, 10}, false);
    for (int i = 0; i < 3; ++i) addStaticBox({-4.0f + 4.0f * i, -3}, {2, 2}, true);  // zones

    for (int i = 0; i < BODY_COUNT; ++i) {
        const float x = -5.0f + static_cast<float>(i % COLUMNS) * 1.1f;
        const float y = -1.0f + static_cast<float>(i / COLUMNS) * 1.1f;
        const BodyHandle body = world->CreateBody({.position = {x, y}, .angle = 7.0f * i, .userId = 1u + i});
        if (i % 2 == 0)
            world->AddBox(body, {.size = {0.6f, 0.6f}});
        else
            world->AddCircle(body, {.radius = 0.35f});
        if (i % TRIGGER_EVERY == 0) world->AddCircle(body, {.radius = 0.6f, .isTrigger = true});
    }
    return world;
}

// A fresh pile falling and landing: contacts and trigger pairs are being created.
void BM_Physics60StepsFallingPile(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<PhysicsWorld> world = BuildScene();
        state.ResumeTiming();
        for (int step = 0; step < STEPS_PER_RUN; ++step) world->Step();
        benchmark::DoNotOptimize(world->TriggerStays().data());
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * STEPS_PER_RUN, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Physics60StepsFallingPile)->Unit(benchmark::kMicrosecond);

// The same pile kept moving: a cart sweeps through it, so bodies stay awake and pairs keep changing.
void BM_Physics60StepsStirredPile(benchmark::State& state) {
    std::unique_ptr<PhysicsWorld> world = BuildScene();
    const BodyHandle cart = world->CreateBody({.type = BodyType::Kinematic, .position = {-6, -3.5f}});
    world->AddBox(cart, {.size = {1, 1}});
    world->AddBox(cart, {.size = {1.5f, 1.5f}, .isTrigger = true});
    for (int step = 0; step < 2 * STEPS_PER_RUN; ++step) world->Step();
    float speed = 4;
    for (auto _ : state) {
        for (int step = 0; step < STEPS_PER_RUN; ++step) {
            const float x = world->GetPosition(cart).x;
            if ((x > 6 && speed > 0) || (x < -6 && speed < 0)) speed = -speed;
            world->MoveTo(cart, {x + speed * PhysicsWorld::FIXED_STEP, -3.5f}, 0);
            world->Step();
        }
        benchmark::DoNotOptimize(world->TriggerStays().data());
    }
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * STEPS_PER_RUN, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Physics60StepsStirredPile)->Unit(benchmark::kMicrosecond);

}  // namespace
