// What every minigame of the catalog must do, checked for each row with a builder: a new minigame
// gets these checks from its row alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "flow/base_minigame.h"
#include "flow/difficulty_loader.h"
#include "minigames/minigame_catalog.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/pointer_events.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "support/game_scene_fixture.h"
#include "support/minigame_fixture.h"
#include "test_app.h"

namespace game {
// Test names and failures name the row, not its address.
void PrintTo(const MinigameCatalogRow* row, std::ostream* os) { *os << row->templateName; }
}  // namespace game

using namespace game;
using testing_support::Logged;
using testing_support::LogTexts;
using testing_support::RunFor;

namespace {

/// Longer than any minigame's end picture, so a pending report has come due.
constexpr double LONGEST_END_SECONDS = 6;

/// Asks a minigame for an outcome the way its own rules do (the requests are protected).
struct EndRequest : BaseBaseMinigame {
    // Taken through the derived struct, the address of the protected member passes the access
    // check, yet its type is a pointer to a member of the base. So it can be called on a minigame
    // that is no EndRequest, and no EndRequest is ever created.
    static void Win(BaseBaseMinigame& m) { (m.*&EndRequest::ShowWinAnimation)(); }
    static void Lose(BaseBaseMinigame& m) { (m.*&EndRequest::ShowLoseAnimation)(); }
};

// The returned pointers lead into the catalog itself and are kept as test parameters, so the rows
// must outlive this call. A row without a builder is left out because there is nothing to start.
std::vector<const MinigameCatalogRow*> PlayableRows() {
    std::vector<const MinigameCatalogRow*> rows;
    for (const MinigameCatalogRow& row : MinigameCatalog())
        if (row.build) rows.push_back(&row);
    return rows;
}

std::vector<std::string> Errors(engine::Application& app) {
    std::vector<std::string> errors;
    for (const auto& e : app.GetLog().Captured())
        if (e.level == engine::LogLevel::Error) errors.push_back(e.text);
    return errors;
}

// Matches whole lines: a log line with anything before or after the wanted text is not counted.
size_t Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

// The comparisons are strict, so rectangles that merely touch do not overlap: with a from x = 0,
// 10 wide, and b from x = 10, the test 10 < 0 + 10 fails.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Runs each check once per playable row, with a fresh app each time. The order of the fields
// matters: `driver` and `pointer` are made from `app`, so it has to come first. `wins` and
// `losses` go to every started minigame, and a test that starts several and checks the counts sets
// them back to 0 in between.
class CatalogContract : public ::testing::TestWithParam<const MinigameCatalogRow*> {
protected:
    std::unique_ptr<engine::Application> app = testing_support::MakeMinigameApp();
    engine::SceneObject& driver = app->GetWorld().CreateObject("Player");
    testing_support::PointerDriver pointer{*app};
    const MinigameCatalogRow& row = *GetParam();
    const std::string name = row.templateName;
    int wins = 0, losses = 0;

    /// Its template with the shipped records, started as the sequence driver starts it.
    BaseBaseMinigame& Start(uint8_t level = 0) {
        return testing_support::StartMinigame<BaseBaseMinigame>(*app, testing_support::CatalogTemplate(*app, name),
                                                                driver, level, wins, losses);
    }
};

TEST_P(CatalogContract, ShippedRecordsLoadWithoutAProblem) {
    // Making the app may already have logged something; with that cleared, an empty log below
    // speaks for the loading alone.
    app->GetLog().ClearCaptured();
    const DifficultyList records = LoadDifficulties(*app, row.recordsFile, row.makeRecord);
    EXPECT_EQ(LogTexts(*app), std::vector<std::string>{}) << "loading the shipped file says nothing";
    // The second read goes straight to the file and keeps its errors and its full number of
    // records. Comparing the sizes shows whether LoadDifficulties dropped a record or added one.
    const DifficultyLoad file = ReadDifficultyFile(DifficultyFilePath(*app, row.recordsFile), row.makeRecord);
    ASSERT_TRUE(file.Ok()) << file.errors.front().Text();
    EXPECT_EQ(records.size(), file.records.size()) << "every record of the file is played";
    ASSERT_GE(records.size(), 5u) << "a level for each of the first rounds";
    for (const auto& record : records) {
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(typeid(*record), typeid(*row.makeRecord())) << "every record is of the minigame's own type";
    }
}

TEST_P(CatalogContract, ShippedLevelsWinOneWayAndNeverGiveMoreTime) {
    const DifficultyList records = LoadDifficulties(*app, row.recordsFile, row.makeRecord);
    ASSERT_FALSE(records.empty());
    // Comparing neighbours is enough to order the whole list, and equal times are allowed. Where
    // the countdown is to be beaten, timers of 30, 25, 25 pass, while 30, 25, 26 fail at level 2.
    for (size_t i = 1; i < records.size(); ++i) {
        const BaseMinigameDifficulty& easier = *records[i - 1];
        const BaseMinigameDifficulty& harder = *records[i];
        SCOPED_TRACE("level " + std::to_string(i));
        EXPECT_EQ(harder.isWinIfTimerEnds, easier.isWinIfTimerEnds) << "the way to win stays the same";
        // Where outlasting the countdown wins, a harder level lasts longer; elsewhere it gives less time.
        if (harder.isWinIfTimerEnds)
            EXPECT_GE(harder.timer, easier.timer);
        else
            EXPECT_LE(harder.timer, easier.timer);
    }
}

TEST_P(CatalogContract, BuildsItsWholeScreenFromPicturesAndSoundsThatExist) {
    BaseBaseMinigame& game = Start();
    EXPECT_EQ(Errors(*app), std::vector<std::string>{}) << "a missing picture, sound or record";
    EXPECT_EQ(game.Owner().Name(), name);
    EXPECT_EQ(game.type, row.type);
    EXPECT_TRUE(game.screen.helpGroup);
    EXPECT_TRUE(game.screen.debugTextField);
    ASSERT_TRUE(game.screen.winAnimation);
    ASSERT_TRUE(game.screen.loseAnimation);
    EXPECT_FALSE(game.screen.winAnimation->ActiveSelf());
    EXPECT_FALSE(game.screen.loseAnimation->ActiveSelf());
    // The countdown belongs to BaseMinigame, so the cast tells whether a timer text is due. The
    // check works both ways: a minigame without a countdown must not have the text either.
    const bool timed = dynamic_cast<BaseMinigame*>(&game) != nullptr;
    EXPECT_EQ(static_cast<bool>(game.screen.timerTextField), timed) << "a countdown shows exactly when one runs";
}

TEST_P(CatalogContract, InitLogsItsNameAndALevelBeyondTheRecordsPlaysTheLast) {
    const size_t records = LoadDifficulties(*app, row.recordsFile, row.makeRecord).size();
    // The level is a uint8_t, so 200 still fits and lies far past the shipped records. With 5
    // records, the one used must be index 4.
    BaseBaseMinigame& game = Start(200);
    EXPECT_TRUE(Logged(*app, "Init minigame " + name));
    EXPECT_EQ(game.UsedDifficulty(), records - 1);
}

TEST_P(CatalogContract, ReportsTheFirstOutcomeOnceAndGoes) {
    BaseBaseMinigame& game = Start();
    // The minigame destroys itself after its report, so `game` may not be touched once this
    // reference is empty. The loop below and the last check both rely on it.
    const engine::Ref<BaseBaseMinigame> ref(game);
    EndRequest::Win(game);
    EndRequest::Lose(game);
    EndRequest::Win(game);
    // Play stops with the request itself, before any frame has run, and the text already names the
    // first outcome although two more requests followed.
    EXPECT_FALSE(game.isPlaying);
    EXPECT_EQ(game.screen.DebugText(), BaseBaseMinigame::WIN_TEXT);
    // Some minigames show their win picture a moment later; the lose picture never shows.
    bool winShown = false, loseShown = false;
    const engine::Ref<engine::SceneObject> winPicture = game.screen.winAnimation,
                                           losePicture = game.screen.loseAnimation;
    // The order inside the loop matters: the condition makes sure that the minigame still exists,
    // then the pictures are read, and the frame that may destroy them comes last. If the report
    // never comes, the loop gives up after 6 * 64 = 384 frames.
    for (double t = 0; t < LONGEST_END_SECONDS && ref; t += 1.0 / 64) {
        winShown = winShown || winPicture->ActiveSelf();
        loseShown = loseShown || losePicture->ActiveSelf();
        app->RunFrame();
    }
    EXPECT_TRUE(winShown);
    EXPECT_FALSE(loseShown) << "the later request changed nothing";
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
    const std::vector<std::string> lines = LogTexts(*app);
    EXPECT_EQ(Count(lines, "Win Animation minigame " + name), 1u);
    EXPECT_EQ(Count(lines, "Lose Animation minigame " + name), 0u);
    EXPECT_EQ(Count(lines, "Uninit minigame " + name), 1u);
    EXPECT_FALSE(ref) << "destroyed after its report";
}

TEST_P(CatalogContract, NothingRunsAfterEscape) {
    // The third moment is the delicate one: an outcome has been asked for but not yet reported,
    // and leaving must cancel that report.
    struct Moment {
        const char* name;
        double after;       // seconds of play before Escape
        bool endRequested;  // the end picture is up, its report pending
    } moments[] = {{"while the help shows", 0, false}, {"during play", 3, false}, {"during the end picture", 1, true}};
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        // All three moments share one app, so the counters and the log start afresh each time.
        // Otherwise the count of one \"Uninit\" line would fail from the second moment on.
        wins = losses = 0;
        app->GetLog().ClearCaptured();
        BaseBaseMinigame& game = Start();
        const engine::Ref<BaseBaseMinigame> ref(game);
        RunFor(*app, m.after);
        if (m.endRequested) EndRequest::Lose(game);
        game.Uninit();  // what Escape does
        game.Uninit();  // and again: torn down once
        // Counted after both Uninit calls, so the line they log is included and any further line
        // must come from something still running.
        const size_t linesAtEscape = LogTexts(*app).size();
        // Long enough for a pending report to have come due, so the zero count that follows means
        // it was cancelled and not merely late.
        RunFor(*app, LONGEST_END_SECONDS);
        EXPECT_EQ(wins + losses, 0);
        EXPECT_FALSE(ref);
        const std::vector<std::string> lines = LogTexts(*app);
        EXPECT_EQ(lines.size(), linesAtEscape) << "logged after Escape: " << lines.back();
        EXPECT_EQ(Count(lines, "Uninit minigame " + name), 1u);
    }
}

TEST_P(CatalogContract, HomeButtonAsksToLeaveWithoutAnOutcome) {
    for (double after : {0.0, 3.0}) {  // while the help card shows, during play
        SCOPED_TRACE(after);
        wins = losses = 0;
        BaseBaseMinigame& game = Start();
        int homes = 0;
        // The press raises this event and leaves the minigame undecided; going back to the menu is
        // up to whoever listens. The listener here just counts, so the test has to end the
        // minigame itself.
        game.onHomeEvent.AddListener([&homes] { ++homes; });
        RunFor(*app, after);
        ASSERT_TRUE(game.screen.homeButton);
        pointer.Tap(pointer.CentreOf(game.screen.homeButton->Owner()));
        EXPECT_EQ(homes, 1);
        EXPECT_EQ(wins + losses, 0);
        EXPECT_FALSE(game.IsDecided());
        // Takes the minigame down and runs a frame before the next round starts its own, so that
        // the two do not stand side by side.
        game.Uninit();
        app->RunFrame();
    }
}

TEST_P(CatalogContract, HelpButtonBringsTheCardBackAndHoldsPlayUntilTheNextPress) {
    BaseBaseMinigame& game = Start();
    const engine::UiGroup& card = *game.screen.helpGroup;
    // Waits for the card to fade without a press, since a press would count as the one that clears
    // it. The time limit keeps a card that never goes from hanging the test.
    for (double t = 0; card.alpha > 0 && t < LONGEST_END_SECONDS; t += 1.0 / 64) app->RunFrame();
    ASSERT_EQ(card.alpha, 0) << "the help card went by itself";
    const auto* timed = dynamic_cast<const BaseMinigame*>(&game);
    ASSERT_TRUE(game.screen.helpButton);
    pointer.Tap(pointer.CentreOf(game.screen.helpButton->Owner()));
    // Read after the tap, because the frames the tap may take can still run the countdown. While
    // held, the value does not change at all, so the comparison after two seconds can be exact.
    const float heldAt = timed ? timed->CurrTime() : 0;
    RunFor(*app, 2);
    EXPECT_EQ(card.alpha, 1) << "the card is back and stays until a press";
    if (timed) {
        EXPECT_EQ(timed->CurrTime(), heldAt) << "the countdown holds";
        EXPECT_FALSE(game.isPlaying);
        EXPECT_TRUE(timed->IsFirstClick()) << "the press that clears the card is the card's";
    }
    pointer.Tap({40, 40});  // the top-left corner, where no minigame has a control
    // The small extra time is about three frames of 1/64 second, which lets the fade reach exactly
    // 0 before it is checked.
    RunFor(*app, MinigameScreen::HELP_HIDE_TIME + 0.05);
    EXPECT_EQ(card.alpha, 0);
    EXPECT_EQ(wins + losses, 0);
    if (timed) {
        EXPECT_TRUE(game.isPlaying);
        EXPECT_LT(timed->CurrTime(), heldAt) << "the countdown runs on";
    }
}

// A phone held sideways shows the canvas about 390 CSS pixels tall, and a small fingertip wants
// some 48 of them: 133 reference pixels. Every button a minigame draws (home, help, its own) is
// at least that big, and they stay clear of each other.
TEST_P(CatalogContract, EveryButtonIsBigEnoughForAFingerOnAPhone) {
    constexpr float FINGER = 48.0f * 1080 / 390;
    BaseBaseMinigame& game = Start();
    app->RunFrame();
    std::vector<engine::Button*> buttons;
    game.screen.canvas->GetComponentsInChildren(buttons, false);
    ASSERT_GE(buttons.size(), 2u) << "the home and help buttons";
    std::vector<engine::Rect> rects;
    for (const engine::Button* b : buttons) {
        const engine::Rect r = b->Owner().GetComponent<engine::RectTransform>()->CanvasRect();
        // The shorter side decides: a button of 200 by 120 fails, since 120 is below the 132.9
        // that FINGER comes to.
        EXPECT_GE(std::min(r.w, r.h), FINGER) << b->Owner().Name();
        // Each button is compared with those already gathered, so every pair is checked once:
        // three buttons give 0 + 1 + 2 = 3 comparisons.
        for (const engine::Rect& other : rects) EXPECT_FALSE(Overlap(r, other)) << b->Owner().Name();
        rects.push_back(r);
    }
}

TEST_P(CatalogContract, EndPicturesShadeEveryControlAndShowTheAnimal) {
    // Drawn in hierarchy order: a control that comes after the shade stays bright over it.
    const auto drawOrder = [](const engine::SceneObject& root) {
        // Walks the tree depth first with its own stack, a parent before its children and siblings
        // in their order. A root with children A and B, where A has a child A1, gives root, A, A1,
        // B.
        std::vector<const engine::SceneObject*> order;
        std::vector<const engine::SceneObject*> stack{&root};
        while (!stack.empty()) {
            const engine::SceneObject* o = stack.back();
            stack.pop_back();
            order.push_back(o);
            // Children are pushed last to first so that the first is popped first. The index is
            // tested before it is lowered: three children give 2, 1, 0, and an object without
            // children skips the loop.
            for (size_t i = o->ChildCount(); i-- > 0;) stack.push_back(&o->Child(i));
        }
        return order;
    };
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "lose");
        BaseBaseMinigame& game = Start();
        win ? EndRequest::Win(game) : EndRequest::Lose(game);
        engine::SceneObject* picture = (win ? game.screen.winAnimation : game.screen.loseAnimation).Get();
        ASSERT_NE(picture, nullptr);
        // Some minigames hold the picture back for a moment, so up to 3 seconds are allowed.
        // Waiting longer could run past the report, which destroys the picture.
        for (double t = 0; !picture->ActiveInHierarchy() && t < LONGEST_END_SECONDS / 2; t += 1.0 / 64) app->RunFrame();
        ASSERT_TRUE(picture->ActiveInHierarchy()) << "a picture that waits for a moment is up";
        RunFor(*app, 0.7);  // it has popped in
        const engine::SceneObject* shade = picture->FindChild("Shade");
        ASSERT_NE(shade, nullptr);
        const std::vector<const engine::SceneObject*> order = drawOrder(*game.screen.canvas);
        // Gives the place in the drawing order. An object not found gets the length of the list,
        // which for a control counts as after the shade and fails the check.
        const auto at = [&](const engine::SceneObject* o) {
            return std::find(order.begin(), order.end(), o) - order.begin();
        };
        std::vector<engine::Selectable*> controls;
        game.screen.canvas->GetComponentsInChildren(controls, true);
        EXPECT_FALSE(controls.empty());
        for (const engine::Selectable* c : controls)
            EXPECT_LT(at(&c->Owner()), at(shade)) << c->Owner().Name() << " draws over the shade";
        // The animal is the end picture's subject: large, in its own picture or in the field.
        if (const engine::SceneObject* animal = picture->FindChild("Animal")) {
            const engine::Rect r = app->ScreenRectOf(*animal);
            // The shade's height stands for 1080 reference pixels, which turns the animal's screen
            // height into the same unit. With a shade 720 high, an animal of 260 screen pixels
            // counts as 260 / (720 / 1080) = 390.
            EXPECT_GE(r.h / (app->ScreenRectOf(*shade).h / 1080), 380) << "the end animal is large";
        }
        // Lets the report come due and the minigame go, so that the next round starts on an empty
        // scene.
        RunFor(*app, LONGEST_END_SECONDS);
    }
}

TEST_P(CatalogContract, CornerButtonsStayClearOfTheTimerAndEveryOtherControl) {
    BaseBaseMinigame& game = Start();
    RunFor(*app, 3);  // play under way: spawned things are out
    ASSERT_TRUE(game.screen.homeButton && game.screen.helpButton);
    const engine::SceneObject* corner[] = {&game.screen.homeButton->Owner(), &game.screen.helpButton->Owner()};
    const engine::Rect home = app->ScreenRectOf(*corner[0]), help = app->ScreenRectOf(*corner[1]);
    EXPECT_FALSE(Overlap(home, help));
    std::vector<const engine::SceneObject*> others;
    std::vector<engine::Selectable*> controls;
    // The search starts at the minigame's own object and not at its canvas, so that things in the
    // playing field are found as well as the controls.
    game.Owner().GetComponentsInChildren(controls);
    for (const engine::Selectable* c : controls) others.push_back(&c->Owner());
    std::vector<engine::PointerEvents*> touchables;
    game.Owner().GetComponentsInChildren(touchables);
    for (const engine::PointerEvents* t : touchables) others.push_back(&t->Owner());
    std::vector<engine::Collider*> field;
    game.Owner().GetComponentsInChildren(field);
    for (const engine::Collider* c : field) others.push_back(&c->Owner());
    if (game.screen.timerTextField) others.push_back(&game.screen.timerTextField->Owner());
    for (const engine::SceneObject* other : others) {
        // The corner buttons are themselves among the controls found and would overlap with
        // themselves. An object gathered through several of its components is just checked again.
        if (other == corner[0] || other == corner[1]) continue;
        // Screen rectangles put canvas controls and field objects into one unit, so they can be
        // compared directly.
        const engine::Rect rect = app->ScreenRectOf(*other);
        EXPECT_FALSE(Overlap(rect, home) || Overlap(rect, help)) << other->Name() << " lies under a corner button";
    }
}

// The template name becomes part of the test name. GoogleTest accepts just letters, digits and
// underscores there and wants each name once, so template names have to keep to that.
INSTANTIATE_TEST_SUITE_P(EveryMinigame, CatalogContract, ::testing::ValuesIn(PlayableRows()),
                         [](const ::testing::TestParamInfo<const MinigameCatalogRow*>& info) {
                             return std::string(info.param->templateName);
                         });

TEST(Catalog, NamesEveryMinigameOnceAndGivesEachTypeOneLauncher) {
    std::vector<std::string> names;
    std::vector<MinigameType> launched;
    std::vector<std::string> launcherNames;
    for (const MinigameCatalogRow& row : MinigameCatalog()) {
        names.emplace_back(row.templateName);
        // Only rows with a launcher enter this list, so rows without one may share a type. The
        // checks written as `!a || b` read as: if a, then b.
        if (row.launcherBadge) launched.push_back(row.type);
        EXPECT_TRUE(!row.launcherBadge || row.type != MinigameType::None)
            << row.templateName << ": a launcher needs a type";
        EXPECT_TRUE(!row.build || (row.makeRecord && row.sounds))
            << row.templateName << ": a playable row reads records and has sounds";
        // Dereferencing reads the first character, so an empty text fails. These three pointers
        // must not be null, whereas the loading tip below is tested for null first.
        EXPECT_TRUE(*row.howTo.picture && *row.howTo.title && *row.howTo.text) << row.templateName << ": a how-to page";
        EXPECT_TRUE(row.loadingTip && *row.loadingTip) << row.templateName << ": a loading tip";
        // The type name forms the name of the launcher's object, which the tests find by
        // \"Launcher\" plus this name. Two equal names would make that search ambiguous.
        if (row.launcherBadge) launcherNames.emplace_back(row.typeName);
    }
    std::sort(launcherNames.begin(), launcherNames.end());
    EXPECT_EQ(std::adjacent_find(launcherNames.begin(), launcherNames.end()), launcherNames.end())
        << "two launchers share a name";
    EXPECT_EQ(std::count(launcherNames.begin(), launcherNames.end(), "None"), 0) << "a launcher needs its type's name";
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "two rows share a template name";
    std::sort(launched.begin(), launched.end());
    EXPECT_EQ(std::adjacent_find(launched.begin(), launched.end()), launched.end()) << "two launchers for one type";
}

/// Opens every launcher in turn on a zoo with all of them open; `visit` finds the row's minigame
/// running and leaves it.
void OpenEveryLauncher(
    const std::function<void(testing_support::GameSceneFixture&, const MinigameCatalogRow&)>& visit) {
    testing_support::GameSceneFixture scene(testing_support::LauncherCount());
    scene.Player().minigames = MinigameSequence(scene.App());
    scene.Frames(2);
    // One scene serves all launchers, so `visit` must end back in the menu; otherwise the next
    // click has no launcher to find.
    for (const MinigameCatalogRow& row : MinigameCatalog()) {
        if (!row.launcherBadge) continue;
        SCOPED_TRACE(row.templateName);
        scene.Click(std::string("**/Launcher") + row.typeName);
        // A failed ASSERT inside `visit` ends just that callback, and the loop goes on with the
        // next launcher.
        visit(scene, row);
        scene.Frames(20);  // the menu fades back in
    }
}

TEST(Catalog, EveryLauncherOpensItsOwnMinigame) {
    OpenEveryLauncher([](testing_support::GameSceneFixture& scene, const MinigameCatalogRow& row) {
        const BaseBaseMinigame* running = scene.Player().CurrMinigame();
        ASSERT_NE(running, nullptr) << "the launcher opened nothing";
        EXPECT_EQ(running->Owner().Name(), row.templateName);
        EXPECT_EQ(running->type, row.type);
        scene.Key(engine::Key::Escape);
    });
}

TEST(Catalog, EveryMinigameGoesBackToTheMenuByItsHomeButton) {
    OpenEveryLauncher([](testing_support::GameSceneFixture& scene, const MinigameCatalogRow& row) {
        ASSERT_NE(scene.Player().CurrMinigame(), nullptr);
        scene.Click("**/HomeButton");
        EXPECT_EQ(scene.Player().CurrMinigame(), nullptr);
        EXPECT_EQ(scene.Player().ScreenState, PlayerScreenState::MainMenu);
        // The log is not cleared between launchers, but the line carries the row's own name, so
        // earlier rows cannot disturb this check.
        EXPECT_FALSE(Logged(scene.App(), "Win Animation minigame " + std::string(row.templateName)));
        EXPECT_FALSE(Logged(scene.App(), "Lose Animation minigame " + std::string(row.templateName)));
    });
}

}  // namespace
