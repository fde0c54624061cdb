/*
 * Checks how one line of a test script becomes a ScriptCommand. ParseScriptLine either succeeds,
 * filling the fields its verb needs and leaving the others at their defaults, or reports an error.
 * Tables of lines cover blanks and comments, paths against screen points, keys and pad buttons,
 * and window sizes. Nothing is carried out here, so no app is needed.
 */
#include "platform/app/script_command.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;
using Verb = ScriptCommand::Verb;

namespace {

TEST(ScriptLine, BlankLinesOfAnyWhitespaceAndCommentsAreNoCommand) {
    // A line of vertical tabs or form feeds trims to nothing as well: it once reached the command
    // table with no first word.
    for (const char* line : {"", "   ", "\t\r", "\v", " \f\v\t ", "# wait 1", "  #"}) {
        const ScriptLine read = ParseScriptLine(line);
        EXPECT_TRUE(read.Ok()) << line << ": " << read.error;
        // Succeeding with the verb Nothing is what tells a line to skip from a line that is wrong.
        EXPECT_EQ(read.command.verb, Verb::Nothing) << line;
    }
}

TEST(ScriptLine, CommandsReadTheirArguments) {
    struct Case {
        const char* line;
        Verb verb;
        const char* path;
        double seconds;
        long frames;
        Vec2 point;
        // The path keeps the words as written even when they are read as a point: "drag 10 20 5 -5
        // 0.5" gives the path "10 20", at (10, 20), point (5, -5) and 0.5 seconds.
        std::optional<Vec2> at = std::nullopt;  // a screen point in place of the path
    } cases[] = {
        {"wait 0.5", Verb::Wait, "", 0.5, 0, {}},
        {"frames 7\r", Verb::Frames, "", 0, 7, {}},
        {"click  Canvas/Play Button ", Verb::Click, "Canvas/Play Button", 0, 0, {}},
        {"move 3 -4", Verb::MoveTo, "", 0, 0, {3, -4}},
        {"move 1e300 5", Verb::MoveToObject, "1e300 5", 0, 0, {}},  // no point on screen: a name
        {"drag **/My Egg\v10 -5 0.25", Verb::Drag, "**/My Egg", 0.25, 0, {10, -5}},
        {"screenshot shots/menu one.png", Verb::Screenshot, "shots/menu one.png", 0, 0, {}},
        {"click 640 607", Verb::Click, "640 607", 0, 0, {}, Vec2{640, 607}},
        {"down 1e300 5", Verb::Down, "1e300 5", 0, 0, {}},  // as with move: a name, not a point
        {"drag 10 20 5 -5 0.5", Verb::Drag, "10 20", 0.5, 0, {5, -5}, Vec2{10, 20}},
    };
    for (const Case& c : cases) {
        const ScriptLine read = ParseScriptLine(c.line);
        ASSERT_TRUE(read.Ok()) << c.line << ": " << read.error;
        EXPECT_EQ(read.command.verb, c.verb) << c.line;
        EXPECT_EQ(read.command.path, c.path) << c.line;
        EXPECT_EQ(read.command.seconds, c.seconds) << c.line;
        EXPECT_EQ(read.command.frames, c.frames) << c.line;
        EXPECT_EQ(read.command.point, c.point) << c.line;
        EXPECT_EQ(read.command.at.has_value(), c.at.has_value()) << c.line;
        // A mismatch has been reported just above but does not end the test, so both sides must
        // hold a value before they are read.
        if (c.at && read.command.at) {
            EXPECT_EQ(*read.command.at, *c.at) << c.line;
        }
    }
}

TEST(ScriptLine, KeysAndPadButtonsAreTheKeysTheyStandFor) {
    const struct {
        const char* line;
        Key key;
        // Tells a pad button from the keyboard key it maps to: "pad a" and "pad start" both give
        // Return, as a keyboard would.
        bool fromPad;
    } cases[] = {{"key tab", Key::Tab, false},
                 {"key 3", Key::Digit3, false},
                 {"key 0", Key::Digit0, false},
                 {"key 9", Key::Digit9, false},
                 {"key backspace", Key::Backspace, false},
                 {"pad a", Key::Return, true},
                 {"pad b", Key::Escape, true},
                 {"pad left", Key::Left, true},
                 {"pad start", Key::Return, true}};
    for (const auto& c : cases) {
        const ScriptLine read = ParseScriptLine(c.line);
        ASSERT_TRUE(read.Ok()) << c.line << ": " << read.error;
        EXPECT_EQ(read.command.verb, Verb::Key) << c.line;
        EXPECT_EQ(read.command.key, c.key) << c.line;
        EXPECT_EQ(read.command.fromPad, c.fromPad) << c.line;
        EXPECT_EQ(read.command.seconds, 0) << c.line << ": a press, not a hold";
    }
    // A number after the name turns the press into a hold of that many seconds, for keys and pad
    // buttons alike.
    for (const char* hold : {"key right 0.5", "pad left 0.5"}) {
        const ScriptLine read = ParseScriptLine(hold);
        ASSERT_TRUE(read.Ok()) << hold << ": " << read.error;
        EXPECT_EQ(read.command.seconds, 0.5) << hold;
    }
    // Digit keys are single, so "key 10" is no key. A hold must be one number that is not
    // negative, and a second word after it is an error.
    for (const char* wrong : {"pad x", "pad", "pad a b", "key 10", "key -1", "key 1 x", "key left -1", "key left 1 2"})
        EXPECT_FALSE(ParseScriptLine(wrong).Ok()) << wrong;
}

TEST(ScriptLine, FitTakesOneOrMoreWindowSizes) {
    const ScriptLine read = ParseScriptLine("fit 1280x720 1080x1920");
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.command.verb, Verb::Fit);
    // The sizes keep the order in which the line gives them.
    EXPECT_EQ(read.command.sizes, (std::vector<Vec2>{{1280, 720}, {1080, 1920}}));
    // One bad size spoils the whole line, as in "fit 1280x720 big", and a side of 0 is refused.
    // "fitx720" fails because the verb has to be a word of its own.
    for (const char* wrong : {"fit", "fit 1280", "fit 1280x", "fitx720", "fit 0x720", "fit 1280x720 big"})
        EXPECT_FALSE(ParseScriptLine(wrong).Ok()) << wrong;
}

}  // namespace
