/*
 * Checks how the turtle flipper turns the arrow's angle into a landing, first as plain arithmetic
 * and then in a running scene. A tap on a resting turtle during play takes the arrow's reading,
 * which fixes whether that turtle will land upright; the jump and fall then play out over several
 * frames. The fixture therefore sets the arrow just before tapping and runs frames until the
 * turtle is down. The round is won once the turtles stand upright and lost if the countdown ends
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "minigames/turtleflipper/turtle_actions.h"
#include "minigames/turtleflipper/turtle_flipper.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/render/sprite_view.h"
#include "presentation/sprite_renderer_animator2.h"
#include "support/minigame_fixture.h"
#include "support/test_records.h"
#include "test_app.h"

using namespace engine;
using namespace game;
using testing_support::Record;
using testing_support::RunFor;

namespace {

TEST(TurtleActions, ReadsTheArrowInWholeDegreesAndTheWindowIncludesItsEnds) {
    // The fraction is cut off before 360 is taken away from readings of 180 and more: 359.9
    // becomes 359, then -1, not 0. So the window is slightly uneven on the raw angle: 25.9 reads
    // as 25 and is inside, while 334.9 reads as -26 and is outside.
    struct Case {
        float arrow, read;
    } cases[] = {{0, 0}, {25.9f, 25}, {179.99f, 179}, {180, -180}, {334, -26}, {359, -1}, {359.9f, -1}};
    for (const Case& c : cases) EXPECT_EQ(TurtleActions::ReadArrow(c.arrow), c.read) << c.arrow;
    TurtleActions turtle;
    for (float in : {-25.f, 0.f, 25.f}) EXPECT_TRUE(turtle.InWindow(in)) << in;
    for (float out : {-26.f, 26.f, 180.f}) EXPECT_FALSE(turtle.InWindow(out)) << out;
}

class TurtleFlipperTest : public testing_support::MinigameTest<TurtleFlipper> {
protected:
    TurtleFlipperTest() : MinigameTest("TurtleFlipperMinigame") {}

    static TurtleActions& Turtle(TurtleFlipper& game, size_t i) { return *game.taList[i]; }
    /// Points the arrow at `degrees` and taps turtle `i` in the same frame.
    void TapAt(TurtleFlipper& game, size_t i, float degrees) {
        // The arrow keeps turning during play, so it is set right before the tap; running frames
        // in between would change the angle the turtle reads.
        game.Arrow->GetTransform().SetLocalRotation(degrees);
        pointer.Tap(pointer.CentreOf(Turtle(game, i).Owner()));
    }
    /// Runs frames until turtle `i` has landed (at most `seconds`).
    bool Land(TurtleFlipper& game, size_t i, double seconds = 3) {
        const double end = app->GetTime().Now() + seconds;
        // One frame runs before the first check, and both the rise and the fall count as being in
        // the air.
        do app->RunFrame();
        while ((Turtle(game, i).IsJumping() || Turtle(game, i).IsFaling()) && app->GetTime().Now() < end);
        // Tells a landing from running out of time. It is also true for a turtle that never
        // jumped, so the tests look at the win state or the jump as well.
        return !Turtle(game, i).IsJumping() && !Turtle(game, i).IsFaling();
    }
};

TEST_F(TurtleFlipperTest, TheArrowTurnsOnlyWhilePlaying) {
    TurtleFlipper& game = Start({Record({.timer = 1})});
    const float speed = game.ArrowRotateSpeed();
    // The speed may have either sign, so its size is what is held to the limits.
    EXPECT_GE(std::fabs(speed), TurtleFlipper::MIN_ARROW_SPEED);
    EXPECT_LE(std::fabs(speed), TurtleFlipper::MAX_ARROW_SPEED);
    const float still = game.Arrow->GetTransform().LocalRotation();
    RunFor(*app, 0.3);
    EXPECT_EQ(game.Arrow->GetTransform().LocalRotation(), still) << "still while the help card shows";
    // This wait crosses the start of play, and the next one outlasts the 1 s timer.
    RunFor(*app, 0.5);
    EXPECT_NE(game.Arrow->GetTransform().LocalRotation(), still);
    RunFor(*app, 1);
    ASSERT_FALSE(game.isPlaying);
    const float stopped = game.Arrow->GetTransform().LocalRotation();
    RunFor(*app, 0.3);
    EXPECT_EQ(game.Arrow->GetTransform().LocalRotation(), stopped) << "still after the end";
}

TEST_F(TurtleFlipperTest, ATapNearUprightLandsTheTurtleUprightAndAFarOneCrooked) {
    TurtleFlipper& game = Playing({Record({.timer = 20})}, 0.5);
    TapAt(game, 0, 10);
    EXPECT_TRUE(Turtle(game, 0).IsJumping());
    EXPECT_EQ(Turtle(game, 0).DesiredAngle(), 10);
    EXPECT_EQ(game.screen.DebugText(), "Desired angle : 10 True");
    // Read after the tap, with the jump already begun, so the landing height is held to it only
    // within 0.3.
    const float restY = Turtle(game, 0).Owner().GetTransform().Position().y;
    ASSERT_TRUE(Land(game, 0));
    EXPECT_TRUE(Turtle(game, 0).GetWinState());
    EXPECT_NEAR(Turtle(game, 0).Owner().GetTransform().Rotation(), 10, 1e-3f);
    EXPECT_EQ(Turtle(game, 0).sranim->currSequence, 1) << "standing proud";
    EXPECT_NEAR(Turtle(game, 0).Owner().GetTransform().Position().y, restY, 0.3f) << "back on its platform";

    TapAt(game, 1, 200);  // read as -160: far from upright
    EXPECT_EQ(game.screen.DebugText(), "Desired angle : -160 False");
    ASSERT_TRUE(Land(game, 1));
    EXPECT_FALSE(Turtle(game, 1).GetWinState());
    const float tilt = Turtle(game, 1).Owner().GetTransform().Rotation();
    // A crooked turtle does not end at the -160 it read but somewhere from -60 to 20. Part of that
    // range lies inside the upright window, so the win state, not the final tilt, decides.
    EXPECT_TRUE(tilt >= -60 - 1e-3f && tilt <= 20 + 1e-3f) << tilt;
    EXPECT_EQ(Turtle(game, 1).sranim->currSequence, 0);
    EXPECT_FALSE(game.IsDecided());
}

TEST_F(TurtleFlipperTest, ATapOnATurtleInTheAirOrWithoutItsTagIsIgnored) {
    TurtleFlipper& game = Playing({Record({.timer = 20})}, 0.5);
    TapAt(game, 0, 5);
    RunFor(*app, 0.05);
    // An accepted tap would replace the reading of 5 with 120 and spoil the landing.
    TapAt(game, 0, 120);  // rising: ignored
    EXPECT_EQ(Turtle(game, 0).DesiredAngle(), 5);
    ASSERT_TRUE(Land(game, 0));
    EXPECT_TRUE(Turtle(game, 0).GetWinState());

    Turtle(game, 1).Owner().SetTag("");
    // The arrow is straight up and the turtle at rest, which leaves the missing tag as the reason
    // for no jump.
    TapAt(game, 1, 0);
    EXPECT_FALSE(Turtle(game, 1).IsJumping());
}

TEST_F(TurtleFlipperTest, TheFirstPressOnlyHidesTheHelpCard) {
    TurtleFlipper& game = Start({Record({.timer = 20, .delay = 5})});
    TapAt(game, 0, 0);
    EXPECT_TRUE(game.isPlaying);
    // The same tap is repeated below and does start a jump, so the first one was used up by the
    // help card.
    EXPECT_FALSE(Turtle(game, 0).IsJumping());
    TapAt(game, 0, 0);
    EXPECT_TRUE(Turtle(game, 0).IsJumping());
}

TEST_F(TurtleFlipperTest, EveryTurtleUprightWinsAndTheCountdownLosesOtherwise) {
    TurtleFlipper& game = Playing({Record({.timer = 20})}, 0.5);
    for (size_t i = 0; i < game.taList.size(); ++i) {
        TapAt(game, i, 0);
        ASSERT_TRUE(Land(game, i));
    }
    // No further frames run after the last landing: the win is decided by the time that turtle is
    // down.
    EXPECT_FALSE(game.isPlaying);
    EXPECT_EQ(game.screen.DebugText(), BaseBaseMinigame::WIN_TEXT);
    RunFor(*app, TurtleFlipper::END_DELAY + 0.05);
    EXPECT_EQ(wins, 1);

    wins = losses = 0;
    TurtleFlipper& slow = Playing({Record({.timer = 1})}, 0.5);
    // One upright turtle is not enough, so the countdown still ends this round as a loss.
    TapAt(slow, 0, 0);
    RunFor(*app, 1 + TurtleFlipper::END_DELAY + 0.1);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(wins, 0);
}

}  // namespace
