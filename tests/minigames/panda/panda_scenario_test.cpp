// The real game binary, driven step by step through its script input the way a tester's tool
// does: read the tree, see which panda differs, click its stump by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "scenario.h"

using testing_support::GameProcess;
using testing_support::ProfileAtLevel;

using testing_support::ENTER_GAME;

using testing_support::EnterGame;

namespace {

struct Trio {
    int left = -1, centre = -1, right = -1;  // the look each panda shows
    bool ended = false;                      // the debug line shows the outcome
};

/// Reads the pandas' looks from a tree listing: the copies carry their look's name, and their
/// screen rectangles put them left, centre and right.
Trio ReadTrio(const std::string& tree) {
    static const std::regex pandaLine(R"(Player/PandaMinigame/Minigame/Panda([01]) \[(-?\d+) )");
    std::vector<std::pair<int, int>> pandas;  // x, look
    for (auto it = std::sregex_iterator(tree.begin(), tree.end(), pandaLine); it != std::sregex_iterator(); ++it)
        pandas.emplace_back(std::stoi((*it)[2]), std::stoi((*it)[1]));
    Trio trio;
    const bool won = tree.find("\"You win\"") != std::string::npos;
    const bool lost = tree.find("\"Loser, ahahahah\"") != std::string::npos;
    trio.ended = won || lost;
    if (pandas.size() != 3) return trio;
    std::sort(pandas.begin(), pandas.end());
    trio.left = pandas[0].second;
    trio.centre = pandas[1].second;
    trio.right = pandas[2].second;
    return trio;
}

TEST(PandaScenario, WonAndLostByClickingTheStumpsInTheRealGame) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "lose");
        ProfileAtLevel profile(win ? "panda-win" : "panda-lose", 1);
        GameProcess game("--headless --seed 11 --profile " + profile.path.string() + " --script -");
        EnterGame(game);
        game.Send("click **/LauncherPandas");
        game.Send("wait 0.3");
        game.Send("click **/Help");  // the first press only clears the help card

        int clicks = 0;
        for (; clicks < 10; ++clicks) {
            const Trio trio = ReadTrio(game.Send("tree"));
            if (trio.ended) break;
            ASSERT_NE(trio.centre, -1) << "three pandas on screen";
            ASSERT_NE(trio.left, trio.right) << "the side pandas differ";
            const bool leftDiffers = trio.left != trio.centre;
            game.Send(std::string("click **/") + (leftDiffers == win ? "LeftChoice" : "RightChoice"));
        }
        EXPECT_EQ(clicks, win ? 4 : 2) << "level 1: four right picks win, two wrong picks lose";
        game.Send("wait 3");
        game.Send("quit");
        EXPECT_EQ(game.Finish(), 0);
        const char* outcome = win ? "Win Animation minigame PandaMinigame" : "Lose Animation minigame PandaMinigame";
        EXPECT_NE(game.All().find(outcome), std::string::npos) << game.All().substr(0, 2000);
    }
}

TEST(PandaScenario, WaitingOutTheSunLoses) {
    ProfileAtLevel profile("panda-timer", 1);
    const auto run =
        testing_support::RunGame("--headless --seed 3 --profile " + profile.path.string() + " --script -",
                                 std::string(ENTER_GAME) + "click **/LauncherPandas\nwait 9\ntree\nwait 6\nquit\n");
    ASSERT_EQ(run.status, 0) << run.out;
    // Help for a second, ten seconds of sun, then the lose picture's two and a half.
    const size_t tree = run.out.find("done: wait 9");
    ASSERT_NE(tree, std::string::npos);
    EXPECT_NE(run.out.find("Player/PandaMinigame/Minigame/LeftChoice", tree), std::string::npos);
    EXPECT_NE(run.out.find("Player/PandaMinigame/Minigame/RightChoice", tree), std::string::npos);
    const size_t lost = run.out.find("Lose Animation minigame PandaMinigame");
    ASSERT_NE(lost, std::string::npos) << run.out;
    EXPECT_GT(lost, tree) << "still playing at 9 s";
}

}  // namespace
