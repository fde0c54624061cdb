/*
 * Checks the loading screen from its building to its hiding again, and the list of tips it draws
 * on. The fixture's start scene builds the screen, and the tests then load scenes through
 * sceneLoader and watch the group's alpha, the tip and the bar. The screen has to outlive the
 * scenes, and reloading its building scene must not leave a second one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menus/loading_bar.h"
#include "minigames/minigame_catalog.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "scenes/loading_screen.h"
#include "scenes/loading_tips.h"
#include "support/scene_load_fixture.h"

using namespace game;

namespace {

/// Finds the object at `path` ("Card/Tip") under `root`.
engine::SceneObject* Find(engine::SceneObject& root, const std::string& path) {
    // Goes down one name at a time. For "Card/Tip" the first round takes "Card" and sets begin to
    // 5; the second finds no slash, so min turns npos into the length 8, takes "Tip" and sets
    // begin to 9, which ends the loop. A name without a matching child gives null, and among
    // children of the same name the first wins.
    engine::SceneObject* at = &root;
    size_t begin = 0;
    while (at && begin <= path.size()) {
        const size_t end = std::min(path.find('/', begin), path.size());
        const std::string name = path.substr(begin, end - begin);
        engine::SceneObject* next = nullptr;
        for (size_t i = 0; i < at->ChildCount() && !next; ++i)
            if (at->Child(i).Name() == name) next = &at->Child(i);
        at = next;
        begin = end + 1;
    }
    return at;
}

class LoadingScreenTest : public testing_support::SceneLoadTest {
protected:
    void SetUp() override {
        StartApp([](engine::World& w) { BuildLoadingScreen(w); });
    }

    // Looks the screen up afresh and counts it on each call, so a leftover copy fails whichever
    // test asks. at(0) throws when there is none, where [0] would be undefined.
    engine::SceneObject& Screen() {
        const auto screens = ObjectsNamed(LOADING_SCREEN_NAME);
        EXPECT_EQ(screens.size(), 1u);
        return *screens.at(0);
    }
    engine::UiGroup& Group() { return *Screen().GetComponent<engine::UiGroup>(); }
};

TEST_F(LoadingScreenTest, IsOneHiddenCanvasAboveEverythingThatOutlivesItsScene) {
    engine::SceneObject& screen = Screen();
    EXPECT_EQ(app->GetWorld().ActiveScene().FindRoot(LOADING_SCREEN_NAME), nullptr) << "persistent";
    ASSERT_NE(screen.GetComponent<engine::Canvas>(), nullptr);
    EXPECT_GE(screen.GetComponent<engine::Canvas>()->sortingOrder, 30000);
    EXPECT_EQ(Group().alpha, 0);
    EXPECT_FALSE(Group().blocksPointer) << "a hidden screen lets the pointer through";
    ASSERT_NE(Find(screen, "Card/Tip"), nullptr);
    ASSERT_NE(Find(screen, "Card/BarFrame/LoadingBar"), nullptr);
    const engine::Ref<engine::SceneObject> kept(screen);

    sceneLoader.LoadScene(START, false, false);  // the scene that builds it, again
    RunUntilDone(*sceneLoader.Loader());
    EXPECT_EQ(&Screen(), kept.Get()) << "the copy built again is destroyed";
}

TEST_F(LoadingScreenTest, ShowsATipAndTheBarWhileASceneLoads) {
    engine::SceneObject& screen = Screen();
    // These references are held across three loads, which works only because the screen and its
    // children survive the scene changes.
    const engine::Text& tip = *Find(screen, "Card/Tip")->GetComponent<engine::Text>();
    const engine::Image& bar = *Find(screen, "Card/BarFrame/LoadingBar")->GetComponent<engine::Image>();
    for (int load = 0; load < 3; ++load) {
        SCOPED_TRACE(load);
        // Loads 0 and 2 go to Next and load 1 to Start, so the screen is seen to show and hide
        // repeatedly, also when its building scene comes round.
        sceneLoader.LoadScene(load % 2 ? "Start" : "Next", true, true);
        testing_support::RunFrames(*app, 2);  // the engine, then the bar, see the scene loaded
        EXPECT_EQ(Group().alpha, 1);
        EXPECT_TRUE(Group().blocksPointer) << "nothing of the old scene takes a press";
        ASSERT_EQ(tip.text.rfind(LoadingBar::TIP_PREFIX, 0), 0u) << tip.text;
        // The prefix is cut off because LoadingTips() lists the bare tips; which of them appears
        // is left open.
        const std::string shown = tip.text.substr(std::string(LoadingBar::TIP_PREFIX).size());
        const std::vector<std::string> tips = LoadingTips();
        EXPECT_NE(std::find(tips.begin(), tips.end(), shown), tips.end()) << shown;
        EXPECT_GT(bar.fillAmount, 0);
        RunUntilDone(*sceneLoader.Loader());
        EXPECT_EQ(Group().alpha, 0);
    }
}

TEST(LoadingTips, TheMinigamesTipsInCatalogOrderStandBetweenTheFirstTipAndTheGrownUpsOne) {
    std::vector<std::string> minigames;
    for (const MinigameCatalogRow& row : MinigameCatalog())
        if (row.loadingTip) minigames.emplace_back(row.loadingTip);
    const std::vector<std::string> tips = LoadingTips();
    // Has to stop the test on a mismatch: a size of at least two is what makes front, back and the
    // inner range below valid. With three minigame tips the list holds five, and begin + 1 to end
    // - 1 spans the middle three.
    ASSERT_EQ(tips.size(), minigames.size() + 2);
    EXPECT_EQ(tips.front().rfind("Every little game first shows what to do.", 0), 0u) << tips.front();
    EXPECT_EQ(std::vector<std::string>(tips.begin() + 1, tips.end() - 1), minigames);
    EXPECT_EQ(tips.back().rfind("Grown-ups:", 0), 0u) << tips.back();
}

}  // namespace
