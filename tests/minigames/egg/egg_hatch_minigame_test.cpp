// The egg hatch minigame driven as a player drives it: presses, pointer moves while held (drags) on
// and off the egg, and frames of game time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "minigames/egg/egg_hatch_minigame.h"
#include "minigames/egg/egg_rub_feedback.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/text.h"
#include "presentation/sprite_renderer_animator3.h"
#include "services/audio_manager.h"
#include "support/minigame_fixture.h"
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

/// An egg record hatching after `neededDist` of rubbing.
std::shared_ptr<EggHatchMinigameDifficulty> EggRecord(float neededDist, const RecordBasics& basics = {.delay = 5}) {
    // The default delay of 5 seconds keeps the game waiting long enough for a test's own press to
    // be what starts play.
    return Record<EggHatchMinigameDifficulty>(basics,
                                              [&](EggHatchMinigameDifficulty& r) { r.neededDist = neededDist; });
}

// Counts whole lines equal to `text`, for checks that something was logged exactly once and not
// merely at least once.
int CountLogged(Application& app, const std::string& text) {
    const auto texts = testing_support::LogTexts(app);
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// Owns one application per test and drives it by feeding pointer events and running frames. Some
// tests start several games in it one after another, so they reset wins and losses, and where
// needed the captured log, before each. The pointer helpers aim relative to `centre`, which has to
// be set for the current game before any of them is used.
class EggHatchMinigameTest : public ::testing::Test {
protected:
    /// On a 1920 x 1080 window by default, where a screen pixel is a reference pixel.
    explicit EggHatchMinigameTest(int width = 1920, int height = 1080)
        : app(testing_support::MakeMinigameApp(testing_support::WindowSize(width, height))) {}

    std::unique_ptr<Application> app;
    // Built from `app`, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    SceneObject& driver = app->GetWorld().CreateObject("Player");
    int wins = 0, losses = 0;
    Vec2 centre;  // the egg's centre on screen, taken before it starts rocking

    /// Instantiates, subscribes and initialises as the sequence driver does, then lets the egg's
    /// collider join the physics world.
    EggHatchMinigame& Start(DifficultyList records, uint8_t level = 0) {
        // The counters are handed over here so that the game's reports show up in wins and losses.
        auto& game = testing_support::StartMinigame<EggHatchMinigame>(
            *app, testing_support::CatalogTemplate("EggHatchMinigame", std::move(records)), driver, level, wins,
            losses);
        centre = app->ScreenRectOf(Egg(game)).Center();
        return game;
    }

    static SceneObject& Egg(EggHatchMinigame& game) {
        SceneObject* egg = game.Owner().FindPath("Minigame/EggPivot/Egg");
        EXPECT_NE(egg, nullptr);
        return *egg;
    }
    /// A point `dx`, `dy` screen pixels from the egg's centre; within 80 reference px it is on the egg.
    Vec2 At(float dx, float dy = 0) const { return {centre.x + dx, centre.y + dy}; }
    /// Far enough to the side to be off the egg.
    static constexpr float OFF_EGG = 320;

    // Only hands the event to the input; the callers run a frame afterwards so that the game gets
    // to see it.
    void Feed(InputEvent::Type type, Vec2 at) {
        InputEvent e;
        e.type = type;
        e.position = at;
        app->Input().Feed(e);
    }
    /// The pointer goes to `at` and is pressed there, in one frame.
    void Press(Vec2 at) {
        // The move comes first so that the pointer is already at `at` when it goes down, wherever
        // the last test step left it.
        Feed(InputEvent::Type::PointerMove, at);
        Feed(InputEvent::Type::PointerDown, at);
        app->RunFrame();
    }
    /// One frame with the pointer moved to `at` (a drag event while held).
    void MoveTo(Vec2 at) {
        Feed(InputEvent::Type::PointerMove, at);
        app->RunFrame();
    }
    void Release() {
        // Lets go where the pointer already is, so the release adds no movement of its own.
        Feed(InputEvent::Type::PointerUp, app->Input().PointerPosition());
        app->RunFrame();
    }
    /// Presses on the egg and rubs across it in 160 px strokes until `dist` reaches `target`.
    void RubUntil(EggHatchMinigame& game, float target) {
        // The move to -70 only seeds the last position, so the first stroke, to 80, adds 150 and
        // later ones 160. The sum therefore usually overshoots: a target of 400 is reached through
        // 150 and 310 at 470. The loop also stops when the game ends or after 1000 strokes, and
        // the pointer is left pressed for the caller to go on with or release.
        Press(At(-80));
        MoveTo(At(-70));
        for (int i = 0; game.isPlaying && game.Dist() < target && i < 1000; ++i) MoveTo(At(i % 2 ? -80 : 80));
    }

    static std::string Debug(EggHatchMinigame& game) { return game.screen.debugTextField->text; }
    static uint8_t Sequence(EggHatchMinigame& game) { return game.sranim->currSequence; }
    /// Runs frames until `done` holds (at most `seconds`); the game time when it did.
    template <class F>
    double RunUntil(F done, double seconds = 20) {
        // The condition is tested before each frame, so no frame runs if it holds already. The
        // loop also ends quietly at the deadline, so callers must check for themselves that the
        // state they waited for has come.
        const double end = app->GetTime().Now() + seconds;
        while (!done() && app->GetTime().Now() < end) app->RunFrame();
        return app->GetTime().Now();
    }
};

TEST_F(EggHatchMinigameTest, FirstDragEventCountsNothingThenEveryStepOverTheEggAddsItsLength) {
    EggHatchMinigame& game = Start({std::make_shared<EggHatchMinigameDifficulty>()});
    EXPECT_EQ(Debug(game), "Progress: 0/8000   Last: 0");
    EXPECT_FALSE(game.screen.debugTextField->IsEnabled()) << "the progress line is for testers only";
    EXPECT_EQ(game.NeededDistHalf(), 800) << "a tenth of the default length cracks the egg";

    Press(At(0));
    EXPECT_TRUE(game.isPlaying) << "the press on the egg starts play";
    EXPECT_TRUE(game.IsPointerInside());
    MoveTo(At(30));
    EXPECT_EQ(game.Dist(), 0) << "the first drag event only seeds the last position";
    EXPECT_EQ(Debug(game), "Progress: 0/8000   Last: 0");

    MoveTo(At(60, 40));  // a 30-40-50 step
    EXPECT_FLOAT_EQ(game.Dist(), 50);
    EXPECT_EQ(Debug(game), "Progress: 50/8000   Last: 50");
    // The total is now 50.5 and the last step 0.5. Rounding halves to the nearest even number
    // would print 50 and 0 instead of 51 and 1.
    MoveTo(At(60, 40.5f));
    EXPECT_EQ(Debug(game), "Progress: 51/8000   Last: 1") << "halves round away from zero";
    EXPECT_EQ(Sequence(game), EggHatchMinigame::SEQUENCE_WHOLE);
}

struct WindowSize {
    int width, height;
};
// GoogleTest finds this by argument lookup and prints a failing parameter as, say, 1280x720
// instead of its raw bytes.
void PrintTo(const WindowSize& s, std::ostream* os) { *os << s.width << "x" << s.height; }

// Runs the fixture once for each window size. GetParam can already be read in the constructor
// because GoogleTest sets the parameter before it builds the fixture, so the application is
// created at the size under test.
class EggRubOnEveryWindow : public EggHatchMinigameTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    EggRubOnEveryWindow() : EggHatchMinigameTest(GetParam().width, GetParam().height) {}
};

TEST_P(EggRubOnEveryWindow, TheSameRubCountsTheSameReferenceLengthAndHatchesAfterTheSameStrokes) {
    // The crack is due at 300 and comes with the second stroke, at 310, well before the hatch.
    // That matters because one step can change the egg only once.
    EggHatchMinigame& game = Start({EggRecord(3000)});
    // Strokes of 160 reference pixels across the egg, whatever the window makes of them on screen.
    const float scale = app->GetGraphics().GetViewport().scale;
    Press(At(-80 * scale));
    MoveTo(At(-70 * scale));  // seeds the last position
    int strokes = 0;
    for (; game.isPlaying && strokes < 100; ++strokes) MoveTo(At((strokes % 2 ? -80 : 80) * scale));
    EXPECT_EQ(wins, 0) << "the win is reported after the hatch picture";
    EXPECT_EQ(Sequence(game), EggHatchMinigame::SEQUENCE_HATCHED);
    // 150 for the first stroke, 160 for each after it: the 19th passes 3000.
    EXPECT_EQ(strokes, 19);
    // Eighteen strokes make only 2870, and the nineteenth makes 3030. The tolerance of 1 leaves
    // room for scaling the positions there and back.
    EXPECT_NEAR(game.Dist(), 150 + 160 * 18, 1);
}

// A window smaller than the reference, the reference size itself, and a portrait one.
INSTANTIATE_TEST_SUITE_P(Sizes, EggRubOnEveryWindow,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080}, WindowSize{1080, 1920}));

TEST_F(EggHatchMinigameTest, StepsOffTheEggAreSkippedButTheLastPositionFollowsThePointer) {
    EggHatchMinigame& game = Start({EggRecord(1000)});
    Press(At(0));
    // Seeds the last position at 40, so the next move to 80 adds 40 and not 80.
    MoveTo(At(40));
    MoveTo(At(80));
    ASSERT_FLOAT_EQ(game.Dist(), 40);

    MoveTo(At(OFF_EGG));
    EXPECT_FALSE(game.IsPointerInside());
    EXPECT_FLOAT_EQ(game.Dist(), 40) << "the step that leaves the egg ends off it";
    MoveTo(At(OFF_EGG, 100));
    MoveTo(At(OFF_EGG, -100));
    EXPECT_FLOAT_EQ(game.Dist(), 40) << "the drag still reaches the egg, but steps off it count nothing";

    // The last position was (320, -100), so coming back to (80, -100) adds 240 to the 40 there
    // were. Had it stayed where the pointer left the egg, at (80, 0), the step would have added
    // 100.
    MoveTo(At(OFF_EGG - 240, -100));  // back onto the egg
    EXPECT_TRUE(game.IsPointerInside());
    EXPECT_FLOAT_EQ(game.Dist(), 280) << "only the step that comes back counts, not the way round";
    EXPECT_EQ(Debug(game), "Progress: 280/1000   Last: 240");
}

TEST_F(EggHatchMinigameTest, TheLastPositionIsKeptBetweenDragsSoTheJumpToANewDragCounts) {
    EggHatchMinigame& game = Start({EggRecord(1000)});
    Press(At(0));
    MoveTo(At(10));
    MoveTo(At(40));
    Release();
    ASSERT_FLOAT_EQ(game.Dist(), 30);

    Press(At(-30));
    EXPECT_FLOAT_EQ(game.Dist(), 30) << "a press is no drag event";
    MoveTo(At(0, 30));  // 40 left and 30 down of where the last drag ended
    // The step runs from (40, 0) to (0, 30), which is 50 long, on top of the 30 before. Measured
    // from the new press at -30 it would be about 42, and a last position seeded anew for each
    // drag would have added nothing.
    EXPECT_FLOAT_EQ(game.Dist(), 80);
    EXPECT_EQ(Debug(game), "Progress: 80/1000   Last: 50");
}

TEST_F(EggHatchMinigameTest, TheEggCracksAtATenthAndHatchesAtTheFullLengthWinningOnce) {
    EggHatchMinigame& game = Start({EggRecord(1000)});
    Ref<EggHatchMinigame> ref(game);
    Press(At(-80));
    MoveTo(At(-70));
    // The steps of 59 and then 41 are chosen to make the sum land on exactly 100, a tenth of 1000,
    // which shows that reaching the length is enough and passing it is not needed.
    MoveTo(At(-11));
    EXPECT_FLOAT_EQ(game.Dist(), 59);
    EXPECT_EQ(Sequence(game), EggHatchMinigame::SEQUENCE_WHOLE);
    MoveTo(At(30));
    EXPECT_FLOAT_EQ(game.Dist(), 100);
    EXPECT_EQ(Sequence(game), EggHatchMinigame::SEQUENCE_CRACKED) << "exactly a tenth cracks it";

    // Eight strokes of 100 between -70 and 30, then one more reaches 1000 exactly.
    for (int i = 0; i < 8; ++i) MoveTo(At(i % 2 ? 30 : -70));
    ASSERT_FLOAT_EQ(game.Dist(), 900) << Debug(game);
    EXPECT_TRUE(game.isPlaying);
    EXPECT_FALSE(game.screen.winAnimation->ActiveSelf());
    MoveTo(At(-70));
    EXPECT_FLOAT_EQ(game.Dist(), 1000);

    EXPECT_EQ(Sequence(game), EggHatchMinigame::SEQUENCE_HATCHED);
    EXPECT_FALSE(game.isPlaying);
    EXPECT_TRUE(game.screen.winAnimation->ActiveSelf());
    EXPECT_FALSE(game.minigame->ActiveSelf()) << "the egg goes; the chick takes its place in the win picture";
    EXPECT_EQ(Debug(game), "Progress: 1000/1000   Last: 100")
        << "the drag step rewrites the line after the win picture's \"You win\"";

    ExpectOneReportAfter(*app, EggHatchMinigame::WIN_END_DELAY, Outcome::Win, wins, losses, ref);
}

TEST_F(EggHatchMinigameTest, OneStepPastBothLengthsOnlyCracksAndTheNextCountedStepHatches) {
    // With a length of 100 the crack is due at 10, so the single step of 150 below passes both
    // marks at once.
    EggHatchMinigame& game = Start({EggRecord(100)});
    Press(At(-80));
    MoveTo(At(-70));
    MoveTo(At(80));
    EXPECT_FLOAT_EQ(game.Dist(), 150);
    EXPECT_EQ(Sequence(game), EggHatchMinigame::SEQUENCE_CRACKED);
    EXPECT_TRUE(game.isPlaying) << "one step, one change of the egg";

    // The distance is already past 100 here, yet the egg is only checked on a counted step. The
    // move back to 79 is such a step, and it hatches the egg.
    MoveTo(At(OFF_EGG));
    EXPECT_TRUE(game.isPlaying) << "a step off the egg is not counted, so it cannot hatch it";
    MoveTo(At(79));
    EXPECT_EQ(Sequence(game), EggHatchMinigame::SEQUENCE_HATCHED);
    EXPECT_FALSE(game.isPlaying);
    RunFor(*app, EggHatchMinigame::WIN_END_DELAY + 0.1);
    EXPECT_EQ(wins, 1);
}

TEST_F(EggHatchMinigameTest, TheTimerEndsTheGameAsTheRecordSays) {
    struct Case {
        bool isWinIfTimerEnds;
        const char* text;
        float endDelay;
    } cases[] = {
        {false, "Loser, ahahahah", EggHatchMinigame::LOSE_END_DELAY},
        {true, "You win", EggHatchMinigame::WIN_END_DELAY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        wins = losses = 0;
        // With no delay the game begins without a press, so no drag takes part and the end text
        // stays as the game wrote it.
        EggHatchMinigame& game =
            Start({EggRecord(1000, {.timer = 1, .delay = 0, .winIfTimerEnds = c.isWinIfTimerEnds})});
        // isPlaying is false before play begins as well, so the countdown at zero is needed to
        // tell the end from the start.
        RunUntil([&] { return !game.isPlaying && game.CurrTime() == 0; });
        EXPECT_EQ(Debug(game), c.text) << "no drag after the end rewrites it";
        EXPECT_EQ(game.screen.winAnimation->ActiveSelf(), c.isWinIfTimerEnds);
        EXPECT_EQ(game.screen.loseAnimation->ActiveSelf(), !c.isWinIfTimerEnds);
        EXPECT_EQ(game.minigame->ActiveSelf(), !c.isWinIfTimerEnds) << "a loss leaves the sleepy egg in view";
        RunFor(*app, c.endDelay + 0.1);
        EXPECT_EQ(wins, c.isWinIfTimerEnds ? 1 : 0);
        EXPECT_EQ(losses, c.isWinIfTimerEnds ? 0 : 1);
    }
}

TEST_F(EggHatchMinigameTest, TheLossStopsTheEggAndFadesItToTheLoseColour) {
    EggHatchMinigame& game = Start({EggRecord(1000, {.timer = 1, .delay = 0})});
    SpriteView& view = *game.sr;
    const Color start = view.color;
    // If the egg started in the lose colour, the checks on the fade would pass without any fade.
    ASSERT_NE(start, game.loseColor);
    const double lostAt = RunUntil([&] { return !game.isPlaying && game.CurrTime() == 0; });
    EXPECT_FALSE(game.sranim->IsEnabled()) << "the egg's frame stops where it is";
    // A copy, to be compared with the view's sprite once the fade is over.
    const Sprite frozen = view.sprite;

    RunFor(*app, EggHatchMinigame::LOSE_FADE_DELAY - 0.1);
    EXPECT_EQ(view.color, start) << "the fade waits before it starts";
    // The wait is worked out from the moment of the loss and the time now, so what earlier waits
    // ran over does not add up. It ends at half of the fade time, where a linear fade stands at
    // the mean of both colours.
    RunFor(*app,
           lostAt + EggHatchMinigame::LOSE_FADE_DELAY + EggHatchMinigame::LOSE_FADE_TIME * 0.5 - app->GetTime().Now());
    EXPECT_NEAR(view.color.b, (start.b + game.loseColor.b) * 0.5f, 0.03f) << "linear, halfway at half time";
    EXPECT_NEAR(view.color.r, (start.r + game.loseColor.r) * 0.5f, 0.03f);
    RunFor(*app, EggHatchMinigame::LOSE_FADE_TIME * 0.5 + 0.05);
    EXPECT_EQ(view.color, game.loseColor);
    EXPECT_EQ(view.sprite, frozen);
    EXPECT_EQ(losses, 0);
    // Also counted from the loss: the report comes LOSE_END_DELAY after it, not after the end of
    // the fade.
    RunFor(*app, lostAt + EggHatchMinigame::LOSE_END_DELAY + 0.05 - app->GetTime().Now());
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(wins, 0);
}

TEST_F(EggHatchMinigameTest, RubbingDuringTheEndPictureCountsNothingAndNeverWinsAgain) {
    struct Case {
        const char* name;
        bool winByRubbing;
    } cases[] = {{"after a win by rubbing", true}, {"after the timer's loss", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wins = losses = 0;
        // Both cases share the application, so without this the win line of the first would be
        // counted in the second.
        app->GetLog().ClearCaptured();
        // The same rubbing to 470 hatches an egg that needs 400, but only cracks one that needs
        // 4000, which is then left for its two-second timer to end.
        EggHatchMinigame& game = Start({EggRecord(c.winByRubbing ? 400 : 4000, {.timer = 2, .delay = 5})});
        RubUntil(game, 400);
        if (!c.winByRubbing) {
            ASSERT_TRUE(game.isPlaying);
            RunUntil([&] { return !game.isPlaying; });
        }
        ASSERT_FALSE(game.isPlaying);
        const float ended = game.Dist();
        // The pointer is still held from RubUntil, so these moves are real drags across the egg's
        // place and not mere hovering.
        for (int i = 0; i < 40; ++i) MoveTo(At(i % 2 ? -80 : 80));
        EXPECT_EQ(game.Dist(), ended);
        if (!c.winByRubbing) {
            EXPECT_EQ(Debug(game).rfind("Progress: ", 0), 0u) << "drags still rewrite the line";
        }
        Release();
        RunFor(*app, EggHatchMinigame::WIN_END_DELAY + 0.2);
        EXPECT_EQ(wins, c.winByRubbing ? 1 : 0);
        EXPECT_EQ(losses, c.winByRubbing ? 0 : 1);
        EXPECT_EQ(CountLogged(*app, "Win Animation minigame EggHatchMinigame"), c.winByRubbing ? 1 : 0);
    }
}

// Leaves the game at four different stages. In each case neither a win nor a loss may be reported
// afterwards, even where the outcome was already decided and only its report was pending.
TEST_F(EggHatchMinigameTest, EscapeTearsTheGameDownAndPendingStepsDoNothing) {
    struct Case {
        const char* name;
        int rubUntil;  // 0: no rubbing
        bool waitForLoss;
    } cases[] = {
        {"during the help", 0, false},
        {"during play", 200, false},
        {"during the win picture", 1000, false},
        {"during the loss picture", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wins = losses = 0;
        app->GetLog().ClearCaptured();
        EggHatchMinigame& game = Start({EggRecord(1000, {.timer = 1, .delay = 5})});
        // The plain reference must not be used once the game is gone, while the Ref can still be
        // asked whether it is.
        Ref<EggHatchMinigame> ref(game);
        if (c.rubUntil > 0) RubUntil(game, static_cast<float>(c.rubUntil));
        if (c.waitForLoss) {
            // A press beside the egg starts play too, but rubs nothing. Had play not started, the
            // wait below would end at once and the check for the lose picture would fail.
            Press(At(OFF_EGG));
            RunUntil([&] { return !game.isPlaying; });
            ASSERT_TRUE(game.screen.loseAnimation->ActiveSelf());
        }
        game.Uninit();  // the player's Escape
        // Runs past the longer wait after a win, so that a report left pending by the teardown
        // would have had time to arrive.
        RunFor(*app, EggHatchMinigame::WIN_END_DELAY + 0.5);
        EXPECT_FALSE(ref);
        EXPECT_EQ(wins, 0);
        EXPECT_EQ(losses, 0);
        EXPECT_TRUE(Logged(*app, "Uninit minigame EggHatchMinigame"));
        // The line belongs to the end of the picture, not its beginning, so it must be absent even
        // in the case where the egg had already hatched.
        EXPECT_FALSE(Logged(*app, "Win Animation minigame EggHatchMinigame"));
        EXPECT_FALSE(Logged(*app, "Lose Animation minigame EggHatchMinigame"));
        // Lets the pointer up after the game has gone, so the next case begins with its own press.
        Release();
    }
}

TEST_F(EggHatchMinigameTest, ARecordOfAnotherMinigamePlaysOnTheEggDefaults) {
    // A plain base record has no neededDist to offer, but its timer can still be used.
    auto other = std::make_shared<BaseMinigameDifficulty>();
    other->timer = 3;
    EggHatchMinigame& game = Start({other});
    EXPECT_TRUE(Logged(*app,
                       "Minigame EggHatchMinigame: its difficulty record is not an egg hatch record; playing with "
                       "the egg hatch defaults"));
    EXPECT_EQ(Debug(game), "Progress: 0/8000   Last: 0");
    EXPECT_EQ(game.Difficulty().timer, 3) << "the countdown still follows the record";
    // A tenth of the default 8000. Five strokes make 790, so it is the sixth, at 950, that cracks
    // the egg.
    RubUntil(game, 800);
    EXPECT_EQ(Sequence(game), EggHatchMinigame::SEQUENCE_CRACKED) << "still playable";
}

TEST_F(EggHatchMinigameTest, TheCrackIsHeardWhenTheCrackedEggShowsAndTheWayToTheHatchIsMarked) {
    EggHatchMinigame& game = Start({EggRecord(4000)});
    auto& feedback = *game.Owner().FindPath("Minigame/EggPivot")->GetComponent<EggRubFeedback>();
    auto& crack = *Egg(game).GetComponent<AudioSource>();
    SpriteView& view = *game.sr;
    const auto& cracked = game.sranim->sprites1;
    // The cracked sequence has several pictures, so showing any one of them counts.
    auto showsCracked = [&] { return std::find(cracked.begin(), cracked.end(), view.sprite) != cracked.end(); };

    // The crack is due at 400, and the rub stops at 470 with the pointer on the right, at 80.
    RubUntil(game, game.NeededDistHalf());
    ASSERT_EQ(Sequence(game), EggHatchMinigame::SEQUENCE_CRACKED);
    // The new sequence shows at the animator's next frame; the sound waits for it.
    while (!showsCracked()) {
        EXPECT_FALSE(feedback.HasCracked());
        EXPECT_FALSE(crack.IsPlaying());
        app->RunFrame();
    }
    EXPECT_TRUE(feedback.HasCracked());
    EXPECT_TRUE(crack.IsPlaying());
    EXPECT_EQ(crack.output, MixerGroup::Sound);

    // Quarters of the way from the crack (400) to the hatch (4000): 1300, 2200, 3100.
    const float marks[] = {1300, 2200, 3100};
    Transform& pivot = game.Owner().FindPath("Minigame/EggPivot")->GetTransform();
    float mostRock = 0;
    bool right = true;
    for (int i = 0; i < 3; ++i) {
        // The first move goes to 80, where the pointer already is, and adds nothing. Strokes of
        // 160 that end on the egg then take the sum from 470 to 1430, 2230 and 3190, each just
        // past a mark and all short of the hatch at 4000.
        while (game.Dist() < marks[i]) {
            EXPECT_EQ(feedback.MilestonesMarked(), i) << "at " << game.Dist();
            MoveTo(At(right ? 80 : -80));
            right = !right;
            // The largest tilt to either side is kept, because any single frame may catch the egg
            // passing through upright.
            mostRock = std::max(mostRock, std::abs(pivot.LocalRotation()));
        }
        EXPECT_EQ(feedback.MilestonesMarked(), i + 1) << "at " << game.Dist();
    }
    EXPECT_GT(mostRock, 2) << "the egg rocks on its base while it is rubbed";
    Release();
    RunFor(*app, 1);
    EXPECT_NEAR(pivot.LocalRotation(), 0, 0.5f) << "the egg settles when the rubbing stops";
}

TEST_F(EggHatchMinigameTest, AnEggWithoutItsAnimatorIsReportedAndStillHatches) {
    // Instantiated by hand instead of through Start, because the animator has to be taken away
    // after the object exists and before Init looks for it.
    SceneObject& root = app->GetWorld().Instantiate(
        testing_support::CatalogTemplate("EggHatchMinigame", {EggRecord(1000, {.delay = 0.1f})}).tmpl, &driver);
    auto& game = *root.GetComponent<EggHatchMinigame>();
    game.sranim = {};  // template data without the egg's animator
    // Start would have connected both counters; here only wins are listened for, so `losses` says
    // nothing in this test.
    game.onWinEvent.AddListener([this] { ++wins; });
    game.Init(0);
    // Gives the egg's collider time to join the physics world, and the centre is then taken by
    // hand, since the rubbing below aims from it.
    RunFrames(*app, 2);
    centre = app->ScreenRectOf(Egg(game)).Center();
    EXPECT_TRUE(Logged(*app,
                       "Minigame EggHatchMinigame: template field sranim (the egg's animator) is missing; the egg "
                       "keeps one picture"));
    RubUntil(game, 1000);
    EXPECT_FALSE(game.isPlaying) << "hatched all the same";
    RunFor(*app, EggHatchMinigame::WIN_END_DELAY + 0.1);
    EXPECT_EQ(wins, 1);
}

}  // namespace
