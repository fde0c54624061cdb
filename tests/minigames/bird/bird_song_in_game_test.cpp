/*
 * Plays the bird minigame from its launcher in the full game scene, once to a win and once to a
 * loss, by clicking the note buttons as a player would. The expected notes come from the running
 * minigame's Sequence(), so the test follows whatever song it holds. RunUntil sets the pace: a
 * song is read once isPlaying holds, and the next note waits until LastClickId() is back at -1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "minigames/bird/bird_minigame_difficulty.h"
#include "minigames/bird/bird_simons_say_minigame.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"
#include "support/game_scene_fixture.h"
#include "support/minigame_fixture.h"

using namespace game;
using testing_support::GameSceneFixture;
using testing_support::Logged;

namespace {

/// Runs frames until `done` holds; false if it does not within `limit` seconds.
bool RunUntil(GameSceneFixture& g, const std::function<bool()>& done, double limit = 20) {
    const double end = g.App().GetTime().Now() + limit;
    while (!done()) {
        if (g.App().GetTime().Now() > end) return false;
        g.Frames(1);
    }
    return true;
}

// The real game scene, the shipped records and sounds, and the player's pointer on the buttons.
TEST(BirdSongInGame, ItsLauncherPlaysTheShippedLevelAndReturnsToTheMenu) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "lost");
        GameSceneFixture g(3);
        g.Player().minigames = {testing_support::CatalogTemplate(g.App(), "BirdSongMinigame")};
        g.For(1);
        g.Click("**/LauncherBird");
        auto* game = dynamic_cast<SimonsSayMinigame*>(g.Player().CurrMinigame());
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->type, MinigameType::Bird);
        EXPECT_EQ(game->Difficulty().maxSequenceLength, 6) << "level 3 plays the fourth record";
        // This reference shows when the minigame is gone. After the last wait below, `game` points
        // to a destroyed object, so nothing there may read it.
        const engine::Ref<SimonsSayMinigame> ref(game);

        // Right songs up to the last one; when losing, a wrong first note of it.
        for (size_t length = 1; length <= 6; ++length) {
            ASSERT_TRUE(RunUntil(g, [&] { return game->isPlaying; }));
            const std::vector<uint8_t> song = game->Sequence();
            ASSERT_EQ(song.size(), length);
            if (length == 6 && !win) {
                // The next note up, wrapping round, is never the right one: for song[0] = 4 it is
                // (4 + 1) % 5 = 0.
                g.Click("**/Note" + std::to_string((song[0] + 1) % 5));
                break;
            }
            for (uint8_t id : song) {
                g.Click("**/Note" + std::to_string(id));
                ASSERT_TRUE(RunUntil(g, [&] { return game->LastClickId() == -1; }));
            }
        }
        // The losing click leaves the loop before its wait, so it is waited for here; after a win
        // this already holds.
        ASSERT_TRUE(RunUntil(g, [&] { return game->LastClickId() == -1; }));
        ASSERT_TRUE(ref);
        EXPECT_EQ(game->screen.debugTextField->text, win ? SimonsSayMinigame::WIN_TEXT : SimonsSayMinigame::LOSE_TEXT);
        ASSERT_TRUE(RunUntil(g, [&] { return !ref; }));
        EXPECT_TRUE(Logged(
            g.App(), win ? "Win Animation minigame BirdSongMinigame" : "Lose Animation minigame BirdSongMinigame"));
        EXPECT_EQ(g.Player().ScreenState, PlayerScreenState::MainMenu);
    }
}

}  // namespace
