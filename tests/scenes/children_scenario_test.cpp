// A second child on one machine, through the real binary: a grown-up adds the child on the
// grown-ups page, the new child plays from the start, and after restarts each child's zoo is
// picked from the portraits with its own level.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "scenario.h"

using testing_support::GameProcess;
using testing_support::GateAnswer;
using testing_support::ProfileAtLevel;

namespace {

constexpr size_t NOT_FOUND = std::string::npos;

/// Whether `path` is listed and active in a tree listing.
bool Shown(const std::string& tree, const std::string& path) {
    std::smatch m;
    const std::regex line("\n" + path + " \\[[^\n]*");
    return std::regex_search(tree, m, line) && m.str().find("(inactive)") == NOT_FOUND;
}

std::string Level(GameProcess& game) {
    testing_support::EnterGame(game);
    std::smatch m;
    const std::string tree = game.Send("tree");
    return std::regex_search(tree, m, std::regex("\"Difficulty: ([0-9]+)\"")) ? m[1].str() : "none";
}

TEST(ChildrenScenario, AGrownUpAddsAChildWhoStartsAfreshAndEachChildKeepsItsLevelOverRestarts) {
    ProfileAtLevel profile("children", 3);
    const std::string args = "--headless --seed 5 --profile " + profile.path.string() + " --script -";
    {
        GameProcess game(args);
        game.Send("frames 2");
        EXPECT_FALSE(Shown(game.Send("tree"), "Canvas/MainMenu/ChildButton")) << "one child: the menu as it always was";
        game.Send("click **/SettingsButton");
        game.Send("wait 1");
        game.Send("click **/GrownUpsButton");
        game.Send("frames 2");
        const int answer = GateAnswer(game.Send("tree"));
        ASSERT_GT(answer, 0);
        for (char digit : std::to_string(answer)) game.Send(std::string("click **/Key") + digit);
        game.Send("click **/KeyOk");
        game.Send("wait 1");
        game.Send("click Canvas/GrownUps/Panel/AddChild");
        game.Send("quit");
    }
    {
        GameProcess game(args);
        game.Send("frames 2");
        const std::string tree = game.Send("tree");
        EXPECT_TRUE(Shown(tree, "Canvas/MainMenu/ChildButton")) << testing_support::Tail(tree);
        EXPECT_EQ(Level(game), "0") << "the new child, who played last, starts at the first level";
        game.Send("quit");
    }
    {
        GameProcess game(args);
        game.Send("frames 2");
        game.Send("click Canvas/MainMenu/ChildButton");
        game.Send("wait 1");
        const std::string tree = game.Send("tree");
        EXPECT_TRUE(Shown(tree, "Canvas/ChildPicker/Panel/Child0"));
        EXPECT_TRUE(Shown(tree, "Canvas/ChildPicker/Panel/Child1"));
        EXPECT_TRUE(Shown(tree, "Canvas/ChildPicker/Panel/AddChild"));
        game.Send("click Canvas/ChildPicker/Panel/Child0");
        game.Send("wait 1");
        EXPECT_EQ(Level(game), "3") << "the first child's zoo is as it was left";
        game.Send("quit");
    }
}

}  // namespace
