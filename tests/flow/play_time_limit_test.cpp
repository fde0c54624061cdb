/*
 * Checks the daily play limit inside the full game scene: when the zoo falls asleep, which time
 * counts towards the limit and what wakes the zoo again. Play time is added directly or by running
 * frames, and the day comes from a string the test can change. The limit is a shared instance, so
 * the fixture sets its calendar and minutes before the first frame of each test.
 */
#include <gtest/gtest.h>

#include "platform/app/object_query.h"
#include "platform/app/pause_state.h"
#include "services/audio_manager.h"
#include "services/play_time_limit.h"
#include "support/game_scene_fixture.h"
#include "support/grown_up_gate_driver.h"

using namespace game;
using testing_support::GameSceneFixture;

namespace {

constexpr double MINUTE = 60;

/// The game scene with a play-time limit of ten minutes and a calendar the test turns.
class PlayTimeLimitTest : public ::testing::Test {
protected:
    GameSceneFixture game;
    std::string date = "2027-01-01";
    PlayTimeLimit& limit = PlayTimeLimit::Instance();

    PlayTimeLimitTest() {
        // Reads the member on every call, so assigning a new date is enough to turn the day.
        limit.SetCalendar([this] { return date; });
        limit.SetLimitMinutes(10);
        game.Frames(1);
    }
    // Looks for the sleeping screen in the scene itself, so it tests what is shown and not a flag
    // in the limit.
    bool Asleep() { return engine::FindObjectByPath(game.App(), "SleepCanvas/ZooAsleep") != nullptr; }
};

TEST_F(PlayTimeLimitTest, TheRunningMinigameFinishesFirstAndTheZooSleepsAfterIt) {
    game.Player().StartLoop();
    game.Frames(1);
    // Uses up the whole limit while a minigame is running; sleep has to wait until that one ends.
    limit.AddPlay(10 * MINUTE);
    game.For(2);
    ASSERT_NE(game.Running(), nullptr) << "the limit never cuts a minigame short";
    EXPECT_FALSE(Asleep());

    game.Running()->Win();
    game.Frames(2);
    EXPECT_EQ(game.Running(), nullptr) << "the sequence stops after the minigame that used the time up";
    EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::MainMenu);
    EXPECT_TRUE(Asleep());
    EXPECT_TRUE(AudioManager::Instance().IsMusicSilenced()) << "the lullaby plays in place of the theme";
    EXPECT_TRUE(testing_support::Logged(game.App(), "The zoo is asleep"));
}

TEST_F(PlayTimeLimitTest, OnlyTimeInFrontCountsAndNothingWhenOff) {
    game.For(3);
    EXPECT_NEAR(limit.PlayedToday(), 3, 0.1);
    for (engine::PauseReason reason : {engine::PauseReason::OutOfSight, engine::PauseReason::Unfocused}) {
        game.App().SetPaused(reason, true);
        game.For(0);
        // 600 frames of 0.1 s make a full minute for each reason, far outside the 0.1 s tolerance
        // if any of it were counted.
        for (int i = 0; i < 600; ++i) game.App().RunFrame(0.1f);
        game.App().SetPaused(reason, false);
    }
    EXPECT_NEAR(limit.PlayedToday(), 3, 0.1) << "a minimised or unfocused game counts nothing";

    limit.SetLimitMinutes(0);
    game.For(3);
    EXPECT_NEAR(limit.PlayedToday(), 3, 0.1);
    limit.SetLimitMinutes(25);  // not one of the choices: off
    // A value that is not offered is stored as 0, not rounded to a nearby choice.
    EXPECT_EQ(limit.LimitMinutes(), 0);
}

TEST_F(PlayTimeLimitTest, TheNextDayOrTheGrownUpGateWakesTheZoo) {
    limit.AddPlay(10 * MINUTE);
    game.Frames(1);
    ASSERT_TRUE(Asleep()) << "on the menu the zoo sleeps at once";
    game.Click("**/PlayButton");
    game.Frames(2);
    EXPECT_EQ(game.Running(), nullptr) << "the night takes every press";

    date = "2027-01-02";
    game.Frames(1);
    EXPECT_FALSE(Asleep());
    EXPECT_TRUE(testing_support::Logged(game.App(), "The zoo is awake"));
    EXPECT_FALSE(AudioManager::Instance().IsMusicSilenced());

    // The new day began from nothing, so the full ten minutes are needed again to bring sleep
    // back.
    limit.AddPlay(10 * MINUTE);
    game.Frames(1);
    ASSERT_TRUE(Asleep());
    testing_support::GrownUpGateDriver gate(game.App());
    game.Click("**/WakeButton");
    ASSERT_TRUE(gate.Shown());
    // One more than the right answer is sure to be wrong, whatever the gate asks.
    gate.Answer(gate.RightAnswer() + 1);
    game.Frames(1);
    EXPECT_TRUE(Asleep()) << "a wrong answer leaves the zoo asleep";
    // Asked for afresh, so the test holds even if the question changes after a wrong answer.
    gate.Answer(gate.RightAnswer());
    game.Frames(2);
    EXPECT_FALSE(Asleep());
    EXPECT_NEAR(limit.PlayedToday(), 0, 0.1) << "woken, the child has a fresh stretch today";
}

}  // namespace
