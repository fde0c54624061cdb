#pragma once
// One line of an automation script read into a command, without running it (ScriptRunner runs
// it). A script is outside input, so every number is checked here: finite and within a range that
// lets the command end. Pure, so the script fuzzer can feed it any bytes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/input_state.h"

namespace engine {

struct ScriptCommand {
    /// Nothing: a blank line or a comment. MoveTo goes to `point`, MoveToObject to `path`.
    enum class Verb {
        Nothing,
        Wait,
        Frames,
        Click,
        Down,
        Up,
        MoveTo,
        MoveToObject,
        Drag,
        Key,
        Screenshot,
        Tree,
        Fit,
        Quit
    };

    Verb verb = Verb::Nothing;
    std::string text;        ///< the command as given, trimmed; what "done:" and "error:" lines show
    std::string path;        ///< the object path (click, down, move, drag) or the file (screenshot)
    std::optional<Vec2> at;  ///< a screen point "X Y" given in place of the path (click, down, drag)
    double seconds = 0;      ///< wait; drag's duration; how long a key is held (0: one press)
    long frames = 0;         ///< frames
    Vec2 point;              ///< move X Y; drag's DX DY
    Key key = Key::Other;
    bool fromPad = false;     ///< a gamepad button (pad BUTTON), given as the key it stands for
    std::vector<Vec2> sizes;  ///< fit: the window sizes (width, height) to check the texts at
};

/// A line read: the command, or (error not empty) why the line is no command.
struct ScriptLine {
    ScriptCommand command;
    std::string error;
    bool Ok() const { return error.empty(); }
};

/// Reads one line of a script (without its newline; a trailing carriage return is dropped).
ScriptLine ParseScriptLine(std::string_view line);

}  // namespace engine
