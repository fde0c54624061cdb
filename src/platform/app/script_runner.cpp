/*
 * Plays an automation script by turning its commands into input events and advancing at most one
 * command that needs frames at a time. BeforeFrame pulls lines through StartNext and StartCommand
 * until a command stays active in `kind`, then feeds the events due in this frame. AfterFrame
 * charges the frame to that command and calls Finish once it is used up, which frees `kind` for
 * the next line. The progress fields (step, remainingSeconds, remainingFrames, dragElapsed) are
 * shared by successive commands, so StartCommand must set the ones its command uses before any
 * frame runs.
 */
#include "platform/app/script_runner.h"

#include <algorithm>
#include <cstdio>

#include "platform/app/application.h"
#include "platform/app/object_query.h"
#include "platform/app/text_fit_check.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine {

ScriptRunner::ScriptRunner(Application& a, std::istream& in, bool announce)
    : app(a), input(in), announceDone(announce) {}

// The result is false in every case, so that callers can end with `return Fail(...)`. The `failed`
// flag keeps later BeforeFrame calls from reading on after the error.
bool ScriptRunner::Fail(const std::string& message) {
    app.GetLog().Error("script: " + message);
    failed = true;
    app.Quit(2);
    return false;
}

void ScriptRunner::Finish() {
    if (announceDone) {
        // Flushed at once, because a program driving the game through a pipe waits for this line
        // before it sends more.
        std::printf("done: %s\n", line.c_str());
        std::fflush(stdout);
    }
    kind = Kind::None;
}

void ScriptRunner::FeedPointer(int type, Vec2 at) {
    InputEvent e;
    e.type = static_cast<InputEvent::Type>(type);
    e.position = at;
    app.Input().Feed(e);
}

// A given screen point wins over the path. Objects are looked up when the command starts, so a
// drag keeps its starting point even if the object moves meanwhile. On failure `out` is left as it
// was.
bool ScriptRunner::ResolveCentre(const ScriptCommand& command, Vec2& out) {
    if (command.at) {
        out = *command.at;
        return true;
    }
    const std::string& path = command.path;
    SceneObject* object = FindObjectByPath(app, path);
    if (!object) return Fail("no active object matches '" + path + "'");
    out = app.ScreenRectOf(*object).Center();
    return true;
}

bool ScriptRunner::BeforeFrame() {
    if (failed || app.QuitRequested()) return false;
    // Commands that finish while starting leave `kind` at None, so several of them, and blank
    // lines too, can pass before one frame.
    while (kind == Kind::None) {
        // Peeking at the end sets the stream's end flag, which would make later reads fail;
        // clear() lets lines added afterwards be read. `kind` stays None, so AfterFrame ignores
        // the idle frame.
        if (waitAtEnd && input.peek() == std::istream::traits_type::eof()) {
            input.clear();
            return true;
        }
        if (!StartNext()) return false;
    }
    using T = InputEvent::Type;
    switch (kind) {
        case Kind::Click:
            // A click spans two frames, pressed in the first and released in the second, so that
            // the game sees the pointer down for a whole frame.
            if (step == 0) {
                FeedPointer(int(T::PointerMove), from);
                FeedPointer(int(T::PointerDown), from);
            } else {
                FeedPointer(int(T::PointerUp), from);
            }
            break;
        case Kind::Drag: {
            if (step == 0) {
                FeedPointer(int(T::PointerMove), from);
                FeedPointer(int(T::PointerDown), from);
            } else if (dragElapsed < dragSeconds) {
                // Without a window the drag advances by the configured frame time, otherwise by a
                // nominal 1/60 s whatever the frame really took.
                dragElapsed += app.Options().headless ? app.Options().headlessFrameTime : 1.0 / 60.0;
                // A drag of 0.04 s at 1/60 s a frame moves to about 42 %, then 83 %, then (0.05 /
                // 0.04, capped) 100 % of delta; the frame after that releases.
                const double f = std::min(1.0, dragSeconds > 0 ? dragElapsed / dragSeconds : 1.0);
                FeedPointer(int(T::PointerMove), from + delta * static_cast<float>(f));
            } else {
                // A drag of zero seconds comes here straight after its press, with no moves
                // between.
                FeedPointer(int(T::PointerUp), from + delta);
            }
            break;
        }
        default: break;
    }
    return true;
}

void ScriptRunner::AfterFrame() {
    switch (kind) {
        case Kind::Wait:
            remainingSeconds -= app.GetTime().DeltaTime();
            // The small tolerance absorbs rounding from the repeated subtraction, which could
            // otherwise cost one frame more.
            if (remainingSeconds <= 1e-6) Finish();
            break;
        case Kind::Frames:
            if (--remainingFrames <= 0) Finish();
            break;
        case Kind::Click:
            if (++step == 2) Finish();
            break;
        case Kind::Drag:
            // The last move already brings dragElapsed up to dragSeconds, so the time alone would
            // end the drag before its release; the input must report the release too.
            if (step > 0 && dragElapsed >= dragSeconds && app.Input().PointerReleased()) {
                Finish();
                break;
            }
            ++step;
            break;
        // A plain press has zero seconds left and so ends after its first frame.
        case Kind::Key:
            remainingSeconds -= app.GetTime().DeltaTime();
            if (remainingSeconds > 1e-6) break;
            if (heldKey) app.Input().Feed(*heldKey);  // let go: applied before the next frame
            heldKey.reset();
            Finish();
            break;
        // Their events were fed when the command started; the one frame they take lets the game
        // react before the next command.
        case Kind::Down:
        case Kind::Up:
        case Kind::Move: Finish(); break;
        case Kind::None: break;
    }
}

// True means only that reading may go on: a blank line or an instant command leaves nothing
// active, and BeforeFrame then asks again.
bool ScriptRunner::StartNext() {
    std::string raw;
    if (!std::getline(input, raw)) {
        ended = true;
        return false;
    }
    ScriptLine read = ParseScriptLine(raw);
    line = read.command.text;
    if (!read.Ok()) return Fail(read.error);
    if (read.command.verb == ScriptCommand::Verb::Nothing) return true;
    return StartCommand(read.command);
}

// Each case sets `kind` before it may call Finish, since Finish resets it. False stops the run,
// after an error or a quit.
bool ScriptRunner::StartCommand(const ScriptCommand& c) {
    using T = InputEvent::Type;
    using Verb = ScriptCommand::Verb;
    step = 0;
    switch (c.verb) {
        case Verb::Wait:
            remainingSeconds = c.seconds;
            kind = Kind::Wait;
            if (c.seconds <= 0) Finish();
            break;
        case Verb::Frames:
            remainingFrames = c.frames;
            kind = Kind::Frames;
            // Finished here because AfterFrame counts down only after a frame has run, which would
            // turn zero frames into one.
            if (remainingFrames == 0) Finish();
            break;
        case Verb::Click:
            if (!ResolveCentre(c, from)) return false;
            kind = Kind::Click;
            break;
        case Verb::Down:
            if (!ResolveCentre(c, from)) return false;
            FeedPointer(int(T::PointerMove), from);
            FeedPointer(int(T::PointerDown), from);
            kind = Kind::Down;
            break;
        case Verb::Up:
            FeedPointer(int(T::PointerUp), app.Input().PointerPosition());
            kind = Kind::Up;
            break;
        case Verb::MoveTo:
        case Verb::MoveToObject: {
            Vec2 to = c.point;
            if (c.verb == Verb::MoveToObject && !ResolveCentre(c, to)) return false;
            FeedPointer(int(T::PointerMove), to);
            kind = Kind::Move;
            break;
        }
        case Verb::Drag:
            if (!ResolveCentre(c, from)) return false;
            // For a drag, `point` is an offset from the start and not a place on the screen.
            delta = c.point;
            dragSeconds = c.seconds;
            dragElapsed = 0;
            kind = Kind::Drag;
            break;
        case Verb::Key: {
            InputEvent down;
            down.type = T::KeyDown;
            down.key = c.key;
            down.fromPad = c.fromPad;
            app.Input().Feed(down);
            InputEvent up = down;
            up.type = T::KeyUp;
            // A press goes down and up within the frame; a hold lets go once its time has passed.
            if (c.seconds > 0)
                heldKey = up;
            else
                app.Input().Feed(up);
            remainingSeconds = c.seconds;
            kind = Kind::Key;
            break;
        }
        case Verb::Screenshot: {
            std::string error;
            if (!app.SaveScreenshot(c.path, error)) return Fail("screenshot " + c.path + " failed: " + error);
            Finish();
            break;
        }
        case Verb::Tree:
            std::fputs(DescribeTree(app).c_str(), stdout);
            std::fflush(stdout);
            Finish();
            break;
        case Verb::Fit:
            std::fputs(DescribeOverflowingTexts(app, c.sizes).c_str(), stdout);
            std::fflush(stdout);
            Finish();
            break;
        case Verb::Quit:
            // Announced before returning false, as that return ends the run.
            Finish();
            app.Quit(0);
            return false;
        case Verb::Nothing: break;
    }
    return true;
}

}  // namespace engine
