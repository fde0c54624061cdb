#include "platform/app/script_command.h"

#include <gtest/gtest.h>

using namespace engine;
using Verb = ScriptCommand::Verb;

namespace {

TEST(ScriptLine, BlankLinesOfAnyWhitespaceAndCommentsAreNoCommand) {
    // A line of vertical tabs or form feeds trims to nothing as well: it once reached the command
    // table with no first word.
    for (const char* line : {"", "   ", "\t\r", "\v", " \f\v\t ", "# wait 1", "  #"}) {
        const ScriptLine read = ParseScriptLine(line);
        EXPECT_TRUE(read.Ok()) << line << ": " << read.error;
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
    } cases[] = {
        {"wait 0.5", Verb::Wait, "", 0.5, 0, {}},
        {"frames 7\r", Verb::Frames, "", 0, 7, {}},
        {"click  Canvas/Play Button ", Verb::Click, "Canvas/Play Button", 0, 0, {}},
        {"move 3 -4", Verb::MoveTo, "", 0, 0, {3, -4}},
        {"move 1e300 5", Verb::MoveToObject, "1e300 5", 0, 0, {}},  // no point on screen: a name
        {"drag **/My Egg\v10 -5 0.25", Verb::Drag, "**/My Egg", 0.25, 0, {10, -5}},
        {"screenshot shots/menu one.png", Verb::Screenshot, "shots/menu one.png", 0, 0, {}},
    };
    for (const Case& c : cases) {
        const ScriptLine read = ParseScriptLine(c.line);
        ASSERT_TRUE(read.Ok()) << c.line << ": " << read.error;
        EXPECT_EQ(read.command.verb, c.verb) << c.line;
        EXPECT_EQ(read.command.path, c.path) << c.line;
        EXPECT_EQ(read.command.seconds, c.seconds) << c.line;
        EXPECT_EQ(read.command.frames, c.frames) << c.line;
        EXPECT_EQ(read.command.point, c.point) << c.line;
    }
}

}  // namespace
