/*
 * Runs the turtle tap minigame inside the test app and checks its record limits, spawning, hops,
 * counter icons and endings. Tests build a difficulty record with TurtlesRecord, hand it to the
 * fixture's Start or Playing, and then let game time pass with RunFor before looking at the scene.
 * Input comes either through Tap, which goes by way of the pointer and whatever the turtle's
 * collider allows, or straight through the game's click handler when a test needs a certain turtle
 * woken. Turtles, shadows and awake flags share one index, so an id means the same turtle in each
 * list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "flow/difficulty_loader.h"
#include "minigames/turtletap/turtle_minigame_difficulty.h"
#include "minigames/turtletap/turtle_tupper_minigame.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite_view.h"
#include "presentation/sprite_renderer_animator2.h"
#include "support/minigame_fixture.h"
#include "support/test_records.h"
#include "test_app.h"

using namespace engine;
using namespace game;
using testing_support::ExpectRejected;
using testing_support::Logged;
using testing_support::Record;
using testing_support::RecordBasics;
using testing_support::RunFor;

namespace {

TEST(TurtleMinigameDifficulty, RecordsThatCannotWorkAreRejectedWithTheField) {
    // Each pair holds the JSON of a file and the exact message expected for it. The second file
    // starts with an empty record, which must pass on its defaults, so the error has to name
    // record 1 and not record 0.
    ExpectRejected<TurtleMinigameDifficulty>(
        {
            {R"([{"turtlesCount": 0}])",
             R"(Difficulty file turtletap.json, record 0, field "turtlesCount": must be at least 1)"},
            {R"([{}, {"turtlesCount": 13}])",
             "Difficulty file turtletap.json, record 1, field \"turtlesCount\": must be at most 12, the spawn points "
             "the "
             "turtle tap minigame has"},
        },
        "turtletap.json");
}

/// A turtle tap record with `turtles` turtles to tap.
std::shared_ptr<TurtleMinigameDifficulty> TurtlesRecord(uint8_t turtles, const RecordBasics& basics = {}) {
    // The callback sets the count after the shared basics are given, so a test can vary timer or
    // delay without touching the turtles.
    return Record<TurtleMinigameDifficulty>(basics, [&](TurtleMinigameDifficulty& r) { r.turtlesCount = turtles; });
}

class TurtleTapTest : public testing_support::MinigameTest<TurtleTupperMinigame> {
protected:
    TurtleTapTest() : MinigameTest("TurtleTupperMinigame") {}
    static SceneObject& Turtle(TurtleTupperMinigame& game, int id) { return game.Turtles()[id]->Owner(); }
    static SceneObject& Shadow(TurtleTupperMinigame& game, int id) { return game.TurtleShadows()[id]->Owner(); }
    static SpriteView& View(const Ref<SpriteRendererAnimator2>& a) { return *a->sr; }
    // The centre is worked out at the moment of the tap, so a turtle that has hopped is tapped
    // where it is now.
    void Tap(TurtleTupperMinigame& game, int id) { pointer.Tap(pointer.CentreOf(Turtle(game, id))); }
    // An icon counts only if it is active and shows the awake sprite; the bool adds 0 or 1. Hidden
    // icons are left out even if their sprite matches.
    static int AwakeIcons(TurtleTupperMinigame& game) {
        int awake = 0;
        for (const auto& icon : game.counterIcons)
            awake += icon->Owner().ActiveSelf() && icon->sprite == game.counterAwake;
        return awake;
    }
    static int ShownIcons(TurtleTupperMinigame& game) {
        int shown = 0;
        for (const auto& icon : game.counterIcons) shown += icon->Owner().ActiveSelf();
        return shown;
    }
};

TEST_F(TurtleTapTest, TurtlesSleepOnDistinctSpawnPointsEachWithItsShadowAndFlip) {
    TurtleTupperMinigame& game = Start({TurtlesRecord(10)});
    ASSERT_EQ(game.Turtles().size(), 10u);
    std::set<std::pair<float, float>> points;
    // Points are compared as exact floats, so a turtle must stand at precisely the coordinates of
    // a spawn point; there is no tolerance here. Depth is left out of the key.
    for (const auto& p : game.turtleSpawnPosRandom)
        points.insert({p->GetTransform().Position().x, p->GetTransform().Position().y});
    std::set<std::pair<float, float>> used;
    for (int id = 0; id < 10; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Turtle(game, id).Name(), "Turtle" + std::to_string(id));
        const Vec3 at = Turtle(game, id).GetTransform().Position();
        EXPECT_TRUE(points.count({at.x, at.y})) << "on a spawn point";
        used.insert({at.x, at.y});
        EXPECT_EQ(Shadow(game, id).GetTransform().Position(), at);
        EXPECT_EQ(View(game.Turtles()[id]).flipX, View(game.TurtleShadows()[id]).flipX) << "one flip for both";
        EXPECT_EQ(game.Turtles()[id]->currSequence, 0) << "asleep";
    }
    // The set drops duplicates, so ten entries for ten turtles prove that no two share a point.
    EXPECT_EQ(used.size(), 10u) << "a point each";
    EXPECT_EQ(ShownIcons(game), 10);
    EXPECT_EQ(AwakeIcons(game), 0);
}

TEST_F(TurtleTapTest, TheFirstPressOnlyHidesTheHelpCard) {
    TurtleTupperMinigame& game = Start({TurtlesRecord(3, {.delay = 5})});
    // The test means something only if the card is still up when the tap comes, hence the hard
    // assertion before it.
    ASSERT_TRUE(game.IsFirstClick());
    Tap(game, 0);
    EXPECT_FALSE(game.IsFirstClick()) << "the card went";
    EXPECT_FALSE(game.TurtlesState()[0]) << "the press that cleared the card woke nobody";
    // The same tap on the same turtle now wakes it, which shows that the first one was swallowed
    // by the card and did not simply miss.
    Tap(game, 0);
    EXPECT_TRUE(game.TurtlesState()[0]);
}

// A hop takes HOP_SECONDS up and the same again down. The waits add up to 0.12 s (rising), then
// 0.02 s past the top, then 0.07 s past the landing, and the checks after each belong to that
// phase.
TEST_F(TurtleTapTest, ATapWakesItsTurtleOnceWithAHopThatLandsToTheSide) {
    TurtleTupperMinigame& game = Playing({TurtlesRecord(3)}, 0.5);
    const Vec3 start = Turtle(game, 1).GetTransform().Position();
    const float shadowY = Shadow(game, 1).GetTransform().Position().y;
    Tap(game, 1);
    EXPECT_TRUE(game.TurtlesState()[1]);
    EXPECT_EQ(AwakeIcons(game), 1);
    EXPECT_EQ(View(game.Turtles()[1]).sortingOrder, 2) << "over the resting turtles while it hops";
    EXPECT_FALSE(Turtle(game, 1).GetComponent<Collider>()->IsEnabled())
        << "a tap where it lands reaches the turtle below";
    RunFor(*app, 0.12);
    EXPECT_GT(Turtle(game, 1).GetTransform().Position().y, start.y) << "up";
    // This tap must change nothing: a second hop would show up later as a shift beyond MAX_SHIFT,
    // a wrong height or a second awake icon.
    Tap(game, 1);  // during the hop
    RunFor(*app, TurtleTupperMinigame::HOP_SECONDS - 0.12 + 0.02);
    // At the top it wakes, and it and its shadow face the way it goes.
    EXPECT_EQ(game.Turtles()[1]->currSequence, 1);
    EXPECT_EQ(game.TurtleShadows()[1]->currSequence, 1);
    // The direction is chosen by the game, so the test reads it from the movement so far and
    // expects flipX to be set exactly when the turtle goes left.
    const bool goingLeft = Turtle(game, 1).GetTransform().Position().x < start.x;
    EXPECT_EQ(View(game.Turtles()[1]).flipX, goingLeft);
    EXPECT_EQ(View(game.TurtleShadows()[1]).flipX, goingLeft);
    RunFor(*app, TurtleTupperMinigame::HOP_SECONDS + 0.05);
    const Vec3 landed = Turtle(game, 1).GetTransform().Position();
    EXPECT_NEAR(landed.y, start.y, 1e-3f) << "back on the sand";
    // The hop may go either way, so only its size is held to the range, with a thousandth of slack
    // for float rounding.
    const float shift = std::fabs(landed.x - start.x);
    EXPECT_GE(shift, TurtleTupperMinigame::MIN_SHIFT - 1e-3f);
    EXPECT_LE(shift, TurtleTupperMinigame::MAX_SHIFT + 1e-3f);
    EXPECT_NEAR(Shadow(game, 1).GetTransform().Position().x, landed.x, 1e-3f) << "the shadow slid along";
    // Compared exactly, unlike x: the shadow's height is never meant to be animated, so not even
    // rounding may alter it.
    EXPECT_EQ(Shadow(game, 1).GetTransform().Position().y, shadowY) << "and stayed on the ground";
    EXPECT_EQ(View(game.Turtles()[1]).sortingOrder, 0);

    Tap(game, 1);  // after the hop
    RunFor(*app, 0.7);
    EXPECT_NEAR(Turtle(game, 1).GetTransform().Position().x, landed.x, 1e-3f) << "a woken turtle stays put";
    EXPECT_EQ(AwakeIcons(game), 1);
    // One of three turtles is awake, so the round must still be open.
    EXPECT_FALSE(game.IsDecided());
}

TEST_F(TurtleTapTest, TheLastTurtleWinsAtOnceAndItsHopPlaysBeforeThePicture) {
    TurtleTupperMinigame& game = Playing({TurtlesRecord(3)}, 0.5);
    // The third tap is the deciding one, and the checks right after it run before any further
    // RunFor, so the win has to be settled by the tap itself.
    for (int id = 0; id < 3; ++id) Tap(game, id);
    EXPECT_FALSE(game.isPlaying);
    EXPECT_EQ(game.screen.DebugText(), BaseBaseMinigame::WIN_TEXT);
    EXPECT_TRUE(game.minigame->ActiveSelf()) << "the last hop shows";
    EXPECT_FALSE(game.screen.winAnimation->ActiveSelf());
    RunFor(*app, TurtleTupperMinigame::WIN_FIELD_SECONDS + 0.02);
    EXPECT_FALSE(game.minigame->ActiveSelf());
    EXPECT_TRUE(game.screen.winAnimation->ActiveSelf());
    // The 0.02 s of slack from the wait before carries over, so this one ends just after the
    // picture's time is up.
    RunFor(*app, TurtleTupperMinigame::WIN_PICTURE_SECONDS);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
}

TEST_F(TurtleTapTest, TheCountdownWithTurtlesLeftEndsItByTheRecord) {
    for (bool winIfTimerEnds : {false, true}) {
        SCOPED_TRACE(winIfTimerEnds ? "the timer's end wins" : "the timer's end loses");
        // Both rounds run in one fixture, so without this reset the second would add to the first
        // one's counts.
        wins = losses = 0;
        TurtleTupperMinigame& game = Playing({TurtlesRecord(3, {.timer = 1, .winIfTimerEnds = winIfTimerEnds})}, 0.5);
        Tap(game, 0);
        // Slightly longer than the one-second timer, so the countdown runs out while two turtles
        // are still asleep.
        RunFor(*app, 1.05);
        ASSERT_FALSE(game.isPlaying);
        RunFor(*app, TurtleTupperMinigame::WIN_FIELD_SECONDS + TurtleTupperMinigame::WIN_PICTURE_SECONDS);
        EXPECT_EQ(wins, winIfTimerEnds ? 1 : 0);
        EXPECT_EQ(losses, winIfTimerEnds ? 0 : 1);
    }
}

TEST_F(TurtleTapTest, MoreTurtlesThanSpawnPointsIsReportedAndPlaysWithThePointsThereAre) {
    // Records from a file cannot ask for this; one made in code can.
    TurtleTupperMinigame& game = Start({TurtlesRecord(TurtleMinigameDifficulty::SPAWN_POINTS + 3)});
    // 12 spawn points plus 3 asks for 15 turtles; the count must be cut to the points available,
    // and the log must give both numbers.
    EXPECT_EQ(game.Turtles().size(), game.turtleSpawnPosRandom.size());
    EXPECT_TRUE(
        Logged(*app, "Minigame TurtleTupperMinigame: turtlesCount 15 is more than its 12 spawn points; spawning 12"));
}

/// The turtles' and shadows' pictures on screen: inside it, clear of its edges, every shadow above
/// the bottom tenth; and no two resting turtles nearer than the spacing.
void ExpectEveryTurtleInTheSafeAreaAndApart(Application& app, TurtleTupperMinigame& game) {
    // Screen y grows downwards, so the lower limit is a largest value: on a screen 720 high
    // starting at 0, a shadow may reach down to 648.
    const Rect screen = app.GetGraphics().GetViewport().ScreenArea();
    for (size_t id = 0; id < game.Turtles().size(); ++id) {
        SCOPED_TRACE("turtle " + std::to_string(id));
        const Rect turtle = game.Turtles()[id]->sr->ScreenRect().value();
        const Rect shadow = game.TurtleShadows()[id]->sr->ScreenRect().value();
        EXPECT_GE(turtle.x, screen.x);
        EXPECT_LE(turtle.x + turtle.w, screen.x + screen.w);
        EXPECT_GE(turtle.y, screen.y);
        EXPECT_LE(shadow.y + shadow.h, screen.y + screen.h * 0.9f) << "in the bottom tenth";
        const Vec3 at = game.Turtles()[id]->Owner().GetTransform().Position();
        // Looking only at lower ids compares each pair once, 45 pairs for ten turtles. Distance is
        // taken between positions in the x-y plane, not between picture edges.
        for (size_t other = 0; other < id; ++other) {
            const Vec3 there = game.Turtles()[other]->Owner().GetTransform().Position();
            EXPECT_GE(Vec2(at.x - there.x, at.y - there.y).Length(), game.turtleSpacing - 1e-3f)
                << "on turtle " << other;
        }
    }
}

TEST_F(TurtleTapTest, TurtlesSpawnAndLandOnlyOnFreeSpotsInsideTheSafeArea) {
    // Five rounds of ten turtles, woken in quick succession so several hop at once.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Waking ten turtles 0.1 s apart takes about a second, so a 30-second timer cannot end the
        // round in the middle of it.
        TurtleTupperMinigame& game = Playing({TurtlesRecord(10, {.timer = 30})}, 0.5);
        ExpectEveryTurtleInTheSafeAreaAndApart(*app, game);
        std::vector<float> before;
        for (const auto& t : game.Turtles()) before.push_back(t->Owner().GetTransform().Position().x);
        for (int id = 0; id < 10; ++id) {
            // The handler is called directly so that this very id is woken, whichever pictures or
            // colliders overlap it at that moment.
            game.OnTutrleClick(id);
            RunFor(*app, 0.1);
        }
        RunFor(*app, TurtleTupperMinigame::SLIDE_SECONDS);
        ExpectEveryTurtleInTheSafeAreaAndApart(*app, game);
        for (size_t id = 0; id < before.size(); ++id) {
            const float shift = std::fabs(game.Turtles()[id]->Owner().GetTransform().Position().x - before[id]);
            // Two results are allowed: no shift, when the turtle hops on the spot, or one within
            // MIN_SHIFT to MAX_SHIFT. A small shift in between means a hop was cut short or
            // squeezed.
            EXPECT_TRUE(shift < 1e-3f || (shift > TurtleTupperMinigame::MIN_SHIFT - 1e-3f &&
                                          shift < TurtleTupperMinigame::MAX_SHIFT + 1e-3f))
                << "a hop to the side or on the spot, not " << shift;
        }
        // The next round starts another game in the same app, so this one is taken down and a
        // frame is run before that.
        game.Uninit();
        app->RunFrame();
    }
}

TEST_F(TurtleTapTest, TheShadowShrinksAndFadesAsItsTurtleRisesAndIsWholeOnceItLands) {
    TurtleTupperMinigame& game = Playing({TurtlesRecord(3)}, 0.5);
    // A reference to the live view, so the later reads see the size and colour as they are then;
    // only the resting width is copied beforehand.
    const SpriteView& shadow = *game.TurtleShadows()[0]->sr;
    const float restingWidth = shadow.ScreenRect()->w;
    EXPECT_EQ(shadow.color.a, 1);
    game.OnTutrleClick(0);
    RunFor(*app, TurtleTupperMinigame::HOP_SECONDS);  // the top of the hop, at least a unit up
    EXPECT_LT(shadow.ScreenRect()->w, restingWidth * 0.9f);
    EXPECT_LT(shadow.color.a, 0.9f);
    RunFor(*app, TurtleTupperMinigame::HOP_SECONDS + 0.05);
    EXPECT_FLOAT_EQ(shadow.ScreenRect()->w, restingWidth);
    EXPECT_FLOAT_EQ(shadow.color.a, 1);
}

}  // namespace
