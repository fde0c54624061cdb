/*
 * Places the toothbrush object on and off the spots, lets frames run, then checks each spot's
 * alpha, the active flags and the win and loss counts. Every test starts its game through Playing
 * with a single record whose fade rates it picks, so the wear on a spot can be worked out
 * beforehand. MoveBrushTo followed by BrushOff makes one complete touch, because the entry rate is
 * charged when the brush comes onto a spot. The drag test works through the pointer instead, and
 * the last test through window changes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "minigames/croco/croco_brush.h"
#include "minigames/croco/croco_minigame.h"
#include "platform/core/scene_object.h"
#include "platform/input/event_pump.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/sprite_view.h"
#include "support/minigame_fixture.h"
#include "support/test_records.h"
#include "test_app.h"

using namespace engine;
using namespace game;
using testing_support::Record;
using testing_support::RecordBasics;
using testing_support::RunFor;

namespace {

constexpr float STEP = 0.02f;

/// A crocodile record: how far a spot fades per brush entry and per unit brushed.
std::shared_ptr<CrocodileMinigameDifficulty> CrocoRecord(float perEnter, float perUnit,
                                                         const RecordBasics& basics = {.timer = 20}) {
    // Passing zero for one of the two rates lets a test measure the other alone.
    return Record<CrocodileMinigameDifficulty>(basics, [&](CrocodileMinigameDifficulty& r) {
        r.alphaChangePerEnter = perEnter;
        r.alphaChangePerUnit = perUnit;
    });
}

class CrocoMinigameTest : public testing_support::MinigameTest<CrocoMinigame> {
protected:
    CrocoMinigameTest() : MinigameTest("CrocoMinigame") {}

    static SceneObject& Spot(CrocoMinigame& game, size_t i) { return *game.Caries()[i]; }
    static float Alpha(CrocoMinigame& game, size_t i) { return Spot(game, i).GetComponent<SpriteView>()->color.a; }
    /// Where the brush's object must stand for its bristle head to be over `at`.
    static Vec3 BrushFor(CrocoMinigame& game, Vec3 at) {
        // The collider's offset is in the brush's own units, so it is scaled before it is taken
        // off the target: an offset of 2 at scale 0.5 puts the object 1 unit to the left. The
        // scale is read afresh on each call because its y part changes while the brush turns over.
        const Transform& t = game.Toothbrush->GetTransform();
        const Vec2 offset = game.Toothbrush->GetComponent<CircleCollider>()->offset;
        return {at.x - offset.x * t.LocalScale().x, at.y - offset.y * t.LocalScale().y, 0};
    }
    void MoveBrushTo(CrocoMinigame& game, Vec3 at) {
        // The jump is followed by three steps, 0.06 seconds, so that physics can notice the new
        // overlap before the caller checks the spot.
        game.Toothbrush->GetTransform().SetPosition(BrushFor(game, at));
        RunFor(*app, 3 * STEP);
    }
    void BrushOff(CrocoMinigame& game) {
        // A place away from the spots. Without leaving, the next MoveBrushTo would be no new entry
        // and would not be charged.
        game.Toothbrush->GetTransform().SetPosition({7, 3.5f, 0});
        RunFor(*app, 3 * STEP);
    }
    /// Brushes every spot but `keep` away.
    void BrushAllBut(CrocoMinigame& game, size_t keep) {
        // Switches the spots off directly, without contact, so the kept one is the last active
        // spot and removing it decides the game.
        for (size_t i = 0; i < game.Caries().size(); ++i)
            if (i != keep) Spot(game, i).SetActive(false);
    }
};

TEST_F(CrocoMinigameTest, FourteenTouchesOrSevenTenthsOfAUnitTakeASpotAway) {
    {
        SCOPED_TRACE("fourteen touches");
        // Thirteen touches leave 1 - 0.65 = 0.35, still above the limit of 0.3, and the fourteenth
        // brings the spot down to it.
        CrocoMinigame& game = Playing({CrocoRecord(0.05f, 0)}, 0.5);
        for (int touch = 1; touch <= 13; ++touch) {
            MoveBrushTo(game, Spot(game, 0).GetTransform().Position());
            BrushOff(game);
        }
        ASSERT_TRUE(Spot(game, 0).ActiveSelf()) << "thirteen are not enough";
        EXPECT_NEAR(Alpha(game, 0), 1 - 13 * 0.05f, 1e-4f);
        MoveBrushTo(game, Spot(game, 0).GetTransform().Position());
        EXPECT_FALSE(Spot(game, 0).ActiveSelf());
        // The first game is torn down and given a step to go before the second block starts
        // another in the same application.
        game.Uninit();
        RunFor(*app, STEP);
    }
    {
        SCOPED_TRACE("0.7 units of brushing in one touch");
        CrocoMinigame& game = Playing({CrocoRecord(0, 1)}, 0.5);
        app->SetHeadlessFrameTime(STEP);  // a frame per physics step, so each stroke is one step's travel
        const Vec3 centre = Spot(game, 0).GetTransform().Position();
        MoveBrushTo(game, centre);
        // Small strokes across the spot, 0.07 units apiece: the tenth brings the sum to 0.7.
        float travelled = 0;
        // Odd strokes go 0.07 to the right and even ones come back to the centre. The increment
        // runs after the stroke, so when the loop sees the spot gone, travelled already includes
        // the stroke that removed it. The bound of 20 ends the loop if the spot never goes.
        for (int stroke = 1; stroke < 20 && Spot(game, 0).ActiveSelf(); ++stroke, travelled += 0.07f) {
            game.Toothbrush->GetTransform().SetPosition(
                BrushFor(game, {centre.x + (stroke % 2 ? 0.07f : 0.0f), centre.y, 0}));
            RunFor(*app, STEP);
        }
        EXPECT_FALSE(Spot(game, 0).ActiveSelf());
        EXPECT_NEAR(travelled, 0.7f, 0.01f) << "gone when the brushing reached 0.7";
    }
}

TEST_F(CrocoMinigameTest, ASpotAtExactlyThreeTenthsGoes) {
    // In float, (0.3 + 1/16) - 1/16 is 0.3 itself, so one touch lands the spot on the line.
    constexpr float STEP = 0.0625f;
    // STEP is the local fade rate here and hides the time step of the same name; MoveBrushTo still
    // runs on the 0.02 one.
    CrocoMinigame& game = Playing({CrocoRecord(STEP, 0)}, 0.5);
    Spot(game, 2).GetComponent<SpriteView>()->color.a = 0.3f + STEP;
    // Exact equality is meant: were the result a hair off 0.3, the test would no longer show that
    // the limit itself counts as gone.
    ASSERT_EQ(Spot(game, 2).GetComponent<SpriteView>()->color.a - STEP, 0.3f);
    MoveBrushTo(game, Spot(game, 2).GetTransform().Position());
    EXPECT_FALSE(Spot(game, 2).ActiveSelf());
}

TEST_F(CrocoMinigameTest, TheLastSpotWinsAtOnce) {
    CrocoMinigame& game = Playing({CrocoRecord(1, 0)}, 0.5);
    BrushAllBut(game, 4);
    MoveBrushTo(game, Spot(game, 4).GetTransform().Position());
    EXPECT_TRUE(game.WonState());
    EXPECT_FALSE(game.isPlaying);
    EXPECT_TRUE(game.screen.winAnimation->ActiveSelf());
    RunFor(*app, CrocoMinigame::END_DELAY);
    EXPECT_EQ(wins, 1);
}

TEST_F(CrocoMinigameTest, TheLastSpotBrushedDuringTheLosePictureChangesNothing) {
    CrocoMinigame& game = Playing({CrocoRecord(1, 0, {.timer = 1})}, 0.5);
    BrushAllBut(game, 4);
    // Just past the one-second countdown, so the loss is decided but its report is still to come.
    RunFor(*app, 1.05);
    ASSERT_TRUE(game.screen.loseAnimation->ActiveSelf());
    // The field is gone with the lose picture, but a brush still on a spot keeps wearing it.
    game.minigame->SetActive(true);
    MoveBrushTo(game, Spot(game, 4).GetTransform().Position());
    EXPECT_FALSE(Spot(game, 4).ActiveSelf());
    EXPECT_FALSE(game.screen.winAnimation->ActiveSelf()) << "the outcome was decided already";
    RunFor(*app, CrocoMinigame::END_DELAY);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(wins, 0);
}

TEST_F(CrocoMinigameTest, TheHeldBrushFollowsThePointerAndStopsWhenLetGo) {
    CrocoMinigame& game = Playing({CrocoRecord(0.05f, 1)}, 0.5);
    const Vec2 grip = pointer.CentreOf(*game.Toothbrush->FindChild("Grip"));
    pointer.Press(grip);
    ASSERT_TRUE(game.brush->IsDragging());
    // The offset is in screen pixels, 100 to the left, while the velocity read below belongs to
    // the physics body that carries the brush along.
    pointer.MoveTo(grip + Vec2{-100, 0});
    RunFor(*app, 2 * STEP);
    const Vec2 v = game.Toothbrush->GetComponent<PhysicsBody>()->Velocity();
    EXPECT_LT(v.x, 0) << "towards the pointer";
    EXPECT_NEAR(v.y, 0, 0.5f);
    pointer.Release();
    EXPECT_EQ(game.Toothbrush->GetComponent<PhysicsBody>()->Velocity(), (Vec2{0, 0})) << "stopped at once";
}

TEST_F(CrocoMinigameTest, TheBrushTurnsOverBelowTheMiddleLine) {
    CrocoMinigame& game = Playing({CrocoRecord(0.05f, 1)}, 0.5);
    const float middle = game.center->GetTransform().Position().y;
    game.Toothbrush->GetTransform().SetPosition({6, middle - 1, 0});
    // One step is enough for the flip flag, while the y scale takes longer to pass from
    // BRUSH_SCALE to its negative; the next check catches it in between.
    RunFor(*app, STEP);
    EXPECT_TRUE(game.IsFlip());
    RunFor(*app, 0.1);
    const float half = game.Toothbrush->GetTransform().LocalScale().y;
    EXPECT_GT(half, -CrocoMinigame::BRUSH_SCALE);
    EXPECT_LT(half, CrocoMinigame::BRUSH_SCALE) << "half way over";
    // Back above before the turn is done: the new turn starts from there and wins.
    game.Toothbrush->GetTransform().SetPosition({6, middle + 1, 0});
    RunFor(*app, 0.3);
    EXPECT_FALSE(game.IsFlip());
    EXPECT_FLOAT_EQ(game.Toothbrush->GetTransform().LocalScale().y, CrocoMinigame::BRUSH_SCALE);
}

}  // namespace

namespace {

TEST_F(CrocoMinigameTest, TheCountdownStandsStillWhileTheWindowIsMinimised) {
    CrocoMinigame& game = Playing({CrocoRecord(0.05f, 0, {.timer = 5})}, 0.5);
    const float left = game.CurrTime();
    app->OnWindowChange(WindowChange::Hidden);
    testing_support::RunFrames(*app, 640);  // ten seconds of frames, twice the countdown
    // Compared exactly, since not even one hidden frame may be taken off the countdown.
    EXPECT_EQ(game.CurrTime(), left);
    EXPECT_TRUE(game.isPlaying);
    app->OnWindowChange(WindowChange::Shown);
    RunFor(*app, 1);
    EXPECT_NEAR(game.CurrTime(), left - 1, 0.05f) << "the countdown goes on from where it stood";
    EXPECT_EQ(losses, 0);
}

}  // namespace
