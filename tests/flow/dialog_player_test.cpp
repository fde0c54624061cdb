/*
 * Plays the story texts through DialogPlayer and checks what appears in the text field, at what
 * pace, and what stops it. The DialogTest cases use a bare object with one text child, so the
 * player is the one piece of game logic at work. The last two tests run the full game scene
 * instead, where the end animation drives the player and the credits follow. Time passes solely
 * through the frame helpers, so a field is compared after a known number of frames or seconds.
 */
#include <gtest/gtest.h>

#include "flow/dialog_player.h"
#include "platform/app/object_query.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "support/game_scene_fixture.h"

using namespace game;

namespace {

// Members initialise in declaration order and lean on each other: the app's world creates the
// holder, the holder creates the text and the player. Reordering them would use a reference before
// it is bound.
class DialogTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Application> app = testing_support::MakeTestApp(testing_support::FrameTime(1.0f / 100));
    engine::SceneObject& holder = app->GetWorld().CreateObject("Story");
    engine::Text& text = holder.CreateChild("Line").AddComponent<engine::Text>();
    DialogPlayer& dialog = holder.AddComponent<DialogPlayer>();
    void SetUp() override { dialog.text = engine::Ref<engine::Text>(&text); }
};

// ShowDialog types the text at the current index and moves the index on: after SetDialogId(2) it
// types text 2 and NextId() is already 3 while the typing runs.
TEST_F(DialogTest, TextsFollowTheIndexAndSetDialogIdEmptiesTheField) {
    text.text = "old";
    dialog.SetDialogId(2);
    EXPECT_EQ(text.text, "");
    dialog.ShowDialog();
    EXPECT_EQ(dialog.NextId(), 3);
    testing_support::RunFor(*app, 5);
    EXPECT_EQ(text.text, DialogPlayer::Dialog(2));
    dialog.ShowDialog();
    EXPECT_EQ(dialog.NextId(), 4);
    testing_support::RunFor(*app, 7);
    EXPECT_EQ(text.text, DialogPlayer::Dialog(3));
}

TEST_F(DialogTest, TypingKeepsItsPaceOfTwentyCharactersASecondOrSlowerInCalmMotion) {
    // Frames of 1/256 s are exact: after n of them, n / 256 s have passed. The first character is
    // due one step after the start, the last 28 steps after it.
    struct Case {
        // The counts are the due times times 256, rounded up to a whole frame. Lively: 0.05 x 256
        // = 12.8, so 13, and 28 x 0.05 x 256 = 358.4, so 359. Calm: 19.2 gives 20 and 537.6 gives
        // 538.
        bool calm;
        int firstDue;  // frames until the first character shows
        int lastDue;   // frames until the whole text shows
    } cases[] = {
        {false, 13, 359},  // 0.05 s a character
        {true, 20, 538},   // 0.075 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calm ? "calm" : "lively");
        app->SetHeadlessFrameTime(1.0f / 256);
        app->SetCalmMotion(c.calm);
        dialog.SetDialogId(1);
        dialog.ShowDialog();
        EXPECT_EQ(text.text, "");
        testing_support::RunFrames(*app, c.firstDue - 1);
        EXPECT_EQ(text.text, "");
        testing_support::RunFrames(*app, 1);
        EXPECT_EQ(text.text, "N");
        // Stops one frame short of the end: 13 + (359 - 1 - 13) = 358 frames, when the full stop
        // is still missing.
        testing_support::RunFrames(*app, c.lastDue - 1 - c.firstDue);
        EXPECT_EQ(text.text, "No visitors for a long time");
        testing_support::RunFrames(*app, 1);
        EXPECT_EQ(text.text, "No visitors for a long time.");
    }
}

TEST_F(DialogTest, ReadingPastTheLastTextLogsAnErrorAndTypesNothing) {
    dialog.SetDialogId(5);
    dialog.ShowDialog();
    // Text 5 is the last one. Three seconds cover 60 characters at the lively pace, so its typing
    // is over before "kept" is written.
    testing_support::RunFor(*app, 3);
    text.text = "kept";
    dialog.ShowDialog();
    testing_support::RunFor(*app, 1);
    EXPECT_EQ(text.text, "kept");
    ASSERT_FALSE(app->GetLog().Captured().empty());
    EXPECT_EQ(app->GetLog().Captured().back().level, engine::LogLevel::Error);
}

TEST_F(DialogTest, TypingStopsWhenTheStoryIsPutAway) {
    dialog.SetDialogId(3);
    dialog.ShowDialog();
    // Half a second is about ten characters, so the text is caught half typed. Switching the
    // object off ends the typing for good; switching it on again must not resume it.
    testing_support::RunFor(*app, 0.5);
    const std::string shown = text.text;
    holder.SetActive(false);
    testing_support::RunFor(*app, 1);
    holder.SetActive(true);
    testing_support::RunFor(*app, 1);
    EXPECT_EQ(text.text, shown);
}

TEST(DialogCredits, ShowCreditsOpensThemEvenDuringTheEndAnimation) {
    testing_support::GameSceneFixture game;
    game.Frames(1);
    game.Menu().PlayEndAnimation();
    auto* dialog = engine::FindObjectByPath(game.App(), "Canvas/Story")->GetComponent<DialogPlayer>();
    ASSERT_NE(dialog, nullptr);
    dialog->ShowCredits();
    EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::SubMainMenu);
}

TEST(StoryAnimation, EndAnimationTypesBothTextsThenOpensTheCredits) {
    testing_support::GameSceneFixture game;
    game.Frames(1);
    game.Menu().PlayEndAnimation();
    auto* line =
        engine::FindObjectByPath(game.App(), "Canvas/Story/DialogBox/DialogText")->GetComponent<engine::Text>();
    // Three seconds in, text 4 stands complete; by ten seconds the credits are open and fully
    // opaque.
    game.For(3.0);
    EXPECT_EQ(line->text, DialogPlayer::Dialog(4));
    game.For(7.0);
    EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::SubMainMenu);
    EXPECT_EQ(game.Menu().creditscg->alpha, 1);
}

}  // namespace
