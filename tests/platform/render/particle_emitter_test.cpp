/*
 * Runs a particle emitter inside a test app, frame by frame, and compares its particle count,
 * motion and drawn pixels with values worked out by hand. The fixture sets a burst of 10, no
 * steady rate and a fixed lifetime of one second, and the tests change what they need before
 * calling Play. Time advances only through RunFor and RunFrames, so each expected count follows
 * from the number of frames run.
 */
#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/render/backend/render_device.h"
#include "platform/render/graphics.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/pictures/pixel_image.h"
#include "test_app.h"

using namespace engine;
using testing_support::MakeTestApp;
using testing_support::RunFor;
using testing_support::RunFrames;

namespace {

// A power of two is exact in binary, so whole frames add up to 0.25, 0.5 or 1 second with no
// rounding error, and a particle's last frame can be tested exactly.
constexpr double FRAME = 1.0 / 64;

class ParticleEmitterTest : public ::testing::Test {
protected:
    // Declared first because object and emitter are references obtained through its world; members
    // are initialised in this order.
    std::unique_ptr<Application> app = MakeTestApp();
    SceneObject& object = app->GetWorld().CreateObject("Sparkles");
    ParticleEmitter& emitter = object.AddComponent<ParticleEmitter>();

    void SetUp() override {
        emitter.burst = 10;
        emitter.rate = 0;
        // Equal ends leave no random spread, so a whole burst dies in the same frame.
        emitter.lifetime = {1, 1};
    }
};

TEST_F(ParticleEmitterTest, PlayEmitsTheBurstAtOnceAndParticlesDieAtTheEndOfTheirLifetime) {
    emitter.Play();
    EXPECT_TRUE(emitter.IsPlaying());
    EXPECT_EQ(emitter.ParticleCount(), 10);
    // 63 of the 64 frames in a second: the burst is one frame short of its lifetime.
    RunFor(*app, 1 - FRAME);
    EXPECT_EQ(emitter.ParticleCount(), 10);
    RunFrames(*app, 1);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_TRUE(emitter.IsPlaying()) << "only Stop() or a duration ends the emission";
}

TEST_F(ParticleEmitterTest, RateEmitsWhilePlayingAndStopKeepsTheLiveParticles) {
    emitter.burst = 4;
    emitter.rate = 64;  // one a frame
    emitter.Play();
    RunFor(*app, 0.25);
    EXPECT_EQ(emitter.ParticleCount(), 4 + 16);

    emitter.Stop();
    EXPECT_FALSE(emitter.IsPlaying());
    RunFor(*app, 0.5);
    EXPECT_EQ(emitter.ParticleCount(), 20) << "no new ones, none old enough to die";
    // The last particle was emitted at 0.25 s, so at 1.25 s even that one has lived its full
    // second.
    RunFor(*app, 0.5);
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

TEST_F(ParticleEmitterTest, CalmMotionAndLightGraphicsHalveTheBurstAndTheRate) {
    struct Case {
        bool calm;
        bool light;
        int burst;
        int expectedBurst;
        int expectedAfterASecond;  // burst plus 64 a second
    } cases[] = {
        {false, false, 12, 12, 12 + 64}, {true, false, 12, 6, 6 + 32}, {true, false, 7, 4, 4 + 32},  // rounded up
        {true, false, 1, 1, 1 + 32},                                   // a single sparkle still shows
        {false, true, 12, 6, 6 + 32},    {true, true, 12, 6, 6 + 32},  // halved once, not twice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "calm " << c.calm << ", light " << c.light << ", burst " << c.burst);
        app->SetCalmMotion(c.calm);
        app->SetLightGraphics(c.light);
        // Particles of the case before live 2 s but only 1 s has run, so they would still be
        // counted.
        emitter.Clear();
        emitter.burst = c.burst;
        emitter.rate = 64;
        // Longer than the second measured, so no death lowers the count.
        emitter.lifetime = {2, 2};
        // Room for the largest case, 12 + 64 = 76, so the pool's limit cannot hide a wrong rate.
        emitter.maxParticles = 200;
        emitter.Play();
        EXPECT_EQ(emitter.ParticleCount(), c.expectedBurst);
        RunFor(*app, 1);
        EXPECT_EQ(emitter.ParticleCount(), c.expectedAfterASecond);
        emitter.Stop();
    }
}

TEST_F(ParticleEmitterTest, StopThenPlayInOneFrameEmitsAgain) {
    emitter.rate = 64;
    emitter.Play();
    RunFor(*app, 0.25);
    emitter.Stop();
    emitter.Play();
    EXPECT_TRUE(emitter.IsPlaying());
    // The first burst, 16 frames at one particle each, then the second burst. Stop removes
    // nothing, and the oldest particles are only 0.5 s old at the end of the test.
    EXPECT_EQ(emitter.ParticleCount(), 10 + 16 + 10);
    RunFor(*app, 0.25);
    EXPECT_EQ(emitter.ParticleCount(), 10 + 16 + 10 + 16);
}

TEST_F(ParticleEmitterTest, DurationEndsTheEmissionOnItsOwn) {
    emitter.burst = 0;
    emitter.rate = 64;
    emitter.duration = 0.25f;
    emitter.Play();
    // Runs twice the duration, yet only its first 16 frames emit. The one-second lifetime keeps
    // all 16 alive to be counted.
    RunFor(*app, 0.5);
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_EQ(emitter.ParticleCount(), 16);
}

TEST_F(ParticleEmitterTest, EmissionBeyondThePoolIsDropped) {
    emitter.maxParticles = 8;
    emitter.burst = 20;
    emitter.Play();
    EXPECT_EQ(emitter.ParticleCount(), 8);
    RunFor(*app, 1);
    // There was no Stop before this, so Play on an emitter that is still playing must give a new
    // burst too.
    emitter.Play();
    EXPECT_EQ(emitter.ParticleCount(), 8) << "the pool is free again once they die";
}

TEST_F(ParticleEmitterTest, ParticlesMoveInWorldSpaceUnderGravity) {
    emitter.burst = 1;
    emitter.speed = {2, 2};
    emitter.spread = 0;
    emitter.direction = 0;
    // With a launch speed of 2, this brings the particle to rest after 0.5 s, at the top of its
    // path. The steps put it at y = 1.484375, where an exact parabola would give 1.5, so the
    // tolerance of 1e-4 also tells the two methods apart.
    emitter.gravity = {0, -4};
    object.GetTransform().SetLocalPosition({1, 1});
    object.GetTransform().SetLocalRotation(90);  // turns the launch direction to straight up
    emitter.Play();
    // Must come after Play: the particle has already started from (1, 1) and has to keep that
    // origin.
    object.GetTransform().SetLocalPosition({-5, -5});  // the emitter moving does not drag them
    RunFor(*app, 0.5);
    ASSERT_EQ(emitter.ParticleCount(), 1);
    const ParticleEmitter::Particle& p = emitter.Particles()[0];
    EXPECT_NEAR(p.position.x, 1, 1e-4);
    // Semi-implicit Euler over 32 frames: y = 1 + 32 * dt * 2 - 4 * dt^2 * (1 + 2 + ... + 32).
    EXPECT_NEAR(p.position.y, 1 + 1 - 4 * FRAME * FRAME * 528, 1e-4);
    EXPECT_NEAR(p.velocity.y, 2 - 4 * 0.5, 1e-4);
}

// Plays an emitter from inside a frame's update pass, once.
class PlayOnFrame : public Component {
public:
    Ref<ParticleEmitter> emitter;
    uint64_t frame = 0;

protected:
    void Update() override {
        // Equality, not "at least", makes this fire in a single frame; later frames would
        // otherwise add a burst each.
        if (App().GetTime().FrameCount() == frame) emitter->Play();
    }
};

TEST_F(ParticleEmitterTest, ParticlesPlayedEarlierInTheFrameLiveTheirWholeLifetime) {
    constexpr int LIFETIME_FRAMES = 4;
    // Created before the emitter, so it updates first each frame.
    auto& trigger = app->GetWorld().CreateObject("Trigger").AddComponent<PlayOnFrame>();
    auto& later = app->GetWorld().CreateObject("Later").AddComponent<ParticleEmitter>();
    later.lifetime = {static_cast<float>(LIFETIME_FRAMES * FRAME), static_cast<float>(LIFETIME_FRAMES * FRAME)};
    trigger.emitter = later;
    // The emitter's own update still follows in frame 2. If that update aged the new particles,
    // they would die a frame early; instead they age in frames 3 to 6, so they are alive after 5
    // frames and gone after 6.
    trigger.frame = 2;
    RunFrames(*app, 2 + LIFETIME_FRAMES - 1);
    EXPECT_EQ(later.ParticleCount(), later.burst);
    RunFrames(*app, 1);
    EXPECT_EQ(later.ParticleCount(), 0);
}

TEST_F(ParticleEmitterTest, SwitchedOffEmitterFreezesItsParticles) {
    emitter.Play();
    RunFor(*app, 0.5);
    emitter.SetEnabled(false);
    // Longer than the whole lifetime, so the particles survive only if their age stands still.
    // They live 0.5 s before and 0.5 s after, one second in all.
    RunFor(*app, 1);
    EXPECT_EQ(emitter.ParticleCount(), 10);
    emitter.SetEnabled(true);
    RunFor(*app, 0.5);
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

TEST_F(ParticleEmitterTest, SolidParticlesAreDrawnWhereTheyAreInTheirColour) {
    emitter.burst = 3;
    emitter.speed = {0, 0};
    emitter.gravity = {0, 0};
    // Equal start and end values make size and colour independent of age, as a frame passes before
    // drawing.
    emitter.startSize = emitter.endSize = 1;
    emitter.startColor = emitter.endColor = Color{1, 0, 0, 1};
    object.GetTransform().SetLocalPosition({2, 0});
    emitter.Play();
    RunFrames(*app, 1);

    Graphics& graphics = app->GetGraphics();
    ASSERT_TRUE(graphics.Open({.headless = true, .width = 640, .height = 360}));
    RenderDevice& device = *graphics.Device();
    device.BeginFrame(Color{0, 0, 0, 1});
    DrawContext context{device, graphics.Sprites(), graphics.Text(), graphics.GetViewport(), graphics.WorldToScreen()};
    emitter.DrawWorld(context);
    // One quad for each particle, even though all three lie on the same spot.
    EXPECT_EQ(device.Stats().quads, 3);

    const PixelImage frame = device.ReadFrame();
    const Vec2 at = graphics.WorldToScreen().Apply({2, 0});
    // The mirror point across the world's origin. The frame was cleared to black, so any red here
    // would come from a misplaced particle.
    const Vec2 away = graphics.WorldToScreen().Apply({-2, 0});
    const auto pixel = [&](Vec2 p) { return frame.At(static_cast<int>(p.x), static_cast<int>(p.y)); };
    EXPECT_GT(pixel(at).r, 200);
    EXPECT_LT(pixel(at).g, 50);
    EXPECT_LT(pixel(away).r, 50) << "nothing drawn away from the particles";
}

}  // namespace
