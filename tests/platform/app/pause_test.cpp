/*
 * Follows pausing from the SDL window event to its effect on the game. WindowChangeOf translates
 * the event, OnWindowChange sets or clears a reason to pause, and the app is paused while at least
 * one reason holds. The later tests run frames across a pause to check that time, updates,
 * routines, delayed calls and taps behave.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/pause_state.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/event_pump.h"
#include "platform/input/input_state.h"
#include "platform/tween/tween_system.h"
#include "test_app.h"

using namespace engine;

namespace {

TEST(WindowChanges, SdlWindowEventsSayWhetherTheWindowIsSeenAndFocused) {
    const struct {
        int sdlEvent;
        // Empty for events that say nothing about being seen or focused; they must leave the pause
        // state alone.
        std::optional<WindowChange> change;
    } cases[] = {
        {SDL_WINDOWEVENT_MINIMIZED, WindowChange::Hidden},
        {SDL_WINDOWEVENT_HIDDEN, WindowChange::Hidden},
        {SDL_WINDOWEVENT_RESTORED, WindowChange::Shown},
        {SDL_WINDOWEVENT_MAXIMIZED, WindowChange::Shown},
        {SDL_WINDOWEVENT_SHOWN, WindowChange::Shown},
        {SDL_WINDOWEVENT_FOCUS_LOST, WindowChange::FocusLost},
        {SDL_WINDOWEVENT_FOCUS_GAINED, WindowChange::FocusGained},
        {SDL_WINDOWEVENT_EXPOSED, std::nullopt},
        {SDL_WINDOWEVENT_SIZE_CHANGED, std::nullopt},
        {SDL_WINDOWEVENT_LEAVE, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(WindowChangeOf(c.sdlEvent), c.change) << "SDL window event " << c.sdlEvent;
}

TEST(Pause, EachReasonHoldsUntilItIsClearedItself) {
    using W = WindowChange;
    // Being hidden, being unfocused and being covered by the page are separate reasons. In
    // "restored but still unfocused", Shown clears the hiding, but the lost focus still pauses.
    // They are flags and not counts: the extra Shown in "shown twice, hidden once" does no harm.
    const struct {
        const char* what;
        std::vector<W> changes;
        bool pagePaused;
        bool paused;
    } cases[] = {
        {"minimised", {W::Hidden}, false, true},
        {"minimised and restored", {W::Hidden, W::Shown}, false, false},
        {"focus lost", {W::FocusLost}, false, true},
        {"focus lost and regained", {W::FocusLost, W::FocusGained}, false, false},
        {"restored but still unfocused", {W::FocusLost, W::Hidden, W::Shown}, false, true},
        {"focused but still minimised", {W::Hidden, W::FocusLost, W::FocusGained}, false, true},
        {"shown twice, hidden once", {W::Shown, W::Hidden, W::Shown, W::Shown}, false, false},
        {"covered by the page", {}, true, true},
        {"covered by the page and restored", {W::Hidden, W::Shown}, true, true},
    };
    for (const auto& c : cases) {
        // A new app for each case, so that no reason left standing by one case pauses the next.
        auto app = testing_support::MakeTestApp();
        app->SetPaused(PauseReason::CoveredByPage, c.pagePaused);
        for (W change : c.changes) app->OnWindowChange(change);
        EXPECT_EQ(app->IsPaused(), c.paused) << c.what;
    }
}

// Counts updates and routine steps separately, since a pause has to stop both.
class Ticker : public Component {
public:
    int updates = 0;
    int routineSteps = 0;

protected:
    void Start() override { StartRoutine(Tick()); }
    void Update() override { ++updates; }
    Routine Tick() {
        for (;;) {
            co_await Seconds{0.25f};
            ++routineSteps;
        }
    }
};

TEST(Pause, NothingMovesWhileTheWindowIsDownAndAllGoesOnWhereItStopped) {
    // 0.125 has an exact binary form, so sums of frame times carry no rounding error and the clock
    // can be compared with plain equality below.
    auto app = testing_support::MakeTestApp(testing_support::FrameTime(0.125f));
    auto& ticker = app->GetWorld().CreateObject("ticker").AddComponent<Ticker>();
    int calls = 0;
    app->Tweens().DelayedCall(nullptr, 0.5f, [&] { ++calls; });
    testing_support::RunFrames(*app, 3);  // 0.375 s
    const double before = app->GetTime().Now();
    // Taken before the pause, because the test is about what changes from here on, not about the
    // totals.
    const int updates = ticker.updates, steps = ticker.routineSteps;

    app->OnWindowChange(WindowChange::Hidden);
    testing_support::RunFrames(*app, 40);  // five seconds of frames
    EXPECT_EQ(app->GetTime().Now(), before) << "game time stands still";
    EXPECT_EQ(ticker.updates, updates);
    EXPECT_EQ(ticker.routineSteps, steps);
    EXPECT_EQ(calls, 0) << "the delayed call is still 0.125 s away";

    app->OnWindowChange(WindowChange::Shown);
    // One frame adds 0.125 s to the 0.375 s already played and reaches the delayed call's 0.5 s.
    // Had the 40 paused frames counted, it would have run during the pause.
    app->RunFrame();
    EXPECT_EQ(app->GetTime().Now(), before + 0.125);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ticker.updates, updates + 1);
    EXPECT_TRUE(testing_support::Logged(*app, "paused (out of sight)"));
    EXPECT_TRUE(testing_support::Logged(*app, "resumed"));
}

TEST(Pause, ATapMadeWhilePausedDoesNotLandOnceTheGameRunsOn) {
    auto app = testing_support::MakeTestApp();
    app->RunFrame();
    app->OnWindowChange(WindowChange::FocusLost);
    InputEvent down;
    down.type = InputEvent::Type::PointerDown;
    down.position = {100, 100};
    // Fed during the pause, then followed by a paused frame, so the press is already old when the
    // game runs on.
    app->Input().Feed(down);
    app->RunFrame();
    app->OnWindowChange(WindowChange::FocusGained);
    app->RunFrame();
    // The press is a one-time event and is dropped, while the held state goes on following the
    // device. Losing both would leave the later release without a matching press.
    EXPECT_FALSE(app->Input().PointerPressed());
    EXPECT_TRUE(app->Input().PointerHeld()) << "the finger is still down, as the device says";
}

}  // namespace
