/*
 * Checks that the pens of the zoo grounds follow the game's launchers, first across stored levels
 * and then through play. Each test builds a whole game scene from a stored level, runs a frame so
 * the grounds catch up, and hands the expected number of open launchers to one shared check. The
 * later tests also finish a round, reset the progress or skip the ending, and read a pen's scale
 * to tell whether its pop is running.
 */
#include <gtest/gtest.h>

#include <string>

#include "flow/minigame_launcher.h"
#include "flow/zoo_mending.h"
#include "platform/app/object_query.h"
#include "platform/core/scene_object.h"
#include "platform/input/input_state.h"
#include "platform/ui/image.h"
#include "support/game_scene_fixture.h"

using namespace game;
using testing_support::GameSceneFixture;
using testing_support::LauncherCount;

namespace {

ZooMending& MendingOf(GameSceneFixture& game) {
    engine::SceneObject* grounds = engine::FindObjectByPath(game.App(), "**/ZooGrounds");
    EXPECT_NE(grounds, nullptr);
    return *grounds->GetComponent<ZooMending>();
}

/// Each pen shows mended exactly while its launcher is open, and the grounds brighten with them.
void ExpectPensFollowTheLaunchers(GameSceneFixture& game, size_t open) {
    ZooMending& mending = MendingOf(game);
    // The loop indexes both lists with the same i, so differing sizes have to stop the check here.
    ASSERT_EQ(mending.pens.size(), game.Player().minigamesSingle.size()) << "one pen per launcher";
    for (size_t i = 0; i < mending.pens.size(); ++i) {
        const ZooMending::Pen& pen = mending.pens[i];
        ASSERT_EQ(pen.launcher.Get(), game.Player().minigamesSingle[i].Get()) << "pens mend in unlock order";
        // Launchers open from the front: with open at 3, pens 0, 1 and 2 are mended and pen 3
        // onward is broken.
        const bool mended = i < open;
        EXPECT_EQ(pen.mended->ActiveSelf(), mended) << "pen " << i;
        EXPECT_EQ(pen.broken->ActiveSelf(), !mended) << "pen " << i;
    }
    EXPECT_EQ(mending.MendedCount(), open);
    EXPECT_EQ(mending.festive->ActiveSelf(), open == mending.pens.size()) << "bunting only for the whole zoo";
    // The alpha is the mended share, so 3 open out of 12 pens would give 0.25.
    EXPECT_FLOAT_EQ(mending.mendedGrounds->color.a, static_cast<float>(open) / static_cast<float>(mending.pens.size()));
}

TEST(ZooMending, TheStoredLevelMendsOnePenForEveryOpenLauncher) {
    const auto all = static_cast<size_t>(LauncherCount());
    struct Case {
        int stored;
        // The outer cases pin the clamping: -1 mends nothing, and 20 mends no more pens than there
        // are launchers.
        size_t mended;
    } cases[] = {{-1, 0}, {3, 3}, {6, 6}, {LauncherCount(), all}, {20, all}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.stored));
        GameSceneFixture game(c.stored);
        game.Frames(1);
        ExpectPensFollowTheLaunchers(game, c.mended);
    }
}

TEST(ZooMending, AFinishedRoundMendsTheNextPenAndAResetBreaksThemAll) {
    GameSceneFixture game(2, 1, 2);
    game.Frames(1);
    ExpectPensFollowTheLaunchers(game, 2);

    // The level goes from 2 to 3, so the pen that changes is the one at index 2.
    game.PlaySequence(true);
    game.Frames(1);
    ExpectPensFollowTheLaunchers(game, 3);
    engine::SceneObject& pen = *MendingOf(game).pens[2].mended.Get();
    EXPECT_NE(engine::FindObjectByPath(game.App(), "**/PenEggHatch/Mended/Animal"), nullptr);
    // The extra 0.1 s lands inside the pop, while the scale is still above 1.
    game.For(MinigameLauncher::CELEBRATION_DELAY_SECONDS + 0.1);
    EXPECT_GT(pen.GetTransform().LocalScale().x, 1.0f) << "the mended pen pops once the menu is back";

    game.Player().OnClearDifficultyClick();
    game.Frames(1);
    ExpectPensFollowTheLaunchers(game, 0);
}

TEST(ZooMending, TheLastPenMendsUnderTheEndingAndPopsOnceThePlayerIsBackOnTheMenu) {
    GameSceneFixture game(LauncherCount() - 1, 1, 2);
    game.Frames(1);
    game.PlaySequence(true);
    game.Frames(1);
    ASSERT_EQ(game.Player().ScreenState, PlayerScreenState::Cinematic) << "the ending plays";
    ExpectPensFollowTheLaunchers(game, LauncherCount());
    engine::SceneObject& pen = *MendingOf(game).pens.back().mended.Get();
    game.For(MinigameLauncher::CELEBRATION_DELAY_SECONDS + 0.3);
    EXPECT_FLOAT_EQ(pen.GetTransform().LocalScale().x, 1.0f) << "no pop under the ending, where no one sees it";

    game.Key(engine::Key::Escape);  // skips the ending
    game.Frames(1);
    ASSERT_EQ(game.Player().ScreenState, PlayerScreenState::MainMenu);
    game.For(MinigameLauncher::CELEBRATION_DELAY_SECONDS + 0.1);
    EXPECT_GT(MendingOf(game).pens[0].mended->GetTransform().LocalScale().x, 1.0f)
        << "the whole zoo joins in, first pen first";
    // The pops run from the first pen to the last, so this wait depends on the number of pens and
    // the time between pops.
    game.For(1.5);
    EXPECT_GT(pen.GetTransform().LocalScale().x, 1.0f) << "the last pen pops in turn";
}

}  // namespace
