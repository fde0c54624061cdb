/*
 * Plays the game headless from a script of clicks, keys and waits, then judges it by its exit
 * status, its output and the settings it stored. The output is searched in order: each "done:"
 * line marks the end of a script command, so a log line's position relative to it tells which
 * command caused it. State passes from run to run through the profile directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "scenario.h"

using testing_support::ProfileAtLevel;
using testing_support::RunGame;
using testing_support::TempDir;

using testing_support::ENTER_GAME;

namespace {

// Gives npos when nothing is found. Passing npos on as `from` also finds nothing, so a chain of
// searches fails as a whole instead of starting again from the top.
size_t Find(const std::string& text, const std::string& what, size_t from = 0) { return text.find(what, from); }

TEST(GameFlowScenario, FirstRunShowsLogoAndIntroLaterRunsGoStraightToTheMenu) {
    TempDir profile("flow");
    // Both runs share these arguments and so the same profile; that is how the second run knows
    // the logo and intro have been shown.
    const std::string args = "--headless --seed 7 --profile " + profile.path.string() + " --script -";

    // First run: the logo blocks the menu, then the intro types, any key skips to the menu.
    const auto first = RunGame(args, std::string(ENTER_GAME) +
                                         "click **/PlayButton\n"
                                         "wait 4\n"
                                         "tree\n"
                                         "key space\n"
                                         "frames 20\n"
                                         "click **/PlayButton\n"
                                         "frames 3\n"
                                         "key escape\n"
                                         "frames 3\n"
                                         "quit\n");
    ASSERT_EQ(first.status, 0) << first.out;
    const size_t blockedClick = Find(first.out, "done: click **/PlayButton", Find(first.out, "done: wait 2.5"));
    const size_t skip = Find(first.out, "done: key space");
    const size_t start = Find(first.out, "Start new minigame. Id: 0");
    ASSERT_NE(blockedClick, std::string::npos);
    ASSERT_NE(skip, std::string::npos);
    ASSERT_NE(start, std::string::npos) << first.out;
    // The same click is sent before and after the key. Had the first one reached the menu, the
    // start line would stand before "done: key space".
    EXPECT_GT(start, skip) << "the logo must not let the first click through";
    // While the intro plays its first text is being typed.
    const size_t typed = Find(first.out, "Canvas/Story/DialogBox/DialogText");
    ASSERT_NE(typed, std::string::npos);
    EXPECT_NE(first.out.substr(typed, 200).find("\"This zoo"), std::string::npos) << first.out.substr(typed, 200);
    // The click that starts the sequence sets up its first minigame at once; Escape tears it down.
    const size_t init = Find(first.out, "Init minigame ", start);
    ASSERT_NE(init, std::string::npos) << first.out;
    const size_t escape = Find(first.out, "done: key escape", init);
    ASSERT_NE(escape, std::string::npos) << first.out;
    // Searching for "Init minigame " cannot hit "Uninit minigame ", because the case differs. If
    // the teardown line is absent, Find gives npos, the largest size_t, and this comparison fails
    // as it should.
    EXPECT_LT(Find(first.out, "Uninit minigame ", init), escape) << first.out;

    // Second run: no logo and no intro, the first click starts a sequence.
    const auto second = RunGame(args, std::string(ENTER_GAME) + "click **/PlayButton\nframes 2\nquit\n");
    ASSERT_EQ(second.status, 0) << second.out;
    EXPECT_NE(Find(second.out, "Start new minigame. Id: 0"), std::string::npos) << second.out;
}

TEST(GameFlowScenario, DeveloperControlsShowOnlyWithTheirOptionAndChangeTheStoredLevel) {
    // Both cases start at level 3. Without the option the first click already ends the run with
    // status 2 and the level stays 3; with it, the level is cleared to 0 and raised once, to 1.
    struct Case {
        const char* options;
        int status;
        const char* storedLevel;
    } cases[] = {{"", 2, "\"Difficulty\": 3"}, {" --developer", 0, "\"Difficulty\": 1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        // Made anew for each case, so a level changed in one cannot leak into the next.
        ProfileAtLevel profile("developer", 3);
        const auto run = RunGame(
            "--headless --profile " + profile.path.string() + c.options + " --script -",
            std::string(ENTER_GAME) + "click **/ClearDifficultyButton\nclick **/AddDifficultyButton\nframes 2\nquit\n");
        EXPECT_EQ(run.status, c.status) << run.out;  // 2: a player has no such button to click
        std::stringstream settings;
        settings << std::ifstream(profile.path / "settings.json").rdbuf();
        EXPECT_NE(settings.str().find(c.storedLevel), std::string::npos) << settings.str();
    }
}

}  // namespace
