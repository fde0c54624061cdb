/*
 * Pins down the life of a minigame from Init through the help panel and countdown to its single
 * end report and teardown. Most tests build a template around a small derived minigame,
 * instantiate it under a driver object, attach counters to its win and lose events and only then
 * call Init. Time moves only when frames are run, so a delay can be checked one frame before it is
 * due and again on that frame. Outcomes are read from the counters, the captured log and Ref
 * handles, which turn false once the object has left the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/base_minigame.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_group.h"
#include "support/test_records.h"
#include "test_app.h"

using namespace engine;
using namespace game;
using testing_support::Logged;
using testing_support::LogTexts;
using testing_support::Record;
using testing_support::RunFor;
using testing_support::RunFrames;

namespace {

// A power of two, so whole frames add up exactly in binary: 16 frames are 0.25 s and 64 are 1 s.
// Tests subtract one FRAME from a delay to stop just before it falls due.
constexpr double FRAME = 1.0 / 64;

/// A minigame whose end animation waits `endDelay` before reporting, as the real ones do.
class TestMinigame : public BaseMinigame {
public:
    // Read when an end animation starts, so a test can set it mid-game. Zero or less reports
    // inside the call itself.
    float endDelay = 0;
    int winAnimations = 0, loseAnimations = 0;

    using BaseMinigame::DifficultyAs;
    using BaseMinigame::DifficultyBase;
    // Goes through the virtual animation, so the derived step runs before the base class gets to
    // report.
    void Win() { ShowWinAnimation(); }
    void Lose() { ShowLoseAnimation(); }

protected:
    void ShowWinAnimation() override {
        // Counted before the base class is asked, so requests that end up reporting nothing are
        // counted too.
        ++winAnimations;
        // Cleared before the wait, so that a delayed ending does not leave the game marked as
        // playing.
        isPlaying = false;
        if (endDelay <= 0) return BaseMinigame::ShowWinAnimation();
        // The callback holds a plain pointer to this object, so it depends on being cancelled when
        // the minigame is torn down.
        Later(endDelay, [this] { BaseMinigame::ShowWinAnimation(); });
    }
    void ShowLoseAnimation() override {
        ++loseAnimations;
        isPlaying = false;
        if (endDelay <= 0) return BaseMinigame::ShowLoseAnimation();
        Later(endDelay, [this] { BaseMinigame::ShowLoseAnimation(); });
    }
};

// A second record type, used to check that a typed read succeeds only when the stored record
// really has that type.
struct OtherDifficulty : BaseMinigameDifficulty {
    int matches = 3;
};

class MinigameContractTest : public ::testing::Test {
protected:
    // Must stay the first member: world and driver are initialised from it, and members are built
    // in the order they are declared.
    std::unique_ptr<Application> app = testing_support::MakeTestApp();
    World& world = app->GetWorld();
    SceneObject& driver = world.CreateObject("Player");
    int wins = 0, losses = 0;

    /// A minigame template with a help panel and a countdown slider, as the minigame builders make.
    Template MakeTemplate(const std::string& name, DifficultyList records) {
        // The records are captured by value, because the builder runs later, at instantiation,
        // when the argument may be gone.
        return Template{name, [records](SceneObject& root) {
                            auto& game = root.AddComponent<TestMinigame>();
                            game.SetDifficulties(records);
                            SceneObject& help = root.CreateChild("Help");
                            // Starts away from HELP_HIDE_Y, so that reaching that height proves
                            // the panel has moved.
                            help.GetTransform().SetLocalPosition({0, -20, 0});
                            game.screen.helpGroup = Ref<UiGroup>(help.AddComponent<UiGroup>());
                            game.screen.timerTextField = Ref<Slider>(root.CreateChild("Timer").AddComponent<Slider>());
                        }};
    }
    /// Instantiates and subscribes, then initialises, as the sequence driver does.
    TestMinigame& Start(const Template& tmpl, uint8_t level = 0) {
        SceneObject& root = world.Instantiate(tmpl, &driver);
        auto& game = *root.GetComponent<TestMinigame>();
        // The counters belong to the fixture and add up over all minigames started in a test, so
        // tests that loop reset them on each pass.
        game.onWinEvent.AddListener([this] { ++wins; });
        game.onLoseEvent.AddListener([this] { ++losses; });
        // Init comes last: the records are set by the builder and the listeners are in place
        // before the minigame can do anything.
        game.Init(level);
        return game;
    }
    // Exactly one frame runs, with the pointer down. The release is only queued and is left for
    // whichever frame comes next.
    void Press() {
        InputEvent down;
        down.type = InputEvent::Type::PointerDown;
        app->Input().Feed(down);
        app->RunFrame();
        InputEvent up;
        up.type = InputEvent::Type::PointerUp;
        app->Input().Feed(up);
    }
    // Gives lines.size() for a missing line, so an order check also needs a bound on the largest
    // index.
    static size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
    }
};

TEST_F(MinigameContractTest, LevelPicksItsRecordCappedAtTheLast) {
    const DifficultyList three{Record({.delay = 1}), Record({.timer = 20, .delay = 1}),
                               Record({.timer = 30, .delay = 1})};
    const DifficultyList one{Record({.timer = 40, .delay = 1})};
    struct Case {
        const DifficultyList* records;
        uint8_t level;
        // The index expected after capping. With three records, levels 7 and 255 both use index 2;
        // with one record, level 200 uses index 0.
        uint8_t used;
    } cases[] = {{&three, 0, 0}, {&three, 2, 2}, {&three, 7, 2}, {&three, 255, 2},
                 {&one, 0, 0},   {&one, 1, 0},   {&one, 200, 0}};
    for (const Case& c : cases) {
        TestMinigame& game = Start(MakeTemplate("Game", *c.records), c.level);
        EXPECT_EQ(game.UsedDifficulty(), c.used) << "level " << int(c.level);
        // Compares addresses: the minigame must hand out the very record from the list, not an
        // equal one.
        EXPECT_EQ(&game.DifficultyBase(), (*c.records)[c.used].get());
        EXPECT_EQ(game.CurrTime(), (*c.records)[c.used]->timer);
    }
    EXPECT_TRUE(Logged(*app, "Init minigame Game"));
}

TEST_F(MinigameContractTest, OwnRecordTypeReadsBackAndAnotherTypeGivesNothing) {
    // Kept in the list as a pointer to the base type; DifficultyAs has to recover the derived
    // type.
    auto own = std::make_shared<OtherDifficulty>();
    own->matches = 7;
    TestMinigame& game = Start(MakeTemplate("Game", {own}));
    ASSERT_NE(game.DifficultyAs<OtherDifficulty>(), nullptr);
    EXPECT_EQ(game.DifficultyAs<OtherDifficulty>()->matches, 7);

    TestMinigame& plain = Start(MakeTemplate("Plain", {Record({.delay = 1})}));
    EXPECT_EQ(plain.DifficultyAs<OtherDifficulty>(), nullptr);
}

TEST_F(MinigameContractTest, NoRecordsPlaysOnDefaultsInsteadOfReadingPastTheList) {
    SceneObject& root = world.CreateObject("Bare");
    auto& game = root.AddComponent<TestMinigame>();
    game.Init(3);
    EXPECT_EQ(game.UsedDifficulty(), 0);
    EXPECT_EQ(game.CurrTime(), BaseMinigameDifficulty{}.timer);
    // The error has to be the first captured entry, so nothing may be logged ahead of it here.
    EXPECT_EQ(app->GetLog().Captured().front().level, LogLevel::Error);
}

TEST_F(MinigameContractTest, WithoutAClickPlayStartsOnceTheDelayHasPassed) {
    // The numbers below rest on the defaults of Record(): a delay of 0.5 s and a timer of 10 s.
    TestMinigame& game = Start(MakeTemplate("Game", {Record()}));
    EXPECT_TRUE(game.IsFirstClick());
    EXPECT_FALSE(game.isPlaying);
    EXPECT_EQ(game.screen.timerTextField->Value(), 1);

    // Stops at 31 of the 32 frames that make up 0.5 s; the single frame further down reaches the
    // delay.
    RunFor(*app, 0.5 - FRAME);
    EXPECT_FALSE(game.isPlaying);
    EXPECT_EQ(game.CurrTime(), 10) << "the countdown waits for the help panel";
    EXPECT_EQ(game.screen.timerTextField->Value(), 1);
    RunFrames(*app, 1);
    EXPECT_TRUE(game.isPlaying);
    EXPECT_FALSE(game.IsFirstClick());

    // The panel slides to y 100 and fades out over 0.2 s; the countdown runs from the next frame.
    RunFrames(*app, 16);
    EXPECT_FLOAT_EQ(game.screen.helpGroup->Owner().GetTransform().LocalPosition().y, MinigameScreen::HELP_HIDE_Y);
    EXPECT_FLOAT_EQ(game.screen.helpGroup->alpha, 0);
    EXPECT_FLOAT_EQ(game.CurrTime(), 10 - 0.25f);
    // The slider shows the share of time left, not seconds: 9.75 of 10 gives 0.975.
    EXPECT_FLOAT_EQ(game.screen.timerTextField->Value(), (10 - 0.25f) / 10);
}

TEST_F(MinigameContractTest, FirstClickHidesTheHelpAtOnceAndTheDelayedCallThenDoesNothing) {
    TestMinigame& game = Start(MakeTemplate("Game", {Record({.delay = 1})}));
    // Stays far below the 1 s delay, so only the click can have started play.
    RunFrames(*app, 3);
    Press();
    EXPECT_TRUE(game.isPlaying);
    EXPECT_FLOAT_EQ(game.CurrTime(), 10 - static_cast<float>(FRAME)) << "the click frame already counts down";

    RunFor(*app, 0.3);
    const Vec3 hiddenAt = game.screen.helpGroup->Owner().GetTransform().LocalPosition();
    ASSERT_FLOAT_EQ(hiddenAt.y, MinigameScreen::HELP_HIDE_Y);
    game.screen.helpGroup->alpha = 0.5f;  // would be faded again if the delayed hide ran a second time
    // Carries the total past the original 1 s delay, to the point where the delayed hide would
    // have run.
    RunFor(*app, 1);
    EXPECT_EQ(game.screen.helpGroup->alpha, 0.5f);
    EXPECT_TRUE(game.isPlaying);
}

TEST_F(MinigameContractTest, CountdownEndsOnceWithTheRecordsOutcomeAndShowsZero) {
    // 0.3 s is no whole number of frames, so the last frame overshoots.
    for (bool winIfTimerEnds : {true, false}) {
        wins = losses = 0;
        const auto record = Record({.timer = 0.3f, .delay = 0, .winIfTimerEnds = winIfTimerEnds});
        TestMinigame& game = Start(MakeTemplate("Game", {record}));
        // Follows the object without owning it, so the test can see when it is removed.
        Ref<TestMinigame> ref(game);
        RunFrames(*app, 1);  // the delayed hide is due at once
        ASSERT_TRUE(game.isPlaying);
        RunFor(*app, 0.3 - FRAME);
        ASSERT_TRUE(ref);
        EXPECT_GT(game.CurrTime(), 0);
        game.endDelay = 0.5f;  // the end animation keeps the object around for a while
        RunFrames(*app, 1);
        EXPECT_FALSE(game.isPlaying);
        // 0.3 s is 19.2 frames. After 19 about 0.003 s is left and the 20th would give about
        // -0.0125, so an exact zero shows that the timer is clamped.
        EXPECT_EQ(game.CurrTime(), 0);
        EXPECT_EQ(game.screen.timerTextField->Value(), 0);
        EXPECT_EQ(game.winAnimations + game.loseAnimations, 1);
        EXPECT_EQ(game.winAnimations, winIfTimerEnds ? 1 : 0);

        // Outlasts the 0.5 s end animation as well as the removal that follows the report.
        RunFor(*app, 1);
        EXPECT_EQ(wins, winIfTimerEnds ? 1 : 0);
        EXPECT_EQ(losses, winIfTimerEnds ? 0 : 1);
        EXPECT_FALSE(ref) << "torn down after reporting";
    }
    EXPECT_TRUE(Logged(*app, "Win Animation minigame Game"));
    EXPECT_TRUE(Logged(*app, "Lose Animation minigame Game"));
}

TEST_F(MinigameContractTest, OnlyTheFirstEndRequestReports) {
    TestMinigame& game = Start(MakeTemplate("Game", {Record({.delay = 1})}));
    game.onLoseEvent.AddListener([&] { game.Win(); });  // a request made inside the report
    // With no endDelay the report happens inside this call, so the listener's Win also runs before
    // Lose returns.
    game.Lose();
    game.Win();
    game.Lose();
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(wins, 0);
    // One call comes from the listener inside the report, the other from the direct request after
    // it.
    EXPECT_EQ(game.winAnimations, 2) << "a derived animation runs each time; only the report is guarded";
    const auto lines = LogTexts(*app);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Uninit minigame Game"), 1);
    EXPECT_FALSE(Logged(*app, "Win Animation minigame Game"));
}

TEST_F(MinigameContractTest, NextMinigameIsInitialisedBeforeTheEndingOneIsTornDown) {
    const Template first = MakeTemplate("First", {Record({.delay = 1})});
    const Template second = MakeTemplate("Second", {Record({.delay = 1})});
    TestMinigame& a = Start(first);
    // Starts the next minigame from inside the report, as a running sequence would.
    a.onWinEvent.AddListener([&] { Start(second); });
    Ref<TestMinigame> ending(a);
    a.Win();

    const auto lines = LogTexts(*app);
    const size_t won = IndexOf(lines, "Win Animation minigame First");
    const size_t next = IndexOf(lines, "Init minigame Second");
    const size_t uninit = IndexOf(lines, "Uninit minigame First");
    // Together with the two comparisons below, this also proves that the other two lines were
    // found, since their indices must be smaller still.
    ASSERT_LT(uninit, lines.size());
    EXPECT_LT(won, next);
    EXPECT_LT(next, uninit);
    EXPECT_TRUE(ending) << "still in the scene until the end of the frame";
    RunFrames(*app, 1);
    EXPECT_FALSE(ending);
    // Only the second minigame is left under the driver.
    EXPECT_EQ(driver.ChildCount(), 1u);
}

TEST_F(MinigameContractTest, LeavingWithEscapeTearsDownWithoutAReport) {
    // During the help panel, during play, and during a delayed end animation.
    enum class When { Help, Playing, Ending };
    for (When when : {When::Help, When::Playing, When::Ending}) {
        // Each pass uses the same minigame name, so lines from the pass before would spoil the log
        // checks.
        app->GetLog().ClearCaptured();
        wins = losses = 0;
        // Help ends at 0.25 s and the timer at about 0.75 s, so 0.5 s falls in the middle of play.
        TestMinigame& game = Start(MakeTemplate("Game", {Record({.timer = 0.5f, .delay = 0.25f})}));
        Ref<TestMinigame> ref(game);
        if (when != When::Help) RunFor(*app, 0.5);  // playing, the help panel's own tweens done
        if (when == When::Ending) {
            game.endDelay = 0.5f;
            game.Win();
        }
        game.Uninit();
        EXPECT_EQ(app->Tweens().ActiveCount(), 0u) << "pending calls cancelled at once";
        game.Win();  // still in the scene this frame, but it has nothing more to report
        // Longer than the help delay, the timer and the end animation together, so anything left
        // pending would have shown itself.
        RunFor(*app, 2);
        EXPECT_FALSE(ref);
        EXPECT_TRUE(Logged(*app, "Uninit minigame Game"));
        EXPECT_FALSE(Logged(*app, "Win Animation minigame Game"));
        EXPECT_FALSE(Logged(*app, "Lose Animation minigame Game"));
        EXPECT_EQ(wins + losses, 0);
    }
}

TEST_F(MinigameContractTest, DelayedEndDueInTheFrameOfTheTeardownDoesNothing) {
    TestMinigame& game = Start(MakeTemplate("Game", {Record({.delay = 1})}));
    game.endDelay = FRAME;  // due on the next frame's tween step, before the object is removed
    game.Win();
    // Comes in the same frame as Win, while the delayed report is still waiting. The report must
    // stay silent although the object is still there.
    game.Uninit();
    RunFrames(*app, 3);
    EXPECT_EQ(wins, 0);
    EXPECT_FALSE(Logged(*app, "Win Animation minigame Game"));
}

TEST_F(MinigameContractTest, DelayedEndReportsAfterItsDelay) {
    TestMinigame& game = Start(MakeTemplate("Game", {Record({.delay = 1})}));
    Ref<TestMinigame> ref(game);
    game.endDelay = 1;
    game.Win();
    // 63 of 64 frames: the report must not come early. The next frame reports, and one more
    // removes the object.
    RunFor(*app, 1 - FRAME);
    EXPECT_EQ(wins, 0);
    RunFrames(*app, 1);
    EXPECT_EQ(wins, 1);
    RunFrames(*app, 1);
    EXPECT_FALSE(ref);
}

}  // namespace
