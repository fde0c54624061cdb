/*
 * Runs the whole game as a child run through RunGame and judges it from outside, by its exit
 * status and its captured output. Commands reach the game in two ways: a script file written by
 * WriteScript and named after --script, or text fed to standard input with --script -. Tests that
 * play a script use a fresh TempDir as the profile, so saved settings do not leak from one test to
 * another. Status 0 stands for a run that ended as asked, and status 2 for a bad script or bad
 * arguments.
 */
#include <gtest/gtest.h>

#include "scenario.h"

using testing_support::RunGame;
using testing_support::TempDir;
using testing_support::WriteScript;

namespace {

// The comment and the blank line in the script must pass as no command at all: if either were
// taken for one, the output would hold an error line.
TEST(ScriptScenario, FramesTreeQuitExitsCleanly) {
    TempDir dir("script-ok");
    const auto script = WriteScript(dir.path, "# a comment\nframes 3\n\ntree\nwait 0.1\nquit\n");
    const auto r = RunGame("--headless --profile " + dir.path.string() + " --script " + script);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.find("error:"), std::string::npos) << r.out;
}

// The last script is built with an explicit length of 11 because it holds a zero byte. Made from
// the bare literal, the string would stop at that byte and leave the valid command "frames 1". The
// 11 bytes also stop short of the newline, so that line ends with the input.
TEST(ScriptScenario, ScriptErrorsPrintAnErrorLineAndExitWithTwo) {
    TempDir dir("script-bad");
    // Numbers that would never let a command end are as wrong as words where numbers belong.
    const std::string scripts[] = {"frames 1\nfly away\nquit\n",
                                   "click No/Such/Object\n",
                                   "wait soon\n",
                                   "frames -2\n",
                                   "key banana\n",
                                   "drag Nothing 1 2\n",
                                   "wait nan\n",
                                   "wait inf\n",
                                   "frames 1e19\n",
                                   "drag ** 1 2 nan\n",
                                   "move 1e300 5\n",
                                   "quit now\n",
                                   std::string("frames 1\0 x\n", 11)};
    for (const std::string& text : scripts) {
        const auto script = WriteScript(dir.path, text);
        const auto r = RunGame("--headless --profile " + dir.path.string() + " --script " + script);
        // Several scripts hold no quit, so the error itself must end the run.
        EXPECT_EQ(r.status, 2) << text;
        EXPECT_NE(r.out.find("error: "), std::string::npos) << text << r.out;
    }
}

TEST(ScriptScenario, StandardInputCommandsAnnounceEachFinishedCommand) {
    TempDir dir("script-stdin");
    const auto r = RunGame("--headless --profile " + dir.path.string() + " --script -", "frames 2\ntree\nquit\n");
    EXPECT_EQ(r.status, 0);
    const auto frames = r.out.find("done: frames 2\n");
    const auto tree = r.out.find("done: tree\n");
    const auto quit = r.out.find("done: quit\n");
    // These must be assertions: npos is the largest size_t, so a missing last line would still
    // pass the "less than" checks below.
    ASSERT_NE(frames, std::string::npos) << r.out;
    ASSERT_NE(tree, std::string::npos) << r.out;
    ASSERT_NE(quit, std::string::npos) << r.out;
    EXPECT_LT(frames, tree);
    EXPECT_LT(tree, quit);
}

// The three rows reach a button by the three kinds of press: a click, a separate down and up, and
// a drag that moves only 4 and -3 pixels and so still counts as a press. The buttons sit 153
// pixels apart, at x 487, 640 and 793.
TEST(ScriptScenario, PointerCommandsTakeAScreenPointInPlaceOfAPath) {
    TempDir dir("script-points");
    // The main menu's round buttons, by their centres on the 1280 x 720 screen.
    struct Case {
        const char* commands;
        const char* opens;
    } cases[] = {{"click 640 607", "Canvas/HowToPlayMenu/Panel "},
                 {"down 487 607\nup", "Canvas/SettingsMenu/Panel "},
                 {"drag 793 607 4 -3 0.1", "Canvas/CreditsMenu/Panel "}};
    for (const Case& c : cases) {
        // The waits on both sides give the menu time before the press and the panel time to open
        // before tree prints the scene.
        const auto r = RunGame("--headless --profile " + dir.path.string() + " --script -",
                               std::string("frames 2\nwait 0.3\n") + c.commands + "\nwait 0.6\ntree\nquit\n");
        EXPECT_EQ(r.status, 0) << c.commands << r.out;
        // The space that ends each expected path keeps it from matching a longer object name that
        // begins with Panel.
        const size_t panel = r.out.find(c.opens);
        ASSERT_NE(panel, std::string::npos) << c.commands << r.out;
        // Only the panel's own line is cut out, since other objects in the tree may rightly be
        // marked inactive.
        const std::string line = r.out.substr(panel, r.out.find('\n', panel) - panel);
        EXPECT_EQ(line.find("(inactive)"), std::string::npos) << c.commands << ": " << line;
    }
}

// The failing rows cover an unknown option, an option without its value, a value that is no
// number, a refused window size, and script paths that name nothing or a directory.
TEST(ScriptScenario, CommandLineAnswers) {
    struct Case {
        const char* args;
        int status;
        const char* expectedOut;
    } cases[] = {{"--help", 0, "--headless"},
                 {"--version", 0, "zoo-rescue "},
                 {"--bogus", 2, ""},
                 {"--seed", 2, ""},
                 {"--seed twelve", 2, ""},
                 {"--size 10x10", 2, ""},
                 {"--script /no/such/script.txt --headless", 2, ""},
                 {"--script / --headless", 2, ""}};
    for (const auto& c : cases) {
        const auto r = RunGame(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_NE(r.out.find(c.expectedOut), std::string::npos) << c.args << ": " << r.out;
    }
}

TEST(ScriptScenario, CorruptSettingsAreKeptAsideAndTheGameStarts) {
    TempDir dir("script-corrupt");
    // The JSON stops after its first key, so it cannot be parsed. The stream is a temporary that
    // closes at the end of this statement, so the text is on disk before the game starts.
    std::ofstream(dir.path / "settings.json") << "{\"Difficulty\": ";
    const auto script = WriteScript(dir.path, "frames 2\nquit\n");
    const auto r = RunGame("--headless --profile " + dir.path.string() + " --script " + script);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("warning: "), std::string::npos) << r.out;
    // The unreadable file must survive under a new name, so that what the player had is not lost
    // when the game goes on.
    EXPECT_TRUE(std::filesystem::exists(dir.path / "settings.json.bad"));
}

}  // namespace
