// The minigames that steer or rub, played from the keyboard and from a pad through the real
// binary: the egg hatches from Left and Right in turn, and the same side twice rubs nothing; the
// focus ring on the pandas goes round the panda to pick, not the stump that takes the press.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "scenario.h"

using testing_support::ProfileAtLevel;
using testing_support::RunGame;

using testing_support::ENTER_GAME;

namespace {

constexpr size_t NOT_FOUND = std::string::npos;

TEST(KeysScenario, LeftAndRightInTurnHatchTheEggFromTheKeysAndFromThePad) {
    for (const std::string device : {"key", "pad"}) {
        ProfileAtLevel profile("egg-keys-" + device, 3);
        // Level 3 needs 5400 reference px: 22 rubs of 250. The first press only hides the card.
        std::string script =
            std::string(ENTER_GAME) + "click **/LauncherEggHatch\nwait 0.3\n" + device + " left\nwait 0.3\n";
        for (int i = 0; i < 12; ++i) script += device + " right\nframes 2\n" + device + " left\nframes 2\n";
        script += "wait 5\nquit\n";
        const auto run = RunGame("--headless --seed 3 --profile " + profile.path.string() + " --script -", script);
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_NE(run.out.find("Win Animation minigame EggHatchMinigame"), NOT_FOUND) << device << "\n" << run.out;
    }
}

TEST(KeysScenario, TheSameSideTwiceRubsNothing) {
    ProfileAtLevel profile("egg-one-side", 3);
    std::string script = std::string(ENTER_GAME) + "click **/LauncherEggHatch\nwait 0.3\nkey left\nwait 0.3\n";
    for (int i = 0; i < 30; ++i) script += "key right\nframes 2\n";
    script += "tree\nquit\n";
    const auto run = RunGame("--headless --seed 3 --profile " + profile.path.string() + " --script -", script);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("\"Progress: 250/"), NOT_FOUND) << run.out;
    EXPECT_EQ(run.out.find("Win Animation minigame EggHatchMinigame"), NOT_FOUND);
}

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    bool Holds(const Box& o) const { return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h; }
};

/// Every rectangle listed for objects matching `path` (a regular expression) in a tree listing.
std::vector<Box> RectsOf(const std::string& tree, const std::string& path) {
    std::vector<Box> found;
    const std::regex line(path + R"( \[(-?[0-9.]+) (-?[0-9.]+) ([0-9.]+) ([0-9.]+)\])");
    for (std::sregex_iterator it(tree.begin(), tree.end(), line), end; it != end; ++it)
        found.push_back({std::stof((*it)[1]), std::stof((*it)[2]), std::stof((*it)[3]), std::stof((*it)[4])});
    return found;
}

TEST(KeysScenario, TheRingGoesRoundTheSidePandaToPickNotItsStump) {
    ProfileAtLevel profile("panda-ring", 3);
    const std::string script = std::string(ENTER_GAME) + "click **/LauncherPandas\nwait 1\nkey left\nwait 0.5\n" +
                               "key tab\nframes 2\ntree\nkey tab\nframes 2\ntree\nquit\n";
    const auto run = RunGame("--headless --seed 3 --profile " + profile.path.string() + " --script -", script);
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<Box> rings = RectsOf(run.out, "FocusNavigator/FocusRing");
    const std::vector<Box> pandas = RectsOf(run.out, R"(Player/PandaMinigame/Minigame/Panda[0-9])");
    const std::vector<Box> stumps = RectsOf(run.out, R"(Player/PandaMinigame/Minigame/(?:Left|Right)Choice)");
    ASSERT_EQ(rings.size(), 2u) << testing_support::Tail(run.out);
    ASSERT_FALSE(pandas.empty());
    for (const Box& ring : rings) {
        bool roundAPanda = false;
        for (const Box& panda : pandas) roundAPanda = roundAPanda || ring.Holds(panda);
        EXPECT_TRUE(roundAPanda) << "ring [" << ring.x << " " << ring.y << " " << ring.w << " " << ring.h << "]";
        for (const Box& stump : stumps) EXPECT_FALSE(ring.Holds(stump)) << "the ring holds a whole stump";
    }
    EXPECT_NE(rings[0].x, rings[1].x) << "Tab goes to the other panda";
}

}  // namespace
