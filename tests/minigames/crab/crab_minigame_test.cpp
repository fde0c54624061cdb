/*
 * Checks the crab minigame by running it frame by frame: which records are refused, how the crab
 * changes lanes, when obstacles come and hold, and how a win or a loss plays out. CrabRecord makes
 * a record in code, Playing or Start runs a minigame with it, and the tests then read its state
 * directly. An outcome is decided first and reported after a delay, so many checks look at the
 * time between the two. The last test tries the spawner and the border without the minigame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "flow/difficulty_loader.h"
#include "minigames/crab/crab_border.h"
#include "minigames/crab/crab_minigame.h"
#include "minigames/crab/crab_spawner.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_device.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/sprite_view.h"
#include "platform/store/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/audio_manager.h"
#include "support/minigame_fixture.h"
#include "support/test_records.h"
#include "test_app.h"

using namespace engine;
using namespace game;
using testing_support::ExpectRejected;
using testing_support::Record;
using testing_support::RecordBasics;
using testing_support::RunFor;

namespace {

// A power of two, so it is exact in a float and adding frames up brings no rounding error.
constexpr float FRAME = 1.0f / 64;

TEST(CrabMinigameDifficulty, ALevelThatCouldNotBeWonIsRejected) {
    // Each entry breaks one rule and keeps those checked before it. A startTime of 1e-30 is
    // greater than 0 and so gets past the second entry's rule, to be stopped by the range from
    // 0.25 to 60.
    ExpectRejected<CrabMinigameDifficulty>(
        {
            {R"([{"startTime": 1}])",
             "Difficulty file crab.json, record 0, field \"isWinIfTimerEnds\": must be true: the crab is won by "
             "dodging to "
             "the end"},
            {R"([{"isWinIfTimerEnds": true}])",
             R"(Difficulty file crab.json, record 0, field "startTime": must be greater than 0)"},
            // An obstacle every frame could not be dodged.
            {R"([{"isWinIfTimerEnds": true, "startTime": 1e-30}])",
             R"(Difficulty file crab.json, record 0, field "startTime": must be from 0.25 to 60, found 1e-30)"},
            {R"([{"isWinIfTimerEnds": true, "startTime": 1, "obstacleSpeed": 1e30}])",
             R"(Difficulty file crab.json, record 0, field "obstacleSpeed": must be from 0 to 100, found 1e+30)"},
        },
        "crab.json");
}

/// A crab record: the first obstacle after `startTime`, the rest at a speed of 20.
std::shared_ptr<CrabMinigameDifficulty> CrabRecord(float startTime = 100,
                                                   const RecordBasics& basics = {.winIfTimerEnds = true}) {
    // These records do not come from a file, so the file's limits do not hold them back: the
    // startTime values 100 and 0.2 used below both lie outside 0.25 to 60. The first obstacle
    // comes as soon as play starts and startTime is the wait for the next, so at 100 a test sees a
    // single obstacle.
    return Record<CrabMinigameDifficulty>(basics, [&](CrabMinigameDifficulty& r) {
        r.startTime = startTime;
        r.obstacleSpeed = 20;
    });
}

class CrabMinigameTest : public testing_support::MinigameTest<CrabMinigame> {
protected:
    CrabMinigameTest() : MinigameTest("CrabMinigame") {}

    static float CrabY(CrabMinigame& game) { return game.Crab->GetTransform().Position().y; }
    static bool Parameter(CrabMinigame& game, const char* name) { return game.crabAnimator->GetBool(name); }
    /// Runs frames until `done` holds (at most `seconds`).
    template <class F>
    bool RunUntil(F done, double seconds = 5) {
        const double end = app->GetTime().Now() + seconds;
        while (!done() && app->GetTime().Now() < end) app->RunFrame();
        // Asks once more after the loop, so a condition that came true in the very last frame
        // still counts.
        return done();
    }
    float MusicVolume() { return AudioManager::Instance().GetVolume(AudioChannel::Music); }
    /// What the mixer plays the music at, in dB.
    float MusicLevel() {
        // A value no test expects, so a failed read cannot pass for a real level.
        float dB = 1234;
        EXPECT_TRUE(app->Audio().GetFloat("MusicVolume", dB));
        return dB;
    }
};

TEST_F(CrabMinigameTest, LaneChangesStopAtTheEdgeLanesAndANewOneReplacesTheMove) {
    CrabMinigame& game = Playing({CrabRecord()}, 0.5);
    const float lane = game.lineHeight;
    // The distance the crab covers in one frame, and so the most by which it may miss the lane
    // when it stops.
    const float step = game.Difficulty().speed * FRAME;
    game.GoUp();
    RunFor(*app, 0.5);
    EXPECT_EQ(game.Line(), 1);
    EXPECT_NEAR(CrabY(game), lane, step) << "at the lane, within a frame's travel";
    game.GoUp();
    EXPECT_EQ(game.Line(), 1) << "no lane above the top one";

    game.GoDown();
    RunFor(*app, 0.1);  // half way down...
    const float between = CrabY(game);
    ASSERT_GT(between, 0.5f);
    ASSERT_LT(between, lane - 0.5f);
    game.GoUp();  // ... and back up: the new move starts where the crab is
    // The lane number changes at once, while the crab needs frames to get there. That is why the
    // line is checked before any time has passed and the position after.
    EXPECT_EQ(game.Line(), 1);
    RunFor(*app, 0.5);
    EXPECT_NEAR(CrabY(game), lane, step);
    // From lane 1 the three calls lead to 0, then to -1, and the third is refused.
    for (int i = 0; i < 3; ++i) game.GoDown();
    RunFor(*app, 1);
    EXPECT_EQ(game.Line(), -1) << "no lane below the bottom one";
    EXPECT_NEAR(CrabY(game), -lane, step);
}

TEST_F(CrabMinigameTest, TheFirstPressOnlyHidesTheHelpCard) {
    auto record = CrabRecord();
    // Keeps the help card up long enough that the first tap surely meets it, before play would
    // start by itself.
    record->delayBeforePlay = 5;
    CrabMinigame& game = Start({record});
    pointer.Tap(pointer.CentreOf(*game.Owner().FindPath("Canvas/Controls/UpButton")));
    EXPECT_TRUE(game.isPlaying);
    EXPECT_EQ(game.Line(), 0) << "that press moved nothing";
    pointer.Tap(pointer.CentreOf(*game.Owner().FindPath("Canvas/Controls/UpButton")));
    EXPECT_EQ(game.Line(), 1);
}

TEST_F(CrabMinigameTest, TheFirstObstacleComesInTheFirstPlayingFrameAndSlidesLeft) {
    CrabMinigame& game = Start({CrabRecord()});
    EXPECT_EQ(game.ObstacleClone(), nullptr) << "nothing comes while the help card shows";
    ASSERT_TRUE(RunUntil([&] { return game.isPlaying; }));
    // The flag can turn true in a frame whose spawning step has already passed, so one more frame
    // is run before looking for the obstacle.
    RunFor(*app, FRAME);
    SceneObject* obstacle = game.ObstacleClone();
    ASSERT_NE(obstacle, nullptr);
    EXPECT_EQ(obstacle->Name(), "Obstacle");
    const Sprite shown = obstacle->GetComponent<SpriteView>()->sprite;
    EXPECT_NE(std::find(game.AllSprites.begin(), game.AllSprites.end(), shown), game.AllSprites.end());
    const Vec2 v = obstacle->GetComponent<PhysicsBody>()->Velocity();
    EXPECT_FLOAT_EQ(v.x, -game.Difficulty().obstacleSpeed);
    EXPECT_FLOAT_EQ(v.y, 0);
}

TEST_F(CrabMinigameTest, TheHelpCardBroughtBackHoldsTheObstaclesTheCrabAndTheSpawnerUntilItGoes) {
    auto record = CrabRecord(0.5f);
    record->obstacleSpeed = 5;  // slow enough that none reaches the crab during the test
    CrabMinigame& game = Playing({record}, 0.5);
    RunFor(*app, 0.1);
    // A reference and not a bare pointer, so the test can tell whether the obstacle still exists
    // after the long wait.
    const Ref<SceneObject> first(game.ObstacleClone());
    ASSERT_TRUE(first);
    game.GoUp();  // the crab on its way to the next lane
    RunFor(*app, FRAME);
    pointer.Tap(pointer.CentreOf(game.screen.helpButton->Owner()));
    // Lets the press take effect before the positions are noted. From here on nothing may move, so
    // they are compared exactly.
    app->RunFrame();
    const Vec3 obstacleAt = first->GetTransform().Position();
    const float crabAt = CrabY(game);
    // With an obstacle due every 0.5 seconds, four spawn times would pass in these 2 seconds if
    // the spawner kept counting.
    RunFor(*app, 2);  // long past the next spawn time
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetTransform().Position(), obstacleAt) << "the obstacle waits with the card";
    EXPECT_EQ(CrabY(game), crabAt) << "and so does the crab's move";
    EXPECT_EQ(game.ObstacleClone(), first.Get()) << "no new obstacle under the card";

    pointer.Tap({40, 40});
    RunFor(*app, 0.1);
    EXPECT_LT(first->GetTransform().Position().x, obstacleAt.x) << "it slides on";
    EXPECT_FLOAT_EQ(first->GetComponent<PhysicsBody>()->Velocity().x, -game.Difficulty().obstacleSpeed);
    EXPECT_GT(CrabY(game), crabAt);
    EXPECT_EQ(game.ObstacleClone(), first.Get()) << "the spawn time went on from where it stood";
    // A full startTime of play, so the next obstacle must have come wherever the count stood when
    // the card came up.
    RunFor(*app, 0.5);
    EXPECT_NE(game.ObstacleClone(), first.Get());
}

TEST_F(CrabMinigameTest, AnObstacleOnTheCrabLosesItAndALaterOneChangesNothing) {
    CrabMinigame& game = Playing({CrabRecord(0.2f)}, 0.5);  // the hit takes longer than two spawns
    RunFor(*app, FRAME);
    const Ref<SceneObject> first(game.ObstacleClone());
    ASSERT_TRUE(first);
    // Stand in its lane.
    game.Crab->GetTransform().SetPosition({0, first->GetTransform().Position().y, 0});
    ASSERT_TRUE(RunUntil([&] { return game.IsDecided(); }));
    EXPECT_FALSE(game.isPlaying);
    EXPECT_FALSE(first) << "the obstacle that hit went";
    EXPECT_EQ(game.Crab->GetTransform().Position(), (Vec3{0, 0, 0})) << "the crab is home";
    EXPECT_TRUE(Parameter(game, "Lose"));
    EXPECT_FALSE(game.BlackLines->ActiveSelf());
    // Gives the text time to fade in, yet stays well before the loss is reported.
    RunFor(*app, 0.25);
    EXPECT_FLOAT_EQ(game.LoseText->color.a, 1);
    EXPECT_EQ(game.winText->color.a, 0);
    // Obstacles already on their way still slide; one meeting the crab now only goes.
    SceneObject* later = nullptr;
    // ObstacleClone() gives a single obstacle, so the world is searched for one still on its way.
    // Objects marked for destruction can still be visited and are passed over.
    app->GetWorld().ForEachObject([&](SceneObject& o, int) {
        if (o.Name() == "Obstacle" && !o.IsDestroyMarked()) later = &o;
    });
    ASSERT_NE(later, nullptr) << "a second obstacle was on its way";
    const Ref<SceneObject> second(later);
    // The first hit sent the crab home, so it has to be put into this obstacle's lane again.
    game.Crab->GetTransform().SetPosition({0, later->GetTransform().Position().y, 0});
    ASSERT_TRUE(RunUntil([&] { return !second; }, 1));
    EXPECT_EQ(losses + wins, 0) << "not reported yet, and nothing new decided";
    RunFor(*app, CrabMinigame::LOSE_END_DELAY);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(wins, 0);
}

TEST_F(CrabMinigameTest, TheWinSilencesTheMusicWithoutStoringItAndGivesItBackEvenAfterEscape) {
    // The mixer level that belongs to a volume of 0.6, found by the same conversion the audio
    // manager offers, so no decibel value is written down here.
    const float heard = AudioManager::GetAdjustedVolume(0.6f);
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "left with Escape during the fanfare" : "played to the end");
        wins = losses = 0;
        AudioManager::Instance().SetVolume(AudioChannel::Music, 0.6f);
        CrabMinigame& game = Playing({CrabRecord(100, {.timer = 1, .winIfTimerEnds = true})}, 0.5);
        float levelAtReport = 0;
        // Notes the level at the very moment of the report, which shows that the music returns
        // before the win listeners run and not just some time around then.
        game.onWinEvent.AddListener([&] { levelAtReport = MusicLevel(); });
        ASSERT_TRUE(RunUntil([&] { return game.IsDecided(); }));
        EXPECT_TRUE(Parameter(game, "Won"));
        EXPECT_EQ(game.Crab->GetTransform().Position(), (Vec3{0, 0, 0}));
        EXPECT_EQ(game.ObstacleClone(), nullptr) << "the newest obstacle went";
        EXPECT_EQ(MusicLevel(), -80) << "the fanfare plays alone";
        // A quit, a kill or a crash now must not leave the music silent on the next start.
        EXPECT_FLOAT_EQ(app->Settings().GetFloat(AudioManager::SAVE_KEY_MUSIC), 0.6f);
        if (escape) {
            // Leaving cancels the report, so `wins` stays 0, yet the music must come back on time.
            // Its return therefore cannot depend on the minigame still being there.
            game.Uninit();
            RunFor(*app, FRAME);
        }
        // Two looks close in on the moment of return: 0.1 seconds before the delay ends the music
        // is silent, and 0.05 after it is back. After Escape one frame more has passed, which
        // moves both by about 0.016.
        RunFor(*app, CrabMinigame::WIN_END_DELAY - 0.1);
        EXPECT_EQ(MusicLevel(), -80);
        RunFor(*app, 0.15);
        EXPECT_NEAR(MusicLevel(), heard, 1e-4) << "the music is back";
        EXPECT_EQ(wins, escape ? 0 : 1);
        if (!escape) {
            EXPECT_NEAR(levelAtReport, heard, 1e-4) << "the music is back when the win is reported";
        }
        EXPECT_EQ(losses, 0);
    }
}

TEST_F(CrabMinigameTest, AVolumeChosenDuringTheFanfareIsStoredAndHeardAfterIt) {
    CrabMinigame& game = Playing({CrabRecord(100, {.timer = 1, .winIfTimerEnds = true})}, 0.5);
    ASSERT_TRUE(RunUntil([&] { return game.IsDecided(); }));
    // The new volume is kept at once but must not reach the mixer yet. When the fanfare ends, the
    // level has to follow this choice and not the volume that held when the win began.
    AudioManager::Instance().SetVolume(AudioChannel::Music, 0.3f);
    EXPECT_EQ(MusicLevel(), -80) << "still the fanfare's";
    RunFor(*app, CrabMinigame::WIN_END_DELAY + 0.1);
    EXPECT_NEAR(MusicLevel(), AudioManager::GetAdjustedVolume(0.3f), 1e-4);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.3f);
}

TEST_F(CrabMinigameTest, ALossByTheTimerLeavesTheCrabAndNoText) {
    // Leaves winIfTimerEnds unset, so the end of the countdown loses. A file with such a record
    // would be refused; it is used here to reach a loss without a hit.
    CrabMinigame& game = Playing({CrabRecord(100, {.timer = 1})}, 0.5);
    // Takes the crab off the middle lane. A crab left at height 0 could not be told from one sent
    // home.
    game.GoUp();
    ASSERT_TRUE(RunUntil([&] { return game.IsDecided(); }));
    EXPECT_TRUE(Parameter(game, "Lose"));
    EXPECT_FALSE(game.BlackLines->ActiveSelf());
    EXPECT_NE(game.Crab->GetTransform().Position().y, 0) << "the crab stays where it was";
    RunFor(*app, 0.3);
    EXPECT_EQ(game.LoseText->color.a, 0);
}

TEST_F(CrabMinigameTest, BorderAndSpawnerDoTheirOneJob) {
    // A spawner makes one copy of its template at its place; a border on that copy takes it away
    // at a kill zone.
    SceneObject& spawnAt = app->GetWorld().CreateObject("SpawnPoint");
    spawnAt.GetTransform().SetPosition({3, 1, 0});
    // The builder runs on the copy. Without gravity it stays at height 1, level with the kill
    // zone, and at a speed of 20 it covers the 6 units from x = 3 to x = -3 in 0.3 seconds.
    spawnAt.AddComponent<spawner>().Obstacle = Template{"Drifter", [](SceneObject& root) {
                                                            auto& body = root.AddComponent<PhysicsBody>();
                                                            body.gravityScale = 0;
                                                            body.SetVelocity({-20, 0});
                                                            auto& touch = root.AddComponent<CircleCollider>();
                                                            touch.isTrigger = true;
                                                            root.AddComponent<border>();
                                                        }};
    SceneObject& die = app->GetWorld().CreateObject("die");
    die.GetTransform().SetPosition({-3, 1, 0});
    die.AddComponent<BoxCollider>().isTrigger = true;
    // Two frames move the copy by at most 20 / 32 = 0.625 units, so it is counted long before it
    // reaches the kill zone.
    RunFor(*app, FRAME * 2);
    int copies = 0;
    app->GetWorld().ForEachObject([&](SceneObject& o, int) { copies += o.Name() == "Drifter"; });
    EXPECT_EQ(copies, 1);
    // More than the 0.3 seconds the way takes. A count of 0 also shows that the spawner made no
    // second copy meanwhile.
    RunFor(*app, 0.5);
    copies = 0;
    app->GetWorld().ForEachObject([&](SceneObject& o, int) { copies += o.Name() == "Drifter"; });
    EXPECT_EQ(copies, 0) << "gone at the kill zone";
}

}  // namespace
