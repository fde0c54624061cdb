#pragma once
// Runs automation commands between frames (see README "Automation"). The driver calls
// BeforeFrame() before every frame and AfterFrame() after it; commands that take no game time
// (tree, screenshot, quit) run inside BeforeFrame, the others feed input and count frames or time.
#include <istream>
#include <optional>
#include <string>

#include "platform/app/script_command.h"
#include "platform/core/math.h"
#include "platform/input/input_state.h"

namespace engine {

class Application;

class ScriptRunner {
public:
    /// Reads commands from `input` one line at a time; with `announceDone` every finished command
    /// prints "done: " and the command as given, so another program can drive the game.
    ScriptRunner(Application& app, std::istream& input, bool announceDone);

    /// For input that is a queue fed later (a page's commands): at its end the runner idles, and
    /// frames run as without a script, until more lines arrive.
    void WaitAtEndOfInput() { waitAtEnd = true; }

    /// Prepares the next frame; false when the run is over (script ended, quit, or an error).
    bool BeforeFrame();
    /// Accounts for the frame that just ran.
    void AfterFrame();

    bool Failed() const { return failed; }
    bool ScriptEnded() const { return ended; }

private:
    enum class Kind { None, Wait, Frames, Click, Down, Up, Move, Drag, Key };

    bool StartNext();
    bool StartCommand(const ScriptCommand& command);
    void Finish();
    bool Fail(const std::string& message);
    /// The command's screen point, or the centre of the first active object its path matches.
    bool ResolveCentre(const ScriptCommand& command, Vec2& out);
    void FeedPointer(int type, Vec2 at);

    Application& app;
    std::istream& input;
    bool announceDone;
    bool waitAtEnd = false;
    bool failed = false;
    bool ended = false;

    Kind kind = Kind::None;
    std::string line;
    double remainingSeconds = 0;
    long remainingFrames = 0;
    int step = 0;
    Vec2 from, delta;
    double dragSeconds = 0, dragElapsed = 0;
    std::optional<InputEvent> heldKey;  // the release of a key held down
};

}  // namespace engine
