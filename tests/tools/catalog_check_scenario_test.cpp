/*
 * Checks that a translation folder with one complete language passes the catalog check, and that
 * each of a table of single faults makes it fail with the right words in its output. The test lays
 * out a healthy folder with shell commands and runs the check on it. For each fault it then
 * rebuilds that folder, breaks one file with a perl edit and checks again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario.h"

using namespace testing_support;

namespace {

const std::string SOURCE = ZR_SOURCE_DIR;

/// A po folder shipping one complete language, "xx": every text translated as itself, laid out as
/// msgmerge writes it, with a header msgfmt accepts.
std::string CompleteFolder(const std::string& folder) {
    // Only builds the shell command; the caller runs it and asserts its status. Running it again
    // overwrites the template, xx.po and LINGUAS, which puts a broken folder right.
    return "set -e; cp '" + SOURCE + "/po/zoo-rescue.pot' " + folder + "/ && msgen " + folder +
           "/zoo-rescue.pot | sed -e '/^#, fuzzy$/d' -e 's/^\"Language: \\\\n\"/\"Language: xx\\\\n\"/' " +
           "-e 's/nplurals=INTEGER; plural=EXPRESSION;/nplurals=2; plural=(n != 1);/' > " + folder +
           "/raw.po && msgmerge --quiet --previous -o " + folder + "/xx.po " + folder + "/raw.po " + folder +
           "/zoo-rescue.pot && rm " + folder + "/raw.po && echo xx > " + folder + "/LINGUAS";
}

// Error output is merged into the normal output, so the test finds a message on either stream.
RunResult Check(const std::string& folder) { return RunCommand(SOURCE + "/tools/lang/check " + folder + " 2>&1"); }

TEST(CatalogCheckScenario, ACompleteLanguagePassesAndEachFaultIsNamed) {
    TempDir dir("catalog-check");
    const std::string folder = dir.path.string();
    // The untouched folder must pass first, or a later failure would prove nothing about the fault
    // put in.
    ASSERT_EQ(RunCommand(CompleteFolder(folder)).status, 0);
    const RunResult complete = Check(folder);
    ASSERT_EQ(complete.status, 0) << complete.out;

    struct Case {
        const char* fault;
        const char* edit;  // a perl substitution run over the whole file
        const char* file;
        std::vector<std::string> named;
    };
    for (const Case& c : {
             Case{"untranslated", R"(s/msgstr "Oops!"/msgstr ""/)", "xx.po", {"xx.po", "untranslated", "\"Oops!\""}},
             Case{"fuzzy",
                  R"(s/\nmsgid "Hooray!"/\n#, fuzzy\nmsgid "Hooray!"/)",
                  "xx.po",
                  {"xx.po", "fuzzy", "\"Hooray!\""}},
             Case{"placeholder dropped",
                  R"(s/msgstr "%1\$d X %2\$d"/msgstr "%1\$d X"/)",
                  "xx.po",
                  {"xx.po", "--check-format"}},
             Case{"out of step", R"(s/"Oops!"/"Oopsie!"/g)", "xx.po", {"xx.po is out of step", "Oops!"}},
             Case{"template stale",
                  R"(s/\nmsgid "Oops!"\nmsgstr ""\n//)",
                  "zoo-rescue.pot",
                  {"zoo-rescue.pot is out of step with the marked texts", "Oops!"}},
             Case{"language without catalog", R"(s/xx/xx yy/)", "LINGUAS", {"lists yy", "yy.po is missing"}},
             Case{"not a language code", R"(s/xx/xx ..\/x/)", "LINGUAS", {"'../x' is not a language code"}},
         }) {
        // Faults must not pile up: an edited template or LINGUAS would otherwise still be broken
        // in the next case.
        ASSERT_EQ(RunCommand(CompleteFolder(folder)).status, 0);
        const std::string file = folder + "/" + c.file;
        // With -0 perl takes the file as one record, so a pattern can span lines. An edit that
        // matches nothing also exits with 0; the status check below then catches it, as the folder
        // is still complete.
        ASSERT_EQ(RunCommand("perl -0pi -e '" + std::string(c.edit) + "' " + file).status, 0) << c.fault;
        const RunResult broken = Check(folder);
        EXPECT_EQ(broken.status, 1) << c.fault << "\n" << broken.out;
        for (const std::string& name : c.named)
            EXPECT_NE(broken.out.find(name), std::string::npos) << c.fault << ": no " << name << " in\n" << broken.out;
    }
}

}  // namespace
