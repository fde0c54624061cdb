/*
 * Plays the owl game on a headless app and checks its lean, its feet, its buttons and its two
 * endings. The lean is CurrZ, positive to the left, and a press changes it at once, while falling,
 * changing feet and testing the limit wait for the next frame. So the tests press, read what the
 * press did, and then run a frame to see the rest. Pushes are named by the lean and not by the
 * side, because the seed decides which way the owl starts. The win and loss counts come from the
 * fixture and move after END_DELAY has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "flow/difficulty_loader.h"
#include "minigames/owl/owl_lean_hint.h"
#include "minigames/owl/owl_minigame.h"
#include "platform/core/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/render/sprite_view.h"
#include "support/minigame_fixture.h"
#include "support/test_records.h"
#include "test_app.h"

using namespace engine;
using namespace game;
using testing_support::ExpectRejected;
using testing_support::Record;
using testing_support::RunFor;

namespace {

// Each case pairs a file's text with the exact message it must give. The second and third cases
// set isWinIfTimerEnds to true, so that the first rule is met and the message is about the field
// under test.
TEST(OwlMinigameDifficulty, ALevelThatCouldNeverBeWonIsRejected) {
    ExpectRejected<OwlMinigameDifficulty>(
        {
            {R"([{"timer": 9}])",
             "Difficulty file owl.json, record 0, field \"isWinIfTimerEnds\": must be true: the owl is won by holding "
             "it up "
             "to the end"},
            {R"([{"isWinIfTimerEnds": true, "maxAngle": 0}])",
             R"(Difficulty file owl.json, record 0, field "maxAngle": must be greater than 0)"},
            {R"([{"isWinIfTimerEnds": true, "chengeByClick": -5}])",
             R"(Difficulty file owl.json, record 0, field "chengeByClick": must be greater than 0)"},
        },
        "owl.json");
}

// One frame of game time. 1/64 has an exact binary value, so adding frames up brings in no
// rounding, as steps of 1/60 would.
constexpr float FRAME = 1.0f / 64;

// Lets a test say "back" or "over" and hold for either starting side. Both pushes look at
// IsFallLeft at the moment of the call, and that changes in a frame step, so two pushes with no
// frame between them use the same idea of the lean side.
class OwlMinigameTest : public testing_support::MinigameTest<OwlMinigame> {
protected:
    OwlMinigameTest() : MinigameTest("OwlMinigame") {}
    /// Presses the button on the side the owl leans to (pushing it back towards upright).
    static void PushBack(OwlMinigame& game) { game.IsFallLeft() ? game.OnLeftClick() : game.OnRightClick(); }
    // Presses the button away from the lean, so the lean grows: to the left it becomes more
    // positive, to the right more negative.
    static void PushOver(OwlMinigame& game) { game.IsFallLeft() ? game.OnRightClick() : game.OnLeftClick(); }
    static SceneObject& Anchor(OwlMinigame& game, bool left) { return *(left ? game.leftAhchor : game.rightAhchor); }
};

TEST_F(OwlMinigameTest, StartsLeaningOnTheFootItFallsTowards) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        app->GetRandom().Seed(seed);
        OwlMinigame& game = Start({Record<OwlMinigameDifficulty>({.winIfTimerEnds = true})});
        const float max = game.Difficulty().maxAngle;
        // The start lean is between a quarter and a half of the limit. With the default limit of
        // 70 that is 17.5 to 35 degrees, to either side.
        EXPECT_GE(std::fabs(game.CurrZ()), 0.25f * max);
        EXPECT_LE(std::fabs(game.CurrZ()), 0.5f * max);
        EXPECT_EQ(game.CurrZ() > 0, game.IsFallLeft()) << "it leans the way it falls";
        EXPECT_EQ(game.owl->Parent(), &Anchor(game, game.IsFallLeft())) << "hanging on that foot";
        EXPECT_NEAR(Anchor(game, game.IsFallLeft()).GetTransform().Rotation(), game.CurrZ(), 1e-3f);
        const SpriteView& standing = *(game.IsFallLeft() ? game.leftLeg : game.rightLeg);
        EXPECT_NEAR(standing.Owner().GetTransform().Rotation(), 0, 1e-3f) << "the leg it stands on is upright";
        // The old game must be gone before the next seed starts one: Uninit ends it, and the frame
        // that follows removes its objects.
        game.Uninit();
        RunFor(*app, FRAME);
    }
}

TEST_F(OwlMinigameTest, FallsFasterUntilItPassesUprightThenStartsTheOtherWayFromTheOvershoot) {
    OwlMinigame& game = Playing({Record<OwlMinigameDifficulty>({.winIfTimerEnds = true})}, 0.5);
    const bool startedLeft = game.IsFallLeft();
    // The feet's parent marks the place where the owl stands when upright. It is read before the
    // owl changes feet and compared at the end, to show that the change did not shift the owl
    // sideways or up.
    const Vec3 uprightAt = game.leftAhchor->Parent()->GetTransform().Position();
    const float before = std::fabs(game.CurrZ());
    RunFor(*app, 0.25);
    EXPECT_GT(std::fabs(game.CurrZ()), before) << "left alone it tips further";
    EXPECT_GT(std::fabs(game.FallSpeed()), 0);
    // Push it back past upright: at the next frame it hangs on the other foot. A push never speeds
    // the fall it pushes against, so it is the last push that carries the owl over, this far.
    float overshoot = 0;
    // Also stops when play ends, so that an owl that falls cannot keep the loop running for ever;
    // the assertion after it then reports that the foot never changed.
    while (game.IsFallLeft() == startedLeft && game.isPlaying) {
        PushBack(game);
        // Read between the push and the frame, because the frame step is what changes the foot and
        // starts the new fall. The value left after the loop belongs to the push that crossed
        // upright.
        overshoot = game.CurrZ();
        RunFor(*app, FRAME);
    }
    ASSERT_NE(game.IsFallLeft(), startedLeft);
    EXPECT_EQ(game.owl->Parent(), &Anchor(game, game.IsFallLeft()));
    EXPECT_NEAR(Anchor(game, startedLeft).GetTransform().Rotation(), 0, 1e-3f) << "the old foot stands straight again";
    // The new fall starts at the overshoot, then gains one frame of its acceleration.
    const OwlMinigameDifficulty& d = game.Difficulty();
    const float gained = (game.IsFallLeft() ? 1 : -1) * d.fallSpeedAcceleration * app->GetTime().DeltaTime();
    // If the new fall began at 0, its speed would be the gained part alone. The overshoot has to
    // be clearly larger than that, or the next check would pass for both rules.
    ASSERT_GT(std::fabs(overshoot), 2 * std::fabs(gained)) << "an overshoot a reset to 0 could not pass for";
    // The overshoot in degrees becomes the starting speed, held within the top speed either way.
    // With the default top speed of 20, an overshoot of -5 gives about -5 and one of -25 gives
    // -20.
    EXPECT_NEAR(game.FallSpeed(), std::clamp(overshoot + gained, -d.fallSpeedMax, d.fallSpeedMax), 1e-4f);
    EXPECT_EQ(game.FallSpeed() > 0, game.IsFallLeft()) << "the new fall's way";
    // Stood up straight on its new foot, the owl is where it always stands.
    Anchor(game, game.IsFallLeft()).GetTransform().SetRotation(0);
    const Vec3 owlAt = game.owl->GetTransform().Position();
    EXPECT_NEAR(owlAt.x, uprightAt.x, 1e-3f);
    EXPECT_NEAR(owlAt.y, uprightAt.y, 1e-3f);
}

TEST_F(OwlMinigameTest, APushOnTheLeanSideKeepsTheSpeedAndOneOnTheOtherSideAddsToIt) {
    OwlMinigame& game = Playing({Record<OwlMinigameDifficulty>({.winIfTimerEnds = true})}, 0.5);
    const float change = game.Difficulty().chengeByClick;
    float lean = game.CurrZ(), speed = game.FallSpeed();
    // The sign of the lean side, so that one formula serves both. With a step of 5, a left lean of
    // 20 is pushed back to 15 and a right lean of -20 to -15.
    const float way = game.IsFallLeft() ? 1 : -1;
    PushBack(game);
    EXPECT_FLOAT_EQ(game.CurrZ(), lean - way * change);
    EXPECT_FLOAT_EQ(game.FallSpeed(), speed);
    lean = game.CurrZ();
    PushOver(game);
    EXPECT_FLOAT_EQ(game.CurrZ(), lean + way * change);
    // A push with the fall adds its step times one frame to the speed: a step of 5 would add 5/64,
    // about 0.08, in the direction of the lean.
    EXPECT_NEAR(game.FallSpeed(), speed + way * change * FRAME, 1e-5f);
}

TEST_F(OwlMinigameTest, TheFirstPressOnlyHidesTheHelpCard) {
    // The delay of 5 s is far longer than a tap, so play that has begun after the first tap was
    // started by the press and not by the delay running out.
    OwlMinigame& game = Start({Record<OwlMinigameDifficulty>({.delay = 5, .winIfTimerEnds = true})});
    const float lean = game.CurrZ();
    SceneObject& button =
        *game.Owner().FindPath(game.IsFallLeft() ? "Canvas/Controls/LeftButton" : "Canvas/Controls/RightButton");
    pointer.Tap(pointer.CentreOf(button));
    EXPECT_TRUE(game.isPlaying) << "the card went";
    EXPECT_NEAR(game.CurrZ(), lean, 0.1f) << "that press pushed nothing (the owl only began to fall)";
    pointer.Tap(pointer.CentreOf(button));
    EXPECT_LT(std::fabs(game.CurrZ()), std::fabs(lean)) << "the next one pushes it back";
}

TEST_F(OwlMinigameTest, OnlyALeanBeyondTheLimitIsAFall) {
    // A still owl (no fall speed), so only the pushes move it. Its start lean depends on the seed
    // and the limit alone, so a first game on a seed tells it, and one push of the right size
    // then takes the second game's owl exactly to the limit.
    auto still = Record<OwlMinigameDifficulty>({.winIfTimerEnds = true});
    still->maxAngle = 30;
    still->fallSpeedAcceleration = 0;
    still->fallSpeedMax = 0;
    float start = 0, push = 0;
    uint64_t seed = 0;
    for (uint64_t s = 1; s < 50 && seed == 0; ++s) {
        app->GetRandom().Seed(s);
        OwlMinigame& probe = Start({still});
        start = std::fabs(probe.CurrZ());
        push = still->maxAngle - start;
        // In floats, start + (30 - start) may round to a neighbour of 30, and the test needs
        // equality. Other seeds give other leans, so the search takes the first one whose sum is
        // exact.
        if (start + push == still->maxAngle) seed = s;  // the sum lands on the limit exactly
        probe.Uninit();
        RunFor(*app, FRAME);
    }
    ASSERT_NE(seed, 0u);
    // A copy, so that the probe's record keeps its own step. The push size becomes the button's
    // step: a start of 10 would give a step of 20, and one push over then lands on 30.
    auto record = std::make_shared<OwlMinigameDifficulty>(*still);
    record->chengeByClick = push;
    app->GetRandom().Seed(seed);
    OwlMinigame& game = Start({record});
    ASSERT_EQ(std::fabs(game.CurrZ()), start) << "the same start lean on the same seed";
    RunFor(*app, 0.6);
    PushOver(game);
    ASSERT_EQ(std::fabs(game.CurrZ()), record->maxAngle) << "exactly at the limit";
    // Sixteen frames at exactly the limit. A frame step that tested for "at least" instead of
    // "more than" would end the game here.
    RunFor(*app, 0.25);
    EXPECT_TRUE(game.isPlaying) << "the limit itself still stands";
    PushOver(game);
    EXPECT_TRUE(game.isPlaying) << "a press never ends it by itself: the frame step tests the limit";
    RunFor(*app, FRAME);
    EXPECT_FALSE(game.isPlaying);
    EXPECT_EQ(game.screen.DebugText(), game.AngleLine()) << "the last lean, written after the loss text";
    EXPECT_FALSE(game.owl->GetComponent<SpriteView>()->IsEnabled()) << "the owl is off its feet";
    EXPECT_TRUE(game.screen.loseAnimation->ActiveSelf());
    RunFor(*app, OwlMinigame::END_DELAY);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(wins, 0);
}

TEST_F(OwlMinigameTest, HoldingItUpToTheEndWins) {
    OwlMinigame& game = Playing({Record<OwlMinigameDifficulty>({.timer = 2, .winIfTimerEnds = true})}, 0.5);
    while (game.isPlaying) {
        // Leans of up to 15 degrees are left to grow, and larger ones are pushed back long before
        // the default limit of 70. The loop ends on a win or a loss alike, so the text checked
        // after it is what tells them apart.
        if (std::fabs(game.CurrZ()) > 15) PushBack(game);
        RunFor(*app, FRAME);
    }
    EXPECT_EQ(game.screen.DebugText(), BaseBaseMinigame::WIN_TEXT);
    EXPECT_TRUE(game.screen.winAnimation->ActiveSelf());
    RunFor(*app, OwlMinigame::END_DELAY);
    EXPECT_EQ(wins, 1);
}

TEST_F(OwlMinigameTest, TheButtonOnTheLeanSideBreathes) {
    OwlMinigame& game = Playing({Record<OwlMinigameDifficulty>({.winIfTimerEnds = true})}, 0.5);
    const OwlLeanHint& left = *game.Owner().FindPath("Canvas/Controls/LeftButton")->GetComponent<OwlLeanHint>();
    const OwlLeanHint& right = *game.Owner().FindPath("Canvas/Controls/RightButton")->GetComponent<OwlLeanHint>();
    // The two checks together mean that one button hints and the other does not, whichever side
    // the owl leans to.
    EXPECT_EQ(left.IsHinting(), game.IsFallLeft());
    EXPECT_EQ(right.IsHinting(), !game.IsFallLeft());
}

TEST(OwlAngleLine, AnglesAreWholeTowardsZeroAndSpeedsHaveOneDecimal) {
    auto app = testing_support::MakeMinigameApp();
    SceneObject& driver = app->GetWorld().CreateObject("Player");
    int wins = 0, losses = 0;
    OwlMinigame& game = testing_support::StartMinigame<OwlMinigame>(
        *app,
        testing_support::CatalogTemplate("OwlMinigame", {Record<OwlMinigameDifficulty>({.winIfTimerEnds = true})}),
        driver, 0, wins, losses);
    const std::string line = game.AngleLine();
    // The cast drops the fraction, so 23.9 becomes 23 and -23.9 becomes -23, where rounding down
    // would give -24. The line is read before any further frame, while the speed is still 0.0.
    const int lean = static_cast<int>(game.CurrZ());
    EXPECT_EQ(line, "Angle: " + std::to_string(lean) + "/70  Speed: 0.0/20.0");
}

}  // namespace
