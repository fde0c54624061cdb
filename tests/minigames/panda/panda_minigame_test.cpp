// The panda minigame driven as a player drives it: taps on the two stumps, frames of game time.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "minigames/panda/panda_minigame.h"
#include "minigames/panda/panda_template.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "presentation/burst_picture.h"
#include "services/audio_manager.h"
#include "support/minigame_fixture.h"
#include "support/pointer_driver.h"
#include "support/test_records.h"
#include "test_app.h"

using namespace engine;
using namespace game;
using testing_support::ExpectOneReportAfter;
using testing_support::Logged;
using testing_support::Outcome;
using testing_support::Record;
using testing_support::RecordBasics;
using testing_support::RunFor;
using testing_support::RunFrames;

namespace {

/// A panda record: `matchs` right picks win, more than `maxWrongMatchs` wrong ones lose.
std::shared_ptr<PandaMinigameDifficulty> PandaRecord(uint8_t matchs = 4, uint8_t maxWrongMatchs = 2,
                                                     bool randomLeftRight = false) {
    // The shared basics are filled in first and the panda's own fields after them, in the
    // callback. The delay of 1 applies to the tests that do not set their own.
    return Record<PandaMinigameDifficulty>({.delay = 1}, [&](PandaMinigameDifficulty& r) {
        r.matchs = matchs;
        r.maxWrongMatchs = maxWrongMatchs;
        r.randomLeftRight = randomLeftRight;
    });
}

/// Which look a panda shows, read from the picture it draws: 0, 1, or -1 for neither.
int LookShown(const SceneObject& panda) {
    const auto* view = panda.GetComponent<SpriteView>();
    if (!view) return -1;
    const std::string& name = view->sprite.Name();
    // A search backwards from position 0 can match at the very start or not at all, so this asks
    // whether the name begins with the look's prefix, whatever frame or ending follows.
    if (name.rfind("panda/panda0_0_", 0) == 0) return 0;
    if (name.rfind("panda/panda1_0_", 0) == 0) return 1;
    return -1;
}

/// Records whether an emitter still plays when its object is torn down.
class PlayingAtTeardown : public Component {
public:
    // A Ref, because the emitter may already be gone when this component is destroyed. Get() then
    // gives null and the result stays at -1, which a test can tell from both real answers.
    Ref<ParticleEmitter> emitter;
    // Not owned: the integer belongs to the test and must outlive the object this component sits
    // on.
    int* playing = nullptr;  // -1 until teardown, then 0 or 1

protected:
    void OnDestroy() override {
        if (ParticleEmitter* e = emitter.Get()) *playing = e->IsPlaying() ? 1 : 0;
    }
};

class PandaMinigameTest : public ::testing::Test {
protected:
    // Must stay the first member: the driver and the pointer below are built from it, and members
    // are built in the order they are declared and destroyed in reverse.
    std::unique_ptr<Application> app = testing_support::MakeMinigameApp();
    SceneObject& driver = app->GetWorld().CreateObject("Player");
    int wins = 0, losses = 0;

    /// Instantiates, subscribes and initialises as the sequence driver does, lets the stumps' tap
    /// areas join the physics world, and clears the help card with a first press, as a player does.
    PandaMinigame& Start(DifficultyList records, uint8_t level = 0) {
        auto& game = testing_support::StartMinigame<PandaMinigame>(
            *app, testing_support::CatalogTemplate("PandaMinigame", std::move(records)), driver, level, wins, losses);
        // A press in the corner, away from the stumps. Without it the first tap of each test would
        // go to the help card and not count as a pick.
        pointer.Tap({10, 10});
        return game;
    }
    testing_support::PointerDriver pointer{*app};

    /// Presses and releases the pointer on the left or right stump.
    void Tap(PandaMinigame& game, bool left) {
        SceneObject* spot = game.Owner().FindPath(left ? "Minigame/LeftChoice" : "Minigame/RightChoice");
        ASSERT_NE(spot, nullptr);
        // The pointer moves to the stump before it goes down, and down and up each get a frame of
        // their own. The pick happens in the first of the two, so after a tap the clock is one
        // frame past the pick.
        InputEvent e;
        e.type = InputEvent::Type::PointerMove;
        e.position = app->ScreenRectOf(*spot).Center();
        app->Input().Feed(e);
        e.type = InputEvent::Type::PointerDown;
        app->Input().Feed(e);
        app->RunFrame();
        e.type = InputEvent::Type::PointerUp;
        app->Input().Feed(e);
        app->RunFrame();
    }
    /// Taps the side panda that differs from the centre one (right) or the one that matches it.
    void TapAnswer(PandaMinigame& game, bool right) {
        const bool leftDiffers = game.LeftGender() != game.CenterGender();
        // The side pandas differ from each other, so one of them is the right answer. If the left
        // one differs, a right answer is left and a wrong one is right; if it matches, the two
        // swap. Comparing the two booleans covers all four cases.
        Tap(game, leftDiffers == right);
    }
    static std::string Debug(PandaMinigame& game) { return game.screen.debugTextField->text; }
    static bool HeartShown(PandaMinigame& game, size_t i) { return game.health[i]->ActiveSelf(); }
};

TEST_F(PandaMinigameTest, DefaultRecordWinsAfterFourRightTaps) {
    PandaMinigame& game = Start({PandaRecord()});
    Ref<PandaMinigame> ref(game);
    // The text starts with a space because there is no earlier pick to report yet. The number
    // after WrongLeft counts the wrong picks made, so it begins at 0 although two are allowed.
    EXPECT_EQ(Debug(game), " Total: 4 WrongLeft: 0");
    EXPECT_FALSE(game.screen.debugTextField->IsEnabled()) << "the debug line is for testers only";

    // Three picks bring the total from 4 to 3, 2 and 1. The fourth is made apart, since it
    // replaces this text with the win text.
    for (int left = 3; left >= 1; --left) {
        TapAnswer(game, true);
        EXPECT_EQ(Debug(game), "Prev math right. Total: " + std::to_string(left) + " WrongLeft: 0");
    }
    EXPECT_FALSE(game.screen.winAnimation->ActiveSelf());
    TapAnswer(game, true);
    EXPECT_EQ(game.Matchs(), 0);
    EXPECT_FALSE(game.isPlaying);
    EXPECT_EQ(Debug(game), "You win");
    EXPECT_TRUE(game.screen.winAnimation->ActiveSelf());
    EXPECT_TRUE(game.minigame->ActiveSelf()) << "the pandas stay in view under the win picture";

    ExpectOneReportAfter(*app, PandaMinigame::WIN_END_DELAY, Outcome::Win, wins, losses, ref);
}

TEST_F(PandaMinigameTest, DefaultRecordLosesAfterTwoWrongTapsTakingHeartsFromTheTop) {
    PandaMinigame& game = Start({PandaRecord()});
    ASSERT_EQ(game.health.size(), PandaMinigameDifficulty::HEART_COUNT);
    EXPECT_TRUE(HeartShown(game, 0));
    EXPECT_TRUE(HeartShown(game, 1));
    EXPECT_FALSE(HeartShown(game, 2)) << "one heart per allowed wrong pick";

    // The highest heart showing goes first: with two allowed, the first wrong pick hides heart 1
    // and the second hides heart 0. Heart 2 was hidden from the start.
    TapAnswer(game, false);
    EXPECT_EQ(Debug(game), "Prev math wrong. Total: 4 WrongLeft: 1") << "a wrong pick uses up no right pick";
    EXPECT_TRUE(HeartShown(game, 0));
    EXPECT_FALSE(HeartShown(game, 1));
    EXPECT_TRUE(game.isPlaying);

    // The game is lost on the pick that brings the wrong count up to the allowed number, here the
    // second of two, and not on the one after it.
    TapAnswer(game, false);
    EXPECT_FALSE(HeartShown(game, 0)) << "the second wrong pick takes the last heart";
    EXPECT_FALSE(game.isPlaying);
    EXPECT_EQ(Debug(game), "Loser, ahahahah");
    EXPECT_FALSE(game.minigame->ActiveSelf()) << "the pandas and stumps go";
    EXPECT_TRUE(game.screen.loseAnimation->ActiveSelf());

    ExpectOneReportAfter(*app, PandaMinigame::LOSE_END_DELAY, Outcome::Loss, wins, losses, game);
}

TEST_F(PandaMinigameTest, WrongTapsLeaveTheRightOnesStillToMake) {
    // Two right picks win and three wrong ones lose. The order wrong, right, wrong leaves one
    // right pick to make and one heart, so neither end is reached until the last tap.
    PandaMinigame& game = Start({PandaRecord(2, 3)});
    TapAnswer(game, false);
    TapAnswer(game, true);
    TapAnswer(game, false);
    EXPECT_EQ(game.Matchs(), 1);
    EXPECT_TRUE(game.isPlaying) << "two wrong and one right pick of 2 and 3: play goes on";
    TapAnswer(game, true);
    EXPECT_EQ(Debug(game), "You win");
    RunFor(*app, PandaMinigame::WIN_END_DELAY + 0.1);
    EXPECT_EQ(wins, 1);
}

TEST_F(PandaMinigameTest, SidePandasFollowTheRecordAndShowTheirLooks) {
    for (bool randomLeftRight : {false, true}) {
        SCOPED_TRACE(randomLeftRight ? "random sides" : "fixed sides");
        // 200 right picks are far more than the 40 made here, so the game cannot be won in the
        // middle of the loop.
        PandaMinigame& game = Start({PandaRecord(200, 3, randomLeftRight)});
        // Sets keep one copy of each look seen, so a size of 2 means that both turned up during
        // the 40 trios and a size of 1 that the look never changed.
        std::set<bool> leftLooks, centreLooks;
        for (int trio = 0; trio < 40; ++trio) {
            EXPECT_NE(game.LeftGender(), game.RightGender()) << "trio " << trio;
            if (!randomLeftRight) {
                EXPECT_FALSE(game.LeftGender());
                EXPECT_TRUE(game.RightGender());
            }
            EXPECT_EQ(LookShown(*game.centerPanda), game.CenterGender() ? 1 : 0);
            EXPECT_EQ(LookShown(*game.leftPanda), game.LeftGender() ? 1 : 0);
            EXPECT_EQ(LookShown(*game.rightPanda), game.RightGender() ? 1 : 0);
            leftLooks.insert(game.LeftGender());
            centreLooks.insert(game.CenterGender());

            // With fixed sides the answer is the left panda exactly when the centre one is look 1.
            const bool tapLeft = randomLeftRight ? game.LeftGender() != game.CenterGender() : game.CenterGender();
            // Taken before the tap, which lowers the count and brings in the next trio. A drop of
            // exactly one shows that the tap was taken once and judged right.
            const uint8_t before = game.Matchs();
            Tap(game, tapLeft);
            ASSERT_EQ(game.Matchs(), before - 1)
                << "trio " << trio << " answered on the " << (tapLeft ? "left" : "right");
        }
        EXPECT_EQ(game.WrongMatchs(), 0);
        EXPECT_EQ(centreLooks.size(), 2u) << "the centre panda takes both looks";
        EXPECT_EQ(leftLooks.size(), randomLeftRight ? 2u : 1u);
        // The second pass starts its own game, so this one is ended and given a frame in which its
        // objects are removed.
        game.Uninit();
        RunFrames(*app, 1);
    }
}

TEST_F(PandaMinigameTest, NoHeartsMeansTheFirstWrongTapLoses) {
    PandaMinigame& game = Start({PandaRecord(4, 0)});
    for (size_t i = 0; i < game.health.size(); ++i) EXPECT_FALSE(HeartShown(game, i)) << "heart " << i;
    TapAnswer(game, false);
    // The count is 1 while the limit is 0, so the loss has to be found by "at least" and not by
    // equality, which this game would step over.
    EXPECT_EQ(game.WrongMatchs(), 1);
    EXPECT_EQ(Debug(game), "Loser, ahahahah");
    RunFor(*app, PandaMinigame::LOSE_END_DELAY + 0.1);
    EXPECT_EQ(losses, 1);
}

TEST_F(PandaMinigameTest, EachPickSparklesBrieflyAndANewPickReplacesThePendingStop) {
    PandaMinigame& game = Start({PandaRecord(10, 3)});
    ParticleEmitter& stars = *game.winParticles;
    ParticleEmitter& puffs = *game.loseParticles;

    TapAnswer(game, true);  // two frames: the down and the up
    // The pick fell in the tap's first frame and the clock now stands at the second, so one frame
    // is taken off to get the moment from which the burst time runs.
    const double firstPick = app->GetTime().Now() - app->GetTime().DeltaTime();
    EXPECT_TRUE(stars.IsPlaying());
    EXPECT_GT(stars.ParticleCount(), 0);

    TapAnswer(game, true);  // 1/32 s later, well inside the first burst
    const double secondPick = app->GetTime().Now() - app->GetTime().DeltaTime();
    ASSERT_LT(secondPick - firstPick, PandaMinigame::PARTICLE_BURST_TIME);
    // Aims 0.02 s past the first pick's stop. The second pick came 1/32 s, about 0.031 s, after
    // the first, so its own stop is still about 0.011 s away and the stars must be playing.
    RunFor(*app, firstPick + PandaMinigame::PARTICLE_BURST_TIME + 0.02 - app->GetTime().Now());
    EXPECT_TRUE(stars.IsPlaying()) << "the first pick's stop was cancelled by the second pick";
    RunFor(*app, secondPick + PandaMinigame::PARTICLE_BURST_TIME + 0.02 - app->GetTime().Now());
    EXPECT_FALSE(stars.IsPlaying()) << "the second pick's own stop ran";
    EXPECT_GT(stars.ParticleCount(), 0) << "stopping ends the emission, not the particles";

    // A wrong pick straight after a right one cuts the stars short and puffs instead.
    TapAnswer(game, true);
    // The two emitters share one moment: a wrong pick has to stop the stars itself, because the
    // stop that the right pick had planned is not due yet.
    TapAnswer(game, false);
    EXPECT_FALSE(stars.IsPlaying());
    EXPECT_TRUE(puffs.IsPlaying());
    RunFor(*app, PandaMinigame::PARTICLE_BURST_TIME + 0.02);
    EXPECT_FALSE(puffs.IsPlaying());
}

TEST_F(PandaMinigameTest, SparklesComeFromThePickedPanda) {
    PandaMinigame& game = Start({PandaRecord(10, 3)});
    for (bool left : {true, false}) {
        const float x = (left ? game.leftPanda : game.rightPanda)->GetTransform().Position().x;
        // Worked out before the tap. A pick draws new pandas, so the same comparison afterwards
        // would judge the next trio and could choose the wrong emitter.
        const bool right = (left ? game.LeftGender() : game.RightGender()) != game.CenterGender();
        Tap(game, left);
        const ParticleEmitter& burst = right ? *game.winParticles : *game.loseParticles;
        EXPECT_FLOAT_EQ(burst.Owner().GetTransform().Position().x, x) << (left ? "left" : "right");
    }
}

TEST_F(PandaMinigameTest, TimerRunningOutDecidesByTheRecord) {
    for (bool winIfTimerEnds : {false, true}) {
        SCOPED_TRACE(winIfTimerEnds ? "win when the time ends" : "loss when the time ends");
        // The counts belong to the fixture and both passes add to them, so the second pass would
        // otherwise begin with the first one's result.
        wins = losses = 0;
        auto record = PandaRecord();
        record->timer = 1;
        record->delayBeforePlay = 0.25f;
        record->isWinIfTimerEnds = winIfTimerEnds;
        PandaMinigame& game = Start({record});
        // One right pick out of four and no wrong ones, so the picks decide nothing and the
        // outcome has to come from the clock.
        TapAnswer(game, true);
        // Covers the delay of 0.25 s and the whole timer of 1 s.
        RunFor(*app, 1.25);
        EXPECT_FALSE(game.isPlaying);
        EXPECT_EQ(game.screen.timerTextField->Value(), 0);
        EXPECT_EQ(Debug(game), winIfTimerEnds ? "You win" : "Loser, ahahahah");
        // The loss delay serves for both passes here; a win has also been reported by this time.
        RunFor(*app, PandaMinigame::LOSE_END_DELAY + 0.1);
        EXPECT_EQ(wins, winIfTimerEnds ? 1 : 0);
        EXPECT_EQ(losses, winIfTimerEnds ? 0 : 1);
    }
}

TEST_F(PandaMinigameTest, PicksAfterTheOutcomeAreIgnored) {
    struct Case {
        const char* name;
        bool endByWin;
    } cases[] = {{"after the winning pick", true}, {"after the losing pick", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wins = losses = 0;
        // With one right pick to win and one wrong pick to lose, a single tap decides the game
        // either way.
        PandaMinigame& game = Start({PandaRecord(1, 1)});
        TapAnswer(game, c.endByWin);
        const std::string ending = Debug(game);
        ASSERT_FALSE(game.AcceptsPicks());
        const Vec3 stumpScale = game.Owner().FindPath("Minigame/LeftChoice")->GetTransform().LocalScale();

        // Taps on the stumps while the win picture shows, and the bound calls themselves.
        if (c.endByWin) TapAnswer(game, true);
        // Called directly, because after a loss the stumps are hidden and cannot be tapped. The
        // handlers themselves have to refuse the pick, whatever the screen shows.
        game.LeftClick();
        game.RightClick();
        // After a win the count is already 0. One more subtraction in an eight-bit counter would
        // wrap round to 255.
        EXPECT_EQ(game.Matchs(), c.endByWin ? 0 : 1) << "the counter never passes zero";
        EXPECT_EQ(game.WrongMatchs(), c.endByWin ? 0 : 1);
        EXPECT_EQ(Debug(game), ending);
        if (c.endByWin) {
            const Vec3 after = game.Owner().FindPath("Minigame/LeftChoice")->GetTransform().LocalScale();
            EXPECT_EQ(after.y, stumpScale.y) << "an ignored tap does not squash the stump";
            EXPECT_FALSE(game.Owner().FindPath("Minigame/LeftChoice/Glow")->ActiveSelf())
                << "the glow that invites taps is gone";
        }
        RunFor(*app, PandaMinigame::LOSE_END_DELAY + 0.1);
        EXPECT_EQ(wins + losses, 1);
        EXPECT_EQ(wins, c.endByWin ? 1 : 0);
    }
}

TEST_F(PandaMinigameTest, EscapeDuringTheEndPictureReportsNothing) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "win picture" : "lose picture");
        PandaMinigame& game = Start({PandaRecord(1, 1)});
        TapAnswer(game, win);
        RunFor(*app, 0.5);
        // Comes half a second into the end picture, after the outcome is decided and before it is
        // reported. The long run that follows gives a report that was not cancelled the time to
        // arrive.
        game.Uninit();  // the player's Escape
        RunFor(*app, PandaMinigame::LOSE_END_DELAY + 0.5);
        // The counts are not reset between the passes, since both must leave them at 0.
        EXPECT_EQ(wins + losses, 0);
    }
    EXPECT_TRUE(Logged(*app, "Uninit minigame PandaMinigame"));
    EXPECT_FALSE(Logged(*app, "Win Animation minigame PandaMinigame"));
    EXPECT_FALSE(Logged(*app, "Lose Animation minigame PandaMinigame"));
}

TEST_F(PandaMinigameTest, ParticleStopDueAfterEscapeLeavesTheTornDownGameAlone) {
    // Escape lands between frames; the stop falls due in the next frame's tween step, before that
    // frame ends and removes the torn-down objects.
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "escape before the stop" : "no escape");
        PandaMinigame& game = Start({PandaRecord(10, 3)});
        int playingAtTeardown = -1;
        // Sits on the emitter's own object, so it is destroyed together with it and sees the
        // emitter's last state.
        auto& probe = game.winParticles->Owner().AddComponent<PlayingAtTeardown>();
        probe.emitter = game.winParticles;
        // Points at a variable of this pass. Both branches below tear the game down before the
        // pass ends, so the write happens while the variable still exists.
        probe.playing = &playingAtTeardown;

        TapAnswer(game, true);
        // The moment of the pick, one frame before the present, plus the burst time. The loop
        // below stops when one more frame would reach it, so that the test can act in the last gap
        // before the stop.
        const double due = app->GetTime().Now() - app->GetTime().DeltaTime() + PandaMinigame::PARTICLE_BURST_TIME;
        const double frame = app->GetTime().DeltaTime();
        while (app->GetTime().Now() + frame < due) app->RunFrame();
        // Makes sure that the loop did not run past the stop; otherwise both passes would prove
        // nothing.
        ASSERT_TRUE(game.winParticles->IsPlaying());
        if (escape) {
            game.Uninit();
        }
        app->RunFrame();  // the stop comes due here
        // Without an escape the stop runs first and the game is torn down afterwards, so the probe
        // must report 0. That shows the probe can tell a stopped emitter from a playing one.
        if (!escape) {
            EXPECT_FALSE(game.winParticles->IsPlaying()) << "control: the stop is due in this frame";
            game.Uninit();
            app->RunFrame();
            EXPECT_EQ(playingAtTeardown, 0);
        } else {
            // A 1 means that the emitter was still playing when it was destroyed, though the
            // stop's time had come in that same frame. A -1 would mean that the probe had seen no
            // emitter at all.
            EXPECT_EQ(playingAtTeardown, 1) << "the stop did not act on the torn-down minigame";
        }
    }
}

TEST_F(PandaMinigameTest, RecordOfAnotherKindOrTooManyWrongPicksPlaysOnSafely) {
    // A record of the base type has a timer but no panda fields. The game takes the shared values
    // from it and the rest from the panda defaults, so the two checks below look at one of each.
    auto plain = std::make_shared<BaseMinigameDifficulty>();
    plain->timer = 7;
    PandaMinigame& other = Start({plain});
    EXPECT_EQ(other.Matchs(), PandaMinigameDifficulty{}.matchs) << "panda defaults";
    EXPECT_EQ(other.Difficulty().timer, 7) << "the record's own timer";
    EXPECT_TRUE(Logged(*app,
                       "Minigame PandaMinigame: its difficulty record is not a panda record; playing with "
                       "the panda defaults"));

    PandaMinigame& greedy = Start({PandaRecord(4, 9)});
    // The 9 asked for is cut to the 3 hearts there are. Three wrong picks then lose the game,
    // where an uncut limit would leave it running with no hearts to show.
    EXPECT_EQ(greedy.Difficulty().maxWrongMatchs, PandaMinigameDifficulty::HEART_COUNT);
    for (int i = 0; i < PandaMinigameDifficulty::HEART_COUNT; ++i) TapAnswer(greedy, false);
    for (size_t i = 0; i < greedy.health.size(); ++i) EXPECT_FALSE(HeartShown(greedy, i));
    EXPECT_EQ(Debug(greedy), "Loser, ahahahah") << "the last heart ends the game";
}

TEST_F(PandaMinigameTest, StumpSquashesOnPressAndSpringsBack) {
    PandaMinigame& game = Start({PandaRecord(10, 3)});
    SceneObject& stump = *game.Owner().FindPath("Minigame/RightChoice");
    // The tap takes two frames, so the scale is read 1/32 s after the press, while the stump is
    // still on its way back.
    Tap(game, false);
    EXPECT_LT(stump.GetTransform().LocalScale().y, 1) << "squashed on the press";
    RunFor(*app, 0.3);
    // The scale must come back to 1 on both axes, or repeated taps would leave the stump more and
    // more out of shape.
    EXPECT_FLOAT_EQ(stump.GetTransform().LocalScale().y, 1);
    EXPECT_FLOAT_EQ(stump.GetTransform().LocalScale().x, 1);
}

TEST_F(PandaMinigameTest, TheLosePictureShowsASleepyPandaWhereTheCentrePandaStoodWithTheBadgeAbove) {
    PandaMinigame& game = Start({PandaRecord(4, 0)});
    // Measured before the losing tap, because the loss hides the pandas and the lose picture takes
    // their place.
    const Vec2 centrePanda = app->ScreenRectOf(*game.centerPanda).Center();
    TapAnswer(game, false);
    RunFor(*app, 0.8);
    SceneObject* animal = game.screen.loseAnimation->FindChild("Animal");
    SceneObject* badge = game.screen.loseAnimation->FindChild("Badge");
    ASSERT_NE(animal, nullptr) << "the panda itself, not an empty field";
    ASSERT_NE(badge, nullptr);
    const Vec2 sleepy = app->ScreenRectOf(*animal).Center();
    EXPECT_NEAR(sleepy.x, centrePanda.x, 2);
    EXPECT_NEAR(sleepy.y, centrePanda.y, 2);
    const Rect b = app->ScreenRectOf(*badge);
    EXPECT_NEAR(b.Center().x, sleepy.x, 2) << "straight above it";
    EXPECT_LT(b.Center().y, sleepy.y) << "above it (screen y grows downwards)";
}

TEST_F(PandaMinigameTest, TheFirstPressOnAStumpOnlyClearsTheHelpCard) {
    // Starts the game without the fixture's Start, which would already have used up the first
    // press.
    PandaMinigame& game = testing_support::StartMinigame<PandaMinigame>(
        *app, testing_support::CatalogTemplate("PandaMinigame", {PandaRecord(1, 1)}), driver, 0, wins, losses);
    ASSERT_TRUE(game.IsFirstClick());
    EXPECT_FALSE(game.AcceptsPicks()) << "no pick while the card is up";
    EXPECT_FALSE(game.Owner().FindPath("Minigame/LeftChoice/Glow")->ActiveSelf());
    TapAnswer(game, false);  // a wrong pick would lose at once with one heart
    EXPECT_FALSE(game.IsFirstClick());
    EXPECT_EQ(game.WrongMatchs(), 0) << "that press only cleared the card";
    EXPECT_FALSE(game.IsDecided());
    TapAnswer(game, true);
    EXPECT_EQ(wins + losses, 0);
    // The outcome is decided by the pick itself but reported after the end picture, so both counts
    // are still 0 here.
    EXPECT_TRUE(game.IsDecided()) << "the next press picks";
}

TEST_F(PandaMinigameTest, APickShowsItsMarkOnThePickedPandaAndALostHeartBreaks) {
    PandaMinigame& game = Start({PandaRecord(4, 2)});
    // Copied before the tap, so that the mark is compared with the place of the panda that was
    // picked.
    const Vec3 left = game.leftPanda->GetTransform().Position();
    Tap(game, true);
    // The test taps left without knowing whether that is right. A count of 3 out of 4 says that it
    // was, and the checks below follow from it: the mark's picture, and a breaking heart for a
    // wrong pick alone.
    const bool right = game.Matchs() == 3;
    ASSERT_TRUE(game.pickMark->IsShowing());
    EXPECT_EQ(game.pickMark->Owner().GetTransform().Position(), left) << "on the pick, not on a new panda";
    EXPECT_EQ(game.pickMark->view->sprite, right ? game.pickRight : game.pickWrong);
    EXPECT_EQ(game.heartBreak->IsShowing(), !right);
    RunFor(*app, 1);
    EXPECT_FALSE(game.pickMark->IsShowing()) << "gone in a moment";
}

}  // namespace
