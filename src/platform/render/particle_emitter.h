#pragma once
// ParticleEmitter: simple sprite particles (sparkles, confetti, dust) drawn in the world.
//
//     auto& sparkles = star.AddComponent<ParticleEmitter>();
//     sparkles.sprite = app.GetGraphics().Sprites().Get("minigame/sparkle");
//     sparkles.burst = 24;
//     sparkles.gravity = {0, -2};
//     sparkles.Play();
//
// Play() emits `burst` particles at once and then `rate` a second while playing; Stop() ends the
// emission and lets the particles alive finish their lives. Particles live in world space: they
// start at the emitter's world position and do not follow it afterwards. Each one gets a random
// lifetime, speed, direction within the spread and spin from the application's shared generator,
// and moves from its start size and colour to its end size and colour over its life.
//
// The particles sit in a pool of `maxParticles` made when the emitter wakes (or when Play() finds
// the setting changed), so emitting and simulating allocate nothing; particles beyond the pool are
// dropped. With fewer particles (Application::FewerParticles: calm motion, light graphics) the
// burst is halved (rounded up) and so is the rate. A disabled emitter, or one on an inactive
// object, neither moves nor draws its particles.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/drawable.h"
#include "platform/render/pictures/sprite.h"

namespace engine {

/// A closed range a random value is drawn from; min == max gives that value.
struct ValueRange {
    float min = 0;
    float max = 0;
};

class ParticleEmitter : public Component, public WorldDrawable {
public:
    struct Particle {
        Vec2 position;       ///< world units
        Vec2 velocity;       ///< world units a second
        float rotation = 0;  ///< degrees
        float spin = 0;      ///< degrees a second
        float age = 0;       ///< seconds
        float lifetime = 1;  ///< seconds
        uint64_t bornFrame = 0;
    };

    Sprite sprite;                    ///< no sprite: plain squares of the particle colour
    int burst = 12;                   ///< particles emitted at once by Play()
    float rate = 0;                   ///< particles a second while playing
    float duration = 0;               ///< seconds of emission after Play(); 0: until Stop()
    ValueRange lifetime{0.6f, 1.0f};  ///< seconds
    ValueRange speed{1.5f, 3.0f};     ///< world units a second at birth
    float direction = 90;             ///< degrees (0: +x, 90: up), turned with the object
    float spread = 360;               ///< width of the cone of directions, degrees
    float radius = 0;                 ///< particles start anywhere within this circle
    Vec2 gravity{0, -3};              ///< world units a second squared
    float startSize = 0.35f;          ///< world units (sprite height) at birth
    float endSize = 0.1f;             ///< world units at the end of life
    Color startColor{1, 1, 1, 1};     ///< tint at birth
    Color endColor{1, 1, 1, 0};       ///< tint at the end of life (fades out by default)
    ValueRange spin{-180, 180};       ///< degrees a second
    int maxParticles = 64;            ///< most particles alive at once
    int sortingOrder = 0;

    /// Starts emitting: emits the burst now and `rate` a second from then on. Playing again
    /// restarts the emission (another burst, duration counted afresh); live particles stay.
    void Play();
    /// Stops emitting; particles alive keep moving until their lifetime ends.
    void Stop();
    /// True between Play() and Stop() (or the end of `duration`).
    bool IsPlaying() const { return playing; }
    /// Particles alive.
    int ParticleCount() const { return live; }
    /// Removes every particle at once.
    void Clear() { live = 0; }
    /// The particles alive, in no particular order. Do not keep the span past the frame.
    std::span<const Particle> Particles() const { return {pool.data(), static_cast<size_t>(live)}; }

    /// Draw order against other world drawables (lower first).
    int SortingOrder() const override { return sortingOrder; }
    /// Creation order, for drawables of equal sorting order.
    uint64_t DrawSerial() const override { return serial; }
    /// Draws every live particle with one quad, in no particular order.
    void DrawWorld(DrawContext& context) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SizePool();
    void Emit(int count);

    std::vector<Particle> pool;
    int live = 0;
    bool playing = false;
    float playedFor = 0;
    float emitOwed = 0;  // fraction of a particle carried to the next frame
    uint64_t serial = 0;
};

}  // namespace engine
