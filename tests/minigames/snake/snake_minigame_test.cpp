/*
 * Drives the snake minigame inside a test app with a simulated pointer, after checking the
 * steering arithmetic on its own. The fixture finds the snake and its treat in the scene, and its
 * drag helper presses on the snake and keeps moving the pointer until a condition holds or time
 * runs out. The scene tests follow one round: help card, steering, touching the treat or running
 * out of time, then the end picture and the counted result. Time passes only as the app runs
 * frames, so the waits are sums of the minigame's own delays plus a small margin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "minigames/snake/snake_minigame.h"
#include "minigames/snake/snake_mouse_controller.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/sprite_view.h"
#include "presentation/sprite_renderer_animator.h"
#include "support/minigame_fixture.h"
#include "support/test_records.h"
#include "test_app.h"

using namespace engine;
using namespace game;
using testing_support::Record;
using testing_support::RunFor;

namespace {

TEST(MouseController, WantsSpeedInProportionToTheDistanceUpToTheCap) {
    EXPECT_EQ(MouseController::TargetVelocity({0, 0, 0}, 2), (Vec3{})) << "the pointer on the centre: rest";
    // An offset this small would give a speed of 0.000002, yet exactly zero is expected: close to
    // the centre the snake rests instead of creeping.
    EXPECT_EQ(MouseController::TargetVelocity({0.000001f, 0, 0}, 2), (Vec3{}));
    EXPECT_EQ(MouseController::TargetVelocity({3, -1, 0}, 2), (Vec3{6, -2, 0}));
    const SnakeMinigameDifficulty defaults;
    // Speed and cap come from the record's defaults, so changing those changes this table. At 4.9
    // units the wish is 4.9 * 2 = 9.8, under the cap; at 6 units it is 12 and gets cut to 10.
    struct Case {
        float distance, speed;
    } cases[] = {{1, 2}, {4.9f, 9.8f}, {5, 10}, {6, 10}, {20, 10}};  // capped beyond 5 units
    for (const Case& c : cases) {
        const Vec3 v = MouseController::CapSpeed(MouseController::TargetVelocity({0, c.distance, 0}, defaults.speed),
                                                 defaults.maxSpeed);
        EXPECT_NEAR(v.Length(), c.speed, 1e-4f) << c.distance;
        EXPECT_NEAR(v.y, v.Length(), 1e-4f) << "the cap keeps the direction";
    }
}

class SnakeMinigameTest : public testing_support::MinigameTest<SnakeMinigame> {
protected:
    SnakeMinigameTest() : MinigameTest("SnakeMinigame") {}
    static SceneObject& Snake(SnakeMinigame& game) { return *game.Owner().FindPath("Minigame/Snake"); }
    static SceneObject& Target(SnakeMinigame& game) { return *game.Owner().FindPath("Minigame/Target"); }
    static Vec2 Velocity(SnakeMinigame& game) { return Snake(game).GetComponent<PhysicsBody>()->Velocity(); }
    /// Grabs the snake and pulls it towards `to` until `done` holds (at most `seconds`).
    template <class F>
    void DragTowards(SnakeMinigame& game, Vec2 to, F done, double seconds = 5) {
        pointer.Press(pointer.CentreOf(Snake(game)));
        // Nothing else in the loop runs the app, so the pointer moves are what bring the clock to
        // `end`. Running out of time is silent and the button stays down: callers check the
        // outcome and release the pointer themselves.
        const double end = app->GetTime().Now() + seconds;
        while (!done() && app->GetTime().Now() < end) pointer.MoveTo(to);
    }
};

TEST_F(SnakeMinigameTest, TheHeldSnakeFollowsThePointerAndGlidesOnWhenLetGo) {
    SnakeMinigame& game = Playing({Record<SnakeMinigameDifficulty>()}, 0.5);
    const Vec3 start = Snake(game).GetTransform().Position();
    const Vec2 below = pointer.CentreOf(Snake(game)) + Vec2{0, 200};  // screen y grows downwards
    DragTowards(game, below, [&] { return Snake(game).GetTransform().Position().y < start.y - 0.5f; });
    EXPECT_LT(Snake(game).GetTransform().Position().y, start.y - 0.5f) << "pulled down";
    EXPECT_NEAR(Snake(game).GetTransform().Position().x, start.x, 0.05f) << "straight towards the pointer";
    // The snake must still be moving down here, or the check after the release would prove
    // nothing.
    ASSERT_LT(Velocity(game).y, 0);

    pointer.Release();
    const MouseController& controller = *Snake(game).GetComponent<MouseController>();
    EXPECT_FALSE(controller.IsDrag());
    EXPECT_LT(Velocity(game).y, 0) << "letting go does not stop the snake";
    const Vec3 released = Snake(game).GetTransform().Position();
    RunFor(*app, 0.2);
    EXPECT_LT(Snake(game).GetTransform().Position().y, released.y) << "it glides on";
}

TEST_F(SnakeMinigameTest, NothingSteersTheSnakeBeforePlayStarts) {
    // The 5 s delay keeps the help card up for the whole test unless a press removes it.
    SnakeMinigame& game = Start({Record<SnakeMinigameDifficulty>({.delay = 5})});
    const Vec3 start = Snake(game).GetTransform().Position();
    // The press on the snake hides the help card; the drag steers only once play has started.
    pointer.Press(pointer.CentreOf(Snake(game)));
    EXPECT_TRUE(Snake(game).GetComponent<MouseController>()->IsDrag());
    pointer.MoveTo(pointer.CentreOf(Snake(game)) + Vec2{300, 0});
    EXPECT_TRUE(game.isPlaying) << "the first press started play";
    // The goal is worked out again from where the snake is now, so it lies 300 pixels to its right
    // and gives a pull once play is on.
    pointer.MoveTo(pointer.CentreOf(Snake(game)) + Vec2{300, 0});
    EXPECT_GT(Snake(game).GetTransform().Position().x, start.x);
}

TEST_F(SnakeMinigameTest, ATouchThatBeganBeforePlayDoesNotCount) {
    SnakeMinigame& game = Start({Record<SnakeMinigameDifficulty>({.delay = 1})});
    // Moved before any waiting, so the overlap begins during the 1 s help delay and is merely
    // continuing in the half second of play that follows.
    Snake(game).GetTransform().SetPosition(Target(game).GetTransform().Position());  // on the treat already
    RunFor(*app, 1.5);
    ASSERT_TRUE(game.isPlaying);
    EXPECT_FALSE(game.IsDecided()) << "only the start of an overlap counts, and it came too early";
}

TEST_F(SnakeMinigameTest, ReachingTheTreatWinsOnceWithTheHappySnakeThenThePicture) {
    SnakeMinigame& game = Playing({Record<SnakeMinigameDifficulty>()}, 0.5);
    // Play also stops when the countdown ends, so the happy sprite and the win text below are what
    // show that the treat was reached.
    DragTowards(game, pointer.CentreOf(Target(game)), [&] { return !game.isPlaying; });
    ASSERT_FALSE(game.isPlaying) << "the snake reached its treat";
    EXPECT_EQ(game.sr->sprite, game.winSprite);
    EXPECT_FALSE(game.srAnim->IsEnabled()) << "the slither stops on the happy face";
    EXPECT_EQ(game.screen.DebugText(), BaseBaseMinigame::WIN_TEXT);
    EXPECT_TRUE(game.minigame->ActiveSelf()) << "the garden stays in view a moment";
    EXPECT_FALSE(game.screen.winAnimation->ActiveSelf());

    // Another treat under the snake changes nothing.
    SceneObject& second = game.minigame->CreateChild("SecondTreat");
    second.GetTransform().SetPosition(Snake(game).GetTransform().Position());
    auto& reach = second.AddComponent<CircleCollider>();
    reach.isTrigger = true;
    reach.radius = 1;
    RunFor(*app, SnakeMinigame::WIN_PICTURE_DELAY + 0.05);
    EXPECT_TRUE(game.screen.winAnimation->ActiveSelf());
    EXPECT_FALSE(game.minigame->ActiveSelf());
    // Together with the wait above this makes WIN_END_DELAY plus 0.05 s since the win, enough for
    // the result to be counted.
    RunFor(*app, SnakeMinigame::WIN_END_DELAY - SnakeMinigame::WIN_PICTURE_DELAY);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
}

TEST_F(SnakeMinigameTest, TheCountdownEndsItByTheRecord) {
    for (bool winIfTimerEnds : {false, true}) {
        SCOPED_TRACE(winIfTimerEnds ? "the timer's end wins" : "the timer's end loses");
        // Both rounds run in one fixture and share its counters, so they start again from zero.
        wins = losses = 0;
        SnakeMinigame& game = Start({Record<SnakeMinigameDifficulty>({.timer = 1, .winIfTimerEnds = winIfTimerEnds})});
        // Half a second for the help card, one second of timer and a small margin to land just
        // past the end.
        RunFor(*app, 0.5 + 1 + 0.05);
        ASSERT_FALSE(game.isPlaying);
        EXPECT_TRUE(game.srAnim->IsEnabled()) << "no happy face without the treat";
        EXPECT_NE(game.sr->sprite, game.winSprite);
        if (!winIfTimerEnds) {
            EXPECT_TRUE(game.screen.loseAnimation->ActiveSelf()) << "the sleepy snake at once";
            EXPECT_FALSE(game.minigame->ActiveSelf());
        }
        RunFor(*app, SnakeMinigame::WIN_END_DELAY);
        EXPECT_EQ(wins, winIfTimerEnds ? 1 : 0);
        EXPECT_EQ(losses, winIfTimerEnds ? 0 : 1);
    }
}

}  // namespace
