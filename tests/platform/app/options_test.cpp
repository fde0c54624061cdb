/*
 * Checks the command line parser and the help text without starting an app. ParseOptions returns
 * an action together with either the filled options or an error text, so the tests look at the
 * action first and then at the part that goes with it.
 */
#include <gtest/gtest.h>

#include "platform/app/options.h"

using namespace engine;

namespace {

TEST(Options, ParsesEveryOption) {
    // The lone "-" after --script is taken as its value, although it begins with a dash.
    const auto p = ParseOptions({"--headless", "--seed", "42", "--profile", "/tmp/p", "--log", "--script", "-",
                                 "--size", "1920x1080", "--developer", "--fps", "30", "--lang", "pt_BR"});
    ASSERT_EQ(p.action, ParsedOptions::Action::Run);
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.seed, 42u);
    EXPECT_EQ(p.options.profileDir, "/tmp/p");
    EXPECT_TRUE(p.options.log);
    EXPECT_EQ(p.options.script, "-");
    EXPECT_EQ(p.options.width, 1920);
    EXPECT_EQ(p.options.height, 1080);
    EXPECT_TRUE(p.options.developer);
    EXPECT_EQ(p.options.maxFps, 30);
    EXPECT_EQ(p.options.language, "pt_BR");
    EXPECT_EQ(ParseOptions({}).options.language, "") << "the game's own choice unless asked";
    EXPECT_EQ(ParseOptions({}).options.maxFps, 0) << "the display's rate unless asked";
    EXPECT_FALSE(ParseOptions({}).options.developer) << "players never see the developer controls";
}

TEST(Options, BadValuesNameTheProblem) {
    // Covers missing values, malformed ones and numbers out of range. In "--profile --log" the
    // second word is an option, so it is not swallowed as the folder's name.
    const std::vector<std::vector<std::string>> bad = {
        {"--seed", "-1"},       {"--size", "1920"}, {"--size", "0x0"}, {"--profile"},       {"--script"}, {"-x"},
        {"--profile", "--log"}, {"--fps", "0"},     {"--fps", "fast"}, {"--fps", "100000"}, {"--fps"},    {"--lang"},
        {"--lang", "--log"}};
    for (const auto& args : bad) {
        const auto p = ParseOptions(args);
        EXPECT_EQ(p.action, ParsedOptions::Action::Error) << args[0];
        // The bad option is the first word of each list, so its name must appear in the error.
        EXPECT_NE(p.error.find(args[0]), std::string::npos) << p.error;
    }
}

TEST(Options, HelpNamesTheProgramAndShowsTheDescriptionHandedIn) {
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with this.
    EXPECT_EQ(UsageText("some-game", "Some Game: sort the shapes.")
                  .rfind("Usage: some-game [OPTIONS]\nSome Game: sort the shapes.\n\n  --headless", 0),
              0u);
    // An empty description leaves out its whole line, not just the words.
    EXPECT_EQ(UsageText("some-game", "").rfind("Usage: some-game [OPTIONS]\n\n  --headless", 0), 0u);
}

}  // namespace
