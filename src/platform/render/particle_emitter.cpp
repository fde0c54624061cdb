/*
 * Simulates particles in a fixed pool and draws each as a quad. The first `live` entries of the
 * pool are the living particles, a rule that emitting, removing and drawing all share. Play sizes
 * the pool and emits the burst; Update then moves the living and emits at the steady rate. Angles
 * are kept in degrees and turned to radians where sine and cosine need them.
 */
#include "platform/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/app/application.h"
#include "platform/core/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/render/backend/render_device.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"

namespace engine {

namespace {
constexpr float DEG_TO_RAD = 3.14159265358979323846f / 180.0f;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
}  // namespace

void ParticleEmitter::Awake() {
    // Taken once at waking, so disabling and enabling again does not change the place among equal
    // sorting orders.
    serial = App().GetGraphics().NextDrawSerial();
    SizePool();
}

void ParticleEmitter::OnEnable() { App().GetGraphics().Add(static_cast<WorldDrawable*>(this)); }
void ParticleEmitter::OnDisable() { App().GetGraphics().Remove(static_cast<WorldDrawable*>(this)); }

void ParticleEmitter::SizePool() {
    // A negative setting counts as zero, since the cast would otherwise give a huge size.
    const size_t wanted = static_cast<size_t>(std::max(maxParticles, 0));
    if (pool.size() == wanted) return;
    pool.resize(wanted);
    // Shrinking cuts off the tail: from 50 living to a pool of 10, the first 10 survive.
    live = std::min(live, static_cast<int>(wanted));
}

void ParticleEmitter::Play() {
    SizePool();
    playing = true;
    playedFor = 0;
    emitOwed = 0;
    // Calm motion: half the burst, rounded up, so a burst of one still shows.
    Emit(App().FewerParticles() ? (burst + 1) / 2 : burst);
}

void ParticleEmitter::Stop() {
    playing = false;
    // Drops the fraction still owed.
    emitOwed = 0;
}

// The random values come from the shared generator in a fixed order, so adding or reordering a
// draw changes what later users of it get.
void ParticleEmitter::Emit(int count) {
    Random& random = App().GetRandom();
    const Transform& transform = GetTransform();
    const Vec2 origin = transform.Position().XY();
    const float baseDirection = direction + transform.Rotation();
    const uint64_t frame = App().GetTime().FrameCount();
    // A full pool ends the loop: with 60 of 64 places taken, a burst of 12 adds 4.
    for (int i = 0; i < count && live < static_cast<int>(pool.size()); ++i) {
        Particle& p = pool[static_cast<size_t>(live++)];
        // The spread lies half to each side: direction 90 with spread 60 gives headings from 60 to
        // 120.
        const float heading = (baseDirection + random.Range(-0.5f, 0.5f) * spread) * DEG_TO_RAD;
        const float launch = random.Range(speed.min, speed.max);
        p.position = origin;
        if (radius > 0) {
            // sqrt keeps the starts evenly spread over the disc instead of bunched at its centre.
            const float at = random.Range(0.0f, 360.0f) * DEG_TO_RAD;
            const float distance = radius * std::sqrt(random.Value());
            p.position = origin + Vec2{std::cos(at), std::sin(at)} * distance;
        }
        p.velocity = Vec2{std::cos(heading), std::sin(heading)} * launch;
        p.rotation = random.Range(0.0f, 360.0f);
        p.spin = random.Range(spin.min, spin.max);
        p.age = 0;
        p.lifetime = random.Range(lifetime.min, lifetime.max);
        p.bornFrame = frame;
    }
}

void ParticleEmitter::Update() {
    const float dt = App().GetTime().DeltaTime();
    const uint64_t frame = App().GetTime().FrameCount();
    // The index moves on only past a particle that stays; after a removal the same slot holds
    // another one, which must be checked too.
    for (int i = 0; i < live;) {
        Particle& p = pool[static_cast<size_t>(i)];
        // Born earlier in this frame (Play from an earlier Update): its first step is the next frame.
        if (p.bornFrame == frame) {
            ++i;
            continue;
        }
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = pool[static_cast<size_t>(--live)];  // the last one takes its place, checked next
            continue;
        }
        // Velocity changes first and the position uses the new value; swapping the two would alter
        // the paths.
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
        ++i;
    }

    // Tested after the movement, so particles already alive carry on once emission has stopped.
    if (!playing) return;
    float emitting = dt;
    if (duration > 0) {
        // Trims the last step: with duration 1, 0.9 played and a step of 0.25, only 0.1 seconds
        // emit. If `duration` was lowered below the time played, this is negative and the max
        // below makes it zero.
        emitting = std::min(dt, duration - playedFor);
        playedFor += dt;
        if (playedFor >= duration) playing = false;
    }
    emitOwed += rate * (App().FewerParticles() ? 0.5f : 1.0f) * std::max(emitting, 0.0f);
    // Rate 10 over 0.25 seconds owes 2.5: two are emitted now and 0.5 is carried over. Those that
    // find no room in the pool are not owed again.
    const int count = static_cast<int>(emitOwed);
    emitOwed -= static_cast<float>(count);
    Emit(count);
}

void ParticleEmitter::DrawWorld(DrawContext& context) {
    if (live == 0) return;
    const Affine2& toScreen = context.worldToScreen;
    // Width over height; without a sprite, or with one of no height, the quad is square.
    const float aspect = sprite && sprite.NativeSize().y > 0 ? sprite.NativeSize().x / sprite.NativeSize().y : 1.0f;
    TextureHandle texture;
    if (sprite) {
        // One raster for every particle, sharp at the largest size they reach.
        const float pixelsPerUnit = toScreen.ApplyVector({0, 1}).Length();
        texture = context.sprites.TextureFor(*sprite.Asset(), std::max(startSize, endSize) * pixelsPerUnit);
        // Without a texture nothing is drawn this time, rather than plain squares in place of the
        // sprite.
        if (!texture.IsSet()) return;
    }
    for (int i = 0; i < live; ++i) {
        const Particle& p = pool[static_cast<size_t>(i)];
        // A lifetime of zero counts as the end of life, which avoids dividing by zero.
        const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        const Color tint = Lerp(startColor, endColor, t);
        const float size = Lerp(startSize, endSize, t);
        if (tint.a <= 0 || size <= 0) continue;
        const float r = p.rotation * DEG_TO_RAD;
        // Half the width and half the height as rotated vectors. `size` is the height, so only the
        // width takes the aspect: size 2 with aspect 1.5 reaches 1.5 to each side and 1 up and
        // down.
        const Vec2 across = Vec2{std::cos(r), std::sin(r)} * (size * aspect * 0.5f);
        const Vec2 up = Vec2{-std::sin(r), std::cos(r)} * (size * 0.5f);
        const QuadCorners corners{toScreen.Apply(p.position - across + up), toScreen.Apply(p.position + across + up),
                                  toScreen.Apply(p.position + across - up), toScreen.Apply(p.position - across - up)};
        if (sprite)
            context.device.DrawQuad(texture, corners, {0, 0, 1, 1}, tint);
        else
            context.device.DrawSolidQuad(corners, tint);
    }
}

}  // namespace engine
