/*
 * Drives an Animator through whole application frames and checks the effects seen from outside:
 * event order, object properties, state names and the log. A test builds clips from tracks and
 * events, adds them to the animator as states and plays one by name, which applies time 0 at once.
 * Later frames move the playhead, and callbacks made by the fixture write labels to a shared
 * journal that the test compares with an expected list. States must be added before they are
 * named, because an unknown name logs an error and changes nothing. Times are chosen as whole
 * numbers of frames, so a check can sit exactly one frame before an event and then on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/anim/animator_system.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"
#include "test_app.h"

using namespace engine;
using testing_support::MakeTestApp;
using testing_support::RunFor;
using testing_support::RunFrames;

namespace {

// A power of two, so this value and its multiples are exact in binary floating point. Sums of
// frames land exactly on 0.25 or 0.5, which the "one frame before, then on it" checks depend on;
// 1/60 would drift.
constexpr float FRAME = 1.0f / 64;

// The comparison adds 0 or 1 per entry. The count covers the whole captured log, so a test that
// wants the effect of one call has to take the difference of two counts.
size_t CountAt(Application& app, LogLevel level) {
    size_t n = 0;
    for (const auto& e : app.GetLog().Captured()) n += e.level == level;
    return n;
}

std::string FirstAt(Application& app, LogLevel level) {
    for (const auto& e : app.GetLog().Captured())
        if (e.level == level) return e.text;
    // No entry at that level gives an empty string, so a following search for a fragment fails
    // instead of crashing.
    return {};
}

// A menu-like tree: Menu (the animator) / Panel (UiGroup) / Logo (SpriteView), Menu / Text (Image).
class AnimatorTest : public ::testing::Test {
protected:
    // Members are initialized in declaration order: the world must exist before the objects, and a
    // parent before its children. Reordering these lines would use references that are not yet
    // bound.
    std::unique_ptr<Application> app = MakeTestApp();
    SceneObject& root = app->GetWorld().CreateObject("Menu");
    SceneObject& panel = root.CreateChild("Panel");
    SceneObject& logo = panel.CreateChild("Logo");
    SceneObject& text = root.CreateChild("Text");
    // Starts without states, so it adds nothing to the journal in tests that work with other
    // animators. It is also created before the animators a test adds, which the switching test
    // relies on for its order.
    Animator& animator = root.AddComponent<Animator>();
    std::vector<std::string> journal;

    /// An event callback that writes `label` to the journal.
    std::function<void()> Note(std::string label) {
        // The label is copied into the callback because the parameter is gone when the event
        // fires. The journal is reached through the fixture, so a clear() between cases also holds
        // for callbacks made earlier.
        return [this, label] { journal.push_back(label); };
    }
    size_t Count(const std::string& label) const { return std::count(journal.begin(), journal.end(), label); }
    // Local to Panel, so the value is what a Position track wrote, whatever Panel's own transform
    // is.
    float LogoY() const { return logo.GetTransform().LocalPosition().y; }
};

using Journal = std::vector<std::string>;

// ---- events ----

TEST_F(AnimatorTest, EventFiresOnceWhenThePlayheadReachesItsTime) {
    animator.AddState("Intro", AnimationClip::OneShot(1).Event(0.5f, Note("half")));
    animator.Play("Intro");
    // An event at 0.5 is 32 frames of 1/64 away: 31 frames run here and must leave the journal
    // empty, and the next one lands exactly on the event.
    RunFor(*app, 0.5 - FRAME);
    EXPECT_TRUE(journal.empty());
    RunFrames(*app, 1);
    EXPECT_EQ(journal, Journal{"half"});
    // Goes well past the clip's end at 1, to show that a finished one-shot does not fire its event
    // again.
    RunFor(*app, 2);
    EXPECT_EQ(journal, Journal{"half"});
}

TEST_F(AnimatorTest, LongFrameFiresEveryPassedEventOnceInTimeOrder) {
    AnimationClip clip = AnimationClip::OneShot(1);
    // Added out of time order on purpose. The journal must come out sorted by time, with b1 before
    // b2 because events at the same time keep the order they were added in.
    clip.Event(0.3f, Note("c")).Event(0.1f, Note("a")).Event(0.2f, Note("b1")).Event(0.2f, Note("b2"));
    clip.Event(0.9f, Note("late"));
    animator.AddState("Intro", std::move(clip));
    animator.Play("Intro");
    // One frame covers 0 to 0.5 and passes four events. The second reaches 1 and passes only the
    // one at 0.9; the third starts at the end of the clip and must add nothing.
    app->RunFrame(0.5f);
    EXPECT_EQ(journal, (Journal{"a", "b1", "b2", "c"}));
    app->RunFrame(0.5f);
    app->RunFrame(0.5f);
    EXPECT_EQ(journal, (Journal{"a", "b1", "b2", "c", "late"}));
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsEveryLoopWhateverTheFrameTime) {
    // One second is run as 64 frames, as 4 and as a single one. The last case covers two whole
    // loops in one step, so the events of both loops must be fired inside it.
    for (float frame : {FRAME, 0.25f, 1.0f}) {
        SceneObject& looper = app->GetWorld().CreateObject("Looper");
        Animator& loop = looper.AddComponent<Animator>();
        loop.AddState("Idle", AnimationClip::Looping(0.5f).Event(0.25f, Note("mid")).Event(0, Note("start")));
        journal.clear();
        loop.Play("Idle");
        EXPECT_EQ(journal, Journal{"start"}) << "the event at 0 fires when the state starts";
        for (float t = 0; t < 1.0f; t += frame) app->RunFrame(frame);
        // With a loop of 0.5, "mid" falls at 0.25 and 0.75 and "start" at 0, 0.5 and 1. The last
        // "start" belongs to the third loop, which begins exactly when the run stops.
        EXPECT_EQ(journal, (Journal{"start", "mid", "start", "mid", "start"})) << "frame " << frame;
        // Normalized time keeps counting over loops instead of wrapping: 1 second over a length of
        // 0.5 gives 2.
        EXPECT_FLOAT_EQ(loop.NormalizedTime(), 2) << "frame " << frame;
        EXPECT_TRUE(loop.IsPlaying());
        app->GetWorld().Destroy(looper);
        // A frame of zero length lets the destroyed looper go without moving time on for the next
        // case.
        app->RunFrame(0);
    }
}

TEST_F(AnimatorTest, EventThatPlaysAnotherStateEndsTheOldRunAtOnce) {
    animator.AddState("A", AnimationClip::OneShot(1)
                               .Event(0.1f,
                                      [this] {
                                          journal.push_back("a1");
                                          // Replaces the running state from inside its own event
                                          // pass. Event a2 at 0.2 lies within the same 0.5 frame,
                                          // yet must be dropped because A is no longer current.
                                          animator.Play("B");
                                      })
                               .Event(0.2f, Note("a2")));
    animator.AddState("B", AnimationClip::OneShot(1).Event(0, Note("b0")).Event(0.3f, Note("b3")));
    animator.Play("A");
    app->RunFrame(0.5f);
    // b0 fires inside the Play call. The 0.4 seconds left of the frame after a1 are not passed on
    // to B, or b3 at 0.3 would be here too.
    EXPECT_EQ(journal, (Journal{"a1", "b0"}));
    EXPECT_EQ(animator.CurrentStateName(), "B");
    app->RunFrame(0.5f);  // B entered last frame: this is its first step
    EXPECT_EQ(journal, (Journal{"a1", "b0", "b3"}));
}

// ---- playing ----

TEST_F(AnimatorTest, PlayRestartsTheStateAtOnceEvenWhileItPlays) {
    animator.AddState("Intro", AnimationClip::OneShot(1)
                                   .Position("Panel/Logo", {{0, {0, -3}}, {1, {0, 0}}})
                                   .Event(0, Note("start"))
                                   .Event(0.75f, Note("late")));
    animator.Play("Intro");
    EXPECT_FLOAT_EQ(LogoY(), -3) << "a key at 0 applies before any frame runs";
    RunFor(*app, 0.5);
    // Half way through a linear move from -3 to 0.
    EXPECT_FLOAT_EQ(LogoY(), -1.5f);

    animator.Play("Intro");
    EXPECT_FLOAT_EQ(LogoY(), -3);
    EXPECT_EQ(journal, (Journal{"start", "start"}));
    EXPECT_EQ(animator.NormalizedTime(), 0);
    // Together with the 0.5 before the restart, more than 0.75 seconds have passed since the first
    // Play. An event still timed from that first run would have fired by now.
    RunFor(*app, 0.75 - FRAME);
    EXPECT_EQ(Count("late"), 0u) << "timed from the restart";
    RunFrames(*app, 1);
    EXPECT_EQ(Count("late"), 1u);
}

// Starts a state from inside a frame's update pass, once.
class PlayOnFrame : public Component {
public:
    PlayOnFrame(Animator& a, uint64_t f) : animator(&a), frame(f) {}

protected:
    void Update() override {
        // Comparing for equality makes the trigger act in one frame; with >= the state would be
        // restarted in each later frame and its event would never be reached.
        if (App().GetTime().FrameCount() == frame) animator->Play("Intro");
    }

private:
    Ref<Animator> animator;
    uint64_t frame;
};

TEST_F(AnimatorTest, StatePlayedDuringAFrameStaysAtZeroForThatFrame) {
    animator.AddState("Intro", AnimationClip::OneShot(1).Event(4 * FRAME, Note("event")));
    constexpr uint64_t PLAY_FRAME = 3;
    app->GetWorld().CreateObject("Trigger").AddComponent<PlayOnFrame>(animator, PLAY_FRAME);
    RunFrames(*app, PLAY_FRAME);
    // Play came during the third frame's update, and the state must not also be advanced by that
    // frame's time. Three more frames bring it to 3/64, one short of the event at 4/64.
    EXPECT_EQ(animator.StateTime(), 0);
    RunFrames(*app, 3);
    EXPECT_TRUE(journal.empty());
    RunFrames(*app, 1);
    EXPECT_EQ(journal, Journal{"event"}) << "4 frames after the frame it was played in";
}

TEST_F(AnimatorTest, FirstStateStartsOnItsOwnUnlessAnotherIsMadeTheDefault) {
    animator.AddState("Idle", AnimationClip::Looping(1).Event(0, Note("idle")));
    animator.AddState("Other", AnimationClip::Looping(1).Event(0, Note("other")));
    Animator& second = app->GetWorld().CreateObject("Second").AddComponent<Animator>();
    second.AddState("Idle", AnimationClip::Looping(1));
    second.AddState("Other", AnimationClip::Looping(1));
    second.SetDefaultState("Other");
    // Adding states does not start one: the name stays empty until the first frame, which enters
    // the default. That leaves time for SetDefaultState to replace the first added state.
    EXPECT_EQ(animator.CurrentStateName(), "");
    RunFrames(*app, 1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(journal, Journal{"idle"});
    EXPECT_EQ(second.CurrentStateName(), "Other");
}

TEST_F(AnimatorTest, UnknownStateNamesLogOneErrorAndChangeNothing) {
    animator.AddState("Idle", AnimationClip::Looping(1).Position("Panel/Logo", {{0, {0, 0}}, {1, {0, 1}}}));
    animator.AddState("Win", AnimationClip::OneShot(1));
    animator.Play("Idle");
    RunFor(*app, 0.25);
    struct Case {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"Play", [&] { animator.Play("Nope"); }},
        {"SetDefaultState", [&] { animator.SetDefaultState("Nope"); }},
        {"AddTransition from", [&] { animator.AddTransition("Nope", "Win", {.parameter = "go"}); }},
        {"AddTransition to", [&] { animator.AddTransition("Idle", "Nope", {.parameter = "go"}); }},
        {"AddAnyStateTransition", [&] { animator.AddAnyStateTransition("Nope", {.parameter = "go"}); }},
    };
    // The error count is taken anew for each case, so exactly one error per call is proved and not
    // just five in total. The valid state Idle must keep its name and its time of 0.25.
    for (const Case& c : cases) {
        const size_t errors = CountAt(*app, LogLevel::Error);
        c.call();
        EXPECT_EQ(CountAt(*app, LogLevel::Error), errors + 1) << c.name;
        EXPECT_NE(app->GetLog().Captured().back().text.find("'Nope'"), std::string::npos) << c.name;
        EXPECT_EQ(animator.CurrentStateName(), "Idle") << c.name;
        EXPECT_FLOAT_EQ(animator.StateTime(), 0.25f) << c.name;
    }
    // Sets the parameter used by the rejected transitions. If one of them had been stored half
    // way, these two frames could leave Idle; instead Logo just moves on to 0.25 + 2/64.
    animator.SetBool("go", true);
    RunFrames(*app, 2);
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "no transition was added";
    EXPECT_FLOAT_EQ(LogoY(), 0.25f + 2 * FRAME);
}

// ---- transitions ----

TEST_F(AnimatorTest, BoolTransitionLeavesOnlyItsSourceState) {
    animator.AddState("Idle", AnimationClip::Looping(1));
    animator.AddState("Other", AnimationClip::Looping(1));
    animator.AddState("Win", AnimationClip::OneShot(1).Event(0, Note("win")));
    animator.AddTransition("Idle", "Win", {.parameter = "won"});
    animator.AddTransition("Other", "Idle", {.parameter = "won", .value = false});

    // "won" is true here, which would take Idle to Win, but the current state is Other and its own
    // transition waits for false. Nothing may happen.
    animator.Play("Other");
    animator.SetBool("won", true);
    EXPECT_TRUE(animator.GetBool("won"));
    RunFrames(*app, 3);
    EXPECT_EQ(animator.CurrentStateName(), "Other");

    // The parameter was set long before Idle was entered. Conditions look at the current value,
    // not at the moment of change, so one frame is enough to leave.
    animator.Play("Idle");
    RunFrames(*app, 1);
    EXPECT_EQ(animator.CurrentStateName(), "Win");
    EXPECT_EQ(journal, Journal{"win"});

    animator.Play("Other");
    animator.SetBool("won", false);
    RunFrames(*app, 1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "a condition on false";
    // Reading a name that was never set gives false.
    EXPECT_FALSE(animator.GetBool("never set"));
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryStateButNeverRestartsItsTarget) {
    animator.AddState("Idle", AnimationClip::Looping(1));
    animator.AddState("Win", AnimationClip::OneShot(1));
    animator.AddState("Lose", AnimationClip::Looping(1).Event(0, Note("lose")));
    animator.AddAnyStateTransition("Lose", {.parameter = "lost"});
    for (const char* from : {"Idle", "Win"}) {
        journal.clear();
        // Must come before Play: with "lost" still true from the previous round, the state would
        // be left for Lose before the check that it stays.
        animator.SetBool("lost", false);
        animator.Play(from);
        RunFrames(*app, 2);
        EXPECT_EQ(animator.CurrentStateName(), from);
        animator.SetBool("lost", true);
        // "lost" stays true for all ten frames, so the condition also holds while Lose is current.
        // Ten frames are far less than its loop of 1 second, so a second "lose" could come only
        // from a restart.
        RunFrames(*app, 10);
        EXPECT_EQ(animator.CurrentStateName(), "Lose") << "from " << from;
        EXPECT_EQ(journal, Journal{"lose"}) << "from " << from;
    }
}

TEST_F(AnimatorTest, ExitTimeTransitionsWaitForTheEndOfTheClipOrOfTheLoop) {
    animator.AddState("Intro", AnimationClip::OneShot(0.5f));
    animator.AddState("Idle", AnimationClip::Looping(0.5f));
    animator.AddState("Outro", AnimationClip::OneShot(1));
    // No parameter is given, so the end of the clip alone triggers the change.
    animator.AddTransition("Intro", "Idle", {.afterFinish = true});
    animator.AddTransition("Idle", "Outro", {.parameter = "leave", .afterFinish = true});

    animator.Play("Intro");
    RunFor(*app, 0.5 - FRAME);
    EXPECT_EQ(animator.CurrentStateName(), "Intro");
    EXPECT_TRUE(animator.IsPlaying());
    RunFrames(*app, 1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "in the step the intro ends";

    // Idle is at 0.125 when "leave" becomes true. Another 0.375 completes the loop at 0.5, so the
    // check one frame earlier must still find Idle and the next frame Outro.
    RunFor(*app, 0.125);
    animator.SetBool("leave", true);
    RunFor(*app, 0.375 - FRAME);
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "waits for the loop to end";
    RunFrames(*app, 1);
    EXPECT_EQ(animator.CurrentStateName(), "Outro");
}

// ---- tracks ----

TEST_F(AnimatorTest, TracksWriteTheirPropertiesAtSampleTimes) {
    // Blank assets whose addresses tell the three sprites apart in the comparisons.
    SpriteAsset assets[3];
    const Sprite closed(&assets[0]), open(&assets[1]), lit(&assets[2]);
    auto& group = panel.AddComponent<UiGroup>();
    auto& view = logo.AddComponent<SpriteView>();
    auto& image = text.AddComponent<Image>();
    // The z of 3 is there to show that Position keys, which have just x and y, leave depth alone.
    logo.GetTransform().SetLocalPosition({5, 5, 3});

    // An empty path means the animator's own object, so the Rotation track turns Menu; the other
    // paths are relative to it.
    animator.AddState("Show", AnimationClip::OneShot(1)
                                  .Position("Panel/Logo", {{0, {0, -2}}, {0.5f, {2, 0}}})
                                  .Rotation("", {{0, 0}, {1, 90}})
                                  .UniformScale("Panel", {{0, 0}, {0.5f, 1, Ease::OutCubic}})
                                  .GroupAlpha("Panel", {{0.25f, 0}, {0.75f, 1}})
                                  .SpriteAlpha("Panel/Logo", {{0, 1}, {1, 0}})
                                  .GraphicAlpha("Text", {{0, 0.5f}})
                                  .Active("Text", {{0, false}, {0.75f, true}})
                                  .SpriteViewSprite("Panel/Logo", {{0, closed}, {0.5f, open}})
                                  .ImageSprite("Text", {{0, closed}, {0.25f, lit}}));
    // Expected values follow from the keys. At 0.25, position is half way from (0,-2) to (2,0),
    // which is (1,-1), and scale is OutCubic(0.5) = 1 - 0.5^3 = 0.875. Group alpha holds its first
    // key's 0 until 0.25, then reaches 0.5 half way to 0.75.
    struct Sample {
        double at;
        Vec2 position;
        float rotation, scale, groupAlpha, spriteAlpha;
        bool textActive;
        Sprite viewSprite, imageSprite;
    } samples[] = {
        {0, {0, -2}, 0, 0, 0, 1, false, closed, closed},
        {0.25, {1, -1}, 22.5f, 0.875f, 0, 0.75f, false, closed, lit},
        {0.5, {2, 0}, 45, 1, 0.5f, 0.5f, false, open, lit},
        {0.75, {2, 0}, 67.5f, 1, 1, 0.25f, true, open, lit},
        {1, {2, 0}, 90, 1, 1, 0, true, open, lit},
    };
    animator.Play("Show");
    for (const Sample& s : samples) {
        // Sample times are absolute, so the time already run is taken off. The first sample asks
        // for no time at all and sees what Play itself wrote.
        RunFor(*app, s.at - app->GetTime().Now());
        const Transform& t = logo.GetTransform();
        EXPECT_EQ(t.LocalPosition(), (Vec3{s.position.x, s.position.y, 3})) << "z is kept; at " << s.at;
        EXPECT_FLOAT_EQ(root.GetTransform().LocalRotation(), s.rotation) << "at " << s.at;
        EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, s.scale) << "at " << s.at;
        EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().y, s.scale) << "at " << s.at;
        EXPECT_FLOAT_EQ(group.alpha, s.groupAlpha) << "at " << s.at;
        EXPECT_FLOAT_EQ(view.color.a, s.spriteAlpha) << "at " << s.at;
        EXPECT_FLOAT_EQ(image.color.a, 0.5f) << "at " << s.at;
        EXPECT_EQ(text.ActiveSelf(), s.textActive) << "at " << s.at;
        EXPECT_EQ(view.sprite, s.viewSprite) << "at " << s.at;
        // Text is inactive until 0.75, yet its image changes to the lit sprite at 0.25: tracks
        // write to inactive objects too.
        EXPECT_EQ(image.sprite, s.imageSprite) << "at " << s.at;
    }
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(animator.NormalizedTime(), 1);
}

TEST_F(AnimatorTest, FinishedOneShotLeavesItsObjectsToOtherCode) {
    animator.AddState("Intro", AnimationClip::OneShot(0.5f).Position("Panel/Logo", {{0, {0, -3}}, {0.5f, {0, 0}}}));
    animator.AddState("Idle", AnimationClip::Looping(0.5f).Position("Panel/Logo", {{0, {1, 1}}}));
    animator.Play("Intro");
    RunFor(*app, 0.5);
    EXPECT_FLOAT_EQ(LogoY(), 0);
    // The one-shot wrote its last value in the step that reached 0.5. From then on it must not
    // write, so a position set by other code survives.
    logo.GetTransform().SetLocalPosition({0, 4});
    RunFrames(*app, 3);
    EXPECT_FLOAT_EQ(LogoY(), 4);

    animator.Play("Idle");
    // Set after Play, because Play already wrote the key at 0. The value can return to 1 only
    // through a later step.
    logo.GetTransform().SetLocalPosition({0, 4});
    RunFrames(*app, 2);
    EXPECT_FLOAT_EQ(LogoY(), 1) << "a looping state writes every step";
}

TEST_F(AnimatorTest, MissingTargetsWarnOncePerClipAndOnlyTheirTracksAreSkipped) {
    auto clip = std::make_shared<AnimationClip>(AnimationClip::Looping(1));
    clip->Position("Panel/Nope", {{0, {0, 0}}})
        .GroupAlpha("Text", {{0, 0}})  // Text has no UiGroup
        .Position("Panel/Logo", {{0, {0, 0}}, {1, {0, 2}}});
    // Both states share one clip object, so the missing targets are met again under another state
    // and on a replay. One warning must name both of them.
    animator.AddState("A", clip);
    animator.AddState("B", clip, 2);
    animator.Play("A");
    animator.Play("B");
    RunFor(*app, 0.25);
    animator.Play("A");
    RunFor(*app, 0.25);
    EXPECT_EQ(CountAt(*app, LogLevel::Warning), 1u);
    const std::string warning = FirstAt(*app, LogLevel::Warning);
    EXPECT_NE(warning.find("'Panel/Nope' (no object)"), std::string::npos) << warning;
    EXPECT_NE(warning.find("'Text' (no UiGroup)"), std::string::npos) << warning;
    // A was restarted at 0, so after 0.25 seconds its track from 0 to 2 gives 0.5, unaffected by
    // the two skipped tracks.
    EXPECT_FLOAT_EQ(LogoY(), 0.5f);
}

TEST_F(AnimatorTest, DestroyedTargetIsSkippedAndFoundAgainWhenRebuilt) {
    animator.AddState("Show", AnimationClip::Looping(1)
                                  .Position("Panel/Logo", {{0, {0, 0}}, {1, {0, 1}}})
                                  .Active("Text", {{0, false}, {0.5f, true}}));
    animator.Play("Show");
    RunFor(*app, 0.25);
    app->GetWorld().Destroy(logo);
    // Brings the state to 0.75, past the Active key at 0.5, while Logo is gone. A target that
    // existed and was destroyed is skipped without a warning.
    RunFor(*app, 0.5);
    EXPECT_TRUE(text.ActiveSelf()) << "the other tracks carry on";
    EXPECT_EQ(CountAt(*app, LogLevel::Warning), 0u);

    SceneObject& newLogo = panel.CreateChild("Logo");
    // A value off the track's range, so 0.5 at the end proves that the new object with the old
    // path was found and written.
    newLogo.GetTransform().SetLocalPosition({0, 9});
    animator.Play("Show");
    RunFor(*app, 0.5);
    EXPECT_FLOAT_EQ(newLogo.GetTransform().LocalPosition().y, 0.5f);
}

TEST_F(AnimatorTest, DestroyedAnimatorIsNeverTouchedAgain) {
    animator.AddState("Intro", AnimationClip::OneShot(1)
                                   .Event(0.25f,
                                          [this] {
                                              journal.push_back("a");
                                              app->GetWorld().Destroy(root);
                                          })
                                   .Event(0.5f, Note("b")));
    animator.Play("Intro");
    // A single frame passes both event times, so "b" would fire in this same step if the loop went
    // on after the destruction.
    app->RunFrame(1.0f);
    EXPECT_EQ(journal, Journal{"a"}) << "marked for destruction: the rest of the step is dropped";
    RunFrames(*app, 5);
    EXPECT_EQ(journal, Journal{"a"});
    // Menu held the one animator in the world, so none may stay registered.
    EXPECT_EQ(app->Animators().Count(), 0u);
}

TEST_F(AnimatorTest, EventSwitchingOtherAnimatorsOffOrOnLeavesTheRestOfTheStepIntact) {
    std::vector<Animator*> animators;
    for (const char* name : {"A", "B", "C"}) {
        auto& a = app->GetWorld().CreateObject(name).AddComponent<Animator>();
        a.AddState("Run", AnimationClip::OneShot(1).Event(0.25f, Note(name)));
        a.Play("Run");
        animators.push_back(&a);
    }
    Animator& late = app->GetWorld().CreateObject("Late").AddComponent<Animator>();
    late.AddState("Run", AnimationClip::OneShot(1).Event(0.25f, Note("late")));
    late.Play("Run");
    // Played first and switched off afterwards, so it holds a state at time 0 that can continue as
    // soon as it is enabled.
    late.SetEnabled(false);
    animator.AddState("Switch", AnimationClip::OneShot(1).Event(0.25f, [&] {
        // Index 1 is B, which comes later in the same step and must lose its turn, while A and C
        // around it still get theirs. The lambda refers to locals, which is fine as long as frames
        // run inside the test body.
        animators[1]->SetEnabled(false);
        late.SetEnabled(true);
    }));
    animator.Play("Switch");  // the fixture's animator advances first
    app->RunFrame(0.25f);
    EXPECT_EQ(journal, (Journal{"A", "C"})) << "B is off; Late joins from the next step";
    // Late makes its first step of 0.25 and reaches its event. A and C go from 0.25 to 0.5 and do
    // not fire again.
    app->RunFrame(0.25f);
    EXPECT_EQ(journal, (Journal{"A", "C", "late"}));
}

TEST_F(AnimatorTest, SwitchedOffAnimatorFreezesAndCarriesOnWhenSwitchedOn) {
    struct Case {
        const char* name;
        std::function<void(bool)> set;
    } cases[] = {
        {"component disabled", [&](bool on) { animator.SetEnabled(on); }},
        {"object inactive", [&](bool on) { root.SetActive(on); }},
    };
    animator.AddState(
        "Intro",
        AnimationClip::OneShot(1).Position("Panel/Logo", {{0, {0, 0}}, {1, {0, 1}}}).Event(0.5f, Note("half")));
    for (const Case& c : cases) {
        journal.clear();
        animator.Play("Intro");
        RunFor(*app, 0.25);
        c.set(false);
        // Long enough to finish the whole clip if time went on. Position, state time and journal
        // must all stay as they were at 0.25.
        RunFor(*app, 1);
        EXPECT_FLOAT_EQ(LogoY(), 0.25f) << c.name;
        EXPECT_FLOAT_EQ(animator.StateTime(), 0.25f) << c.name;
        EXPECT_TRUE(journal.empty()) << c.name;
        c.set(true);
        // Continues from 0.25 to 0.5 and reaches the event, with the second spent switched off not
        // counted.
        RunFor(*app, 0.25);
        EXPECT_FLOAT_EQ(LogoY(), 0.5f) << c.name;
        EXPECT_EQ(journal, Journal{"half"}) << c.name;
    }
}

}  // namespace

namespace {

TEST_F(AnimatorTest, ADecorationStandsStillInLightGraphicsAndOnlyThere) {
    // Covers all four combinations of the two flags; only a decoration in light graphics is
    // expected to stand still.
    const struct {
        bool decoration;
        bool light;
        bool moves;
    } cases[] = {{false, false, true}, {true, false, true}, {false, true, true}, {true, true, false}};
    for (const auto& c : cases) {
        Animator& a = app->GetWorld().CreateObject("Breath").AddComponent<Animator>();
        a.AddState("Idle", AnimationClip::Looping(2));
        a.decoration = c.decoration;
        // The setting belongs to the application and outlasts a case, so both values are set
        // explicitly.
        app->SetLightGraphics(c.light);
        RunFor(*app, 0.5);
        // No Play is needed because the first state starts on its own, so time above 0 shows that
        // the animator was advanced.
        EXPECT_EQ(a.StateTime() > 0, c.moves) << "decoration " << c.decoration << ", light " << c.light;
    }
}

}  // namespace
