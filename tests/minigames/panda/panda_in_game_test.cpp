// The panda minigame inside the real game scene: started from its launcher, played by clicking the
// stumps by their automation names, and left with Escape.
#include <gtest/gtest.h>

#include "minigames/minigame_catalog.h"
#include "minigames/panda/panda_minigame.h"
#include "platform/app/object_query.h"
#include "support/game_scene_fixture.h"
#include "support/minigame_fixture.h"
#include "test_app.h"

using namespace game;
using testing_support::GameSceneFixture;
using testing_support::Logged;

namespace {

// Plays through the scene's own launcher and clicks instead of creating the minigame directly, so
// the way into the game and back to the menu is tested too.
class PandaInGameTest : public ::testing::Test {
protected:
    GameSceneFixture scene{1};  // one finished sequence: the panda launcher is open

    // The panda game becomes the only entry in the player's list, so the launcher starts it again
    // in a second round.
    PandaInGameTest() {
        scene.Player().minigames = {testing_support::CatalogTemplate(scene.App(), "PandaMinigame")};
        scene.Frames(2);
    }
    // Null both when no minigame runs and when the running one is of another type.
    PandaMinigame* Running() { return dynamic_cast<PandaMinigame*>(scene.Player().CurrMinigame()); }
    /// Clicks the stump under the panda that differs from the centre one, or the other one.
    void Answer(bool right) {
        PandaMinigame* game = Running();
        ASSERT_NE(game, nullptr);
        const bool leftDiffers = game->LeftGender() != game->CenterGender();
        // Relies on the two side pandas having different looks, so exactly one differs from the
        // centre. If the left one matches the centre, a right answer compares false with true and
        // clicks the right stump, while a wrong answer clicks the left.
        scene.Click(leftDiffers == right ? "**/LeftChoice" : "**/RightChoice");
    }
};

TEST_F(PandaInGameTest, TheCatalogPlaysThePandasFirst) {
    const std::vector<MinigameTemplate> sequence = MinigameSequence(scene.App());
    ASSERT_FALSE(sequence.empty());
    EXPECT_EQ(sequence.front().type, MinigameType::Pandas);
    EXPECT_EQ(sequence.front().tmpl.name, "PandaMinigame");
}

TEST_F(PandaInGameTest, WonAndLostFromTheLauncherBackToTheMenu) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "lost");
        scene.Click("**/LauncherPandas");
        ASSERT_NE(Running(), nullptr);
        EXPECT_EQ(Running()->UsedDifficulty(), 1);
        for (engine::SceneObject* found :
             {engine::FindObjectByPath(scene.App(), "**/Help"), engine::FindObjectByPath(scene.App(), "**/Timer"),
              engine::FindObjectByPath(scene.App(), "**/DebugText")})
            EXPECT_NE(found, nullptr);

        scene.Click("**/Help");  // the first press only clears the help card
        const int picks = win ? Running()->Matchs() : Running()->Difficulty().maxWrongMatchs;
        for (int i = 0; i < picks; ++i) Answer(win);
        scene.For(PandaMinigame::LOSE_END_DELAY + 0.2);
        EXPECT_EQ(Running(), nullptr);
        EXPECT_EQ(scene.Player().ScreenState, PlayerScreenState::MainMenu);
    }
    EXPECT_TRUE(Logged(scene.App(), "Win Animation minigame PandaMinigame"));
    EXPECT_TRUE(Logged(scene.App(), "Lose Animation minigame PandaMinigame"));
}

TEST_F(PandaInGameTest, EscapeDuringTheWinPictureEndsWithoutAnOutcome) {
    scene.Click("**/LauncherPandas");
    ASSERT_NE(Running(), nullptr);
    const int picks = Running()->Matchs();
    for (int i = 0; i < picks; ++i) Answer(true);
    scene.Frames(10);
    scene.Key(engine::Key::Escape);
    scene.For(PandaMinigame::WIN_END_DELAY + 0.5);
    EXPECT_TRUE(Logged(scene.App(), "Uninit minigame PandaMinigame"));
    EXPECT_FALSE(Logged(scene.App(), "Win Animation minigame PandaMinigame"));
    EXPECT_EQ(scene.Player().ScreenState, PlayerScreenState::MainMenu);
}

}  // namespace
