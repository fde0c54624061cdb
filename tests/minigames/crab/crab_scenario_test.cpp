// The crab run through the real game binary, driven step by step as a player would: reading where
// the crab and the obstacles are from the tree, it dodges to a free lane and wins, then walks the
// crab into an obstacle's lane and loses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "scenario.h"

using testing_support::ExpectWonThenLost;
using testing_support::GameProcess;
using testing_support::ProfileAtLevel;

using testing_support::EnterGame;

namespace {

constexpr size_t NOT_FOUND = std::string::npos;
// At 1280 x 720 a world unit is 72 pixels: the crab stands at x 640, its lanes 216 pixels apart.
constexpr int CRAB_X = 640;
constexpr int LANE_PIXELS = 216;
constexpr int LANE_CENTRE_Y = 360;

struct Field {
    int crabLane = 0;
    std::vector<int> threatened;  // lanes with an obstacle about to reach the crab
};

int LaneOf(int centreY) { return (LANE_CENTRE_Y - centreY + LANE_PIXELS * 3 / 2) / LANE_PIXELS - 1; }

Field Read(const std::string& tree) {
    static const std::regex crab(R"(CrabMinigame/Minigame/Crab \[(-?\d+) (-?\d+) (\d+) (\d+)\])");
    static const std::regex obstacle(R"(/Obstacle \[(-?\d+) (-?\d+) (\d+) (\d+)\])");
    Field field;
    std::smatch m;
    if (std::regex_search(tree, m, crab)) field.crabLane = LaneOf(std::stoi(m[2]) + std::stoi(m[4]) / 2);
    for (auto it = std::sregex_iterator(tree.begin(), tree.end(), obstacle); it != std::sregex_iterator(); ++it) {
        const int x = std::stoi((*it)[1]) + std::stoi((*it)[3]) / 2;
        if (x > CRAB_X - 80 && x < CRAB_X + 330)
            field.threatened.push_back(LaneOf(std::stoi((*it)[2]) + std::stoi((*it)[4]) / 2));
    }
    return field;
}

bool Threatened(const Field& f, int lane) {
    for (int t : f.threatened)
        if (t == lane) return true;
    return false;
}

/// Steps the crab run until it ends, each step choosing a lane: `dodge` keeps clear of obstacles,
/// otherwise the crab walks into one's lane.
void Play(GameProcess& game, bool dodge) {
    for (int step = 0; step < 300; ++step) {
        if (game.All().find(dodge ? "Win Animation minigame CrabMinigame" : "Lose Animation minigame CrabMinigame") !=
            NOT_FOUND)
            return;
        const Field f = Read(game.Send("tree"));
        int want = f.crabLane;
        if (dodge && Threatened(f, want)) {
            for (int lane : {f.crabLane - 1, f.crabLane + 1, f.crabLane - 2, f.crabLane + 2})
                if (lane >= -1 && lane <= 1 && !Threatened(f, lane)) {
                    want = lane;
                    break;
                }
        } else if (!dodge && !f.threatened.empty()) {
            want = f.threatened.front();
        }
        if (want > f.crabLane) game.Send("click **/UpButton");
        if (want < f.crabLane) game.Send("click **/DownButton");
        game.Send("wait 0.05");
    }
}

TEST(CrabScenario, DodgingToTheEndWinsAndWalkingIntoAnObstacleLoses) {
    // Level 7 opens the crab's launcher (at its hardest level) and skips the intro.
    ProfileAtLevel profile("crab", 7);
    GameProcess game("--headless --seed 5 --profile " + profile.path.string() + " --script -");
    EnterGame(game);
    game.Send("click **/LauncherCrabRun");
    game.Send("wait 1.2");
    Play(game, true);
    game.Send("wait 5");
    game.Send("click **/LauncherCrabRun");
    game.Send("wait 1.2");
    Play(game, false);
    game.Send("wait 4");
    game.Send("quit");
    ASSERT_EQ(game.Finish(), 0) << game.All();
    ExpectWonThenLost(game.All(), "CrabMinigame");
}

}  // namespace
