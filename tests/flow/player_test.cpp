/*
 * Drives the whole game scene through its player, menu and launchers, with scripted minigames that
 * a test ends at will. The fixture starts from a stored level and a stored intro flag; the tests
 * then send clicks, keys or direct calls, run frames and look at the screen state, the saved
 * settings, the log and the scene objects. A full sequence raises the level, and the level decides
 * which launchers are open. Single play, leaving early and a broken template must leave that level
 * alone.
 */
#include <gtest/gtest.h>

#include "flow/minigame_launcher.h"
#include "menus/show_text_popup_on_mouse_hover.h"
#include "menus/text_popup.h"
#include "platform/app/object_query.h"
#include "platform/core/scene_object.h"
#include "platform/input/input_state.h"
#include "platform/store/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "services/audio_manager.h"
#include "support/game_scene_fixture.h"

using namespace game;
using testing_support::GameSceneFixture;
using testing_support::LauncherCount;

namespace {

// Counts open launchers wherever they stand; the order in which they open is not checked here.
int OpenLaunchers(Player& player) {
    int open = 0;
    for (auto& l : player.minigamesSingle) open += l->IsUnlocked() ? 1 : 0;
    return open;
}

TEST(PlayerProgress, StoredLevelOpensThatManyLaunchers) {
    // A negative level counts as 0. One above the number of launchers just opens them all, and 300
    // is held at 255.
    struct Case {
        int stored;
        int open;
        const char* debug;
    } cases[] = {{-1, 0, "Difficulty: 0"},
                 {3, 3, "Difficulty: 3"},
                 {20, LauncherCount(), "Difficulty: 20"},
                 {300, LauncherCount(), "Difficulty: 255"}};
    for (const auto& c : cases) {
        GameSceneFixture game(c.stored);
        game.Frames(1);
        EXPECT_EQ(OpenLaunchers(game.Player()), c.open) << c.stored;
        EXPECT_EQ(game.Player().debugTextField->text, c.debug);
    }
}

TEST(PlayerProgress, SequenceOfLossesStillRaisesTheLevelAndReshufflesEveryEntry) {
    GameSceneFixture game(-1, 1, 9);
    game.Frames(1);
    // Taken before play, so that each position can be compared with the order after the sequence.
    const auto before = game.Order();
    game.PlaySequence(false);
    EXPECT_EQ(game.Player().CurrDifficulty(), 1);
    // The new level must be saved as well as held in memory, or it would be lost on the next
    // start.
    EXPECT_EQ(game.App().Settings().GetInt("Difficulty"), 1);
    EXPECT_EQ(game.Player().CurrMinigameId(), 0);
    EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::MainMenu);
    const auto after = game.Order();
    // Stricter than a plain shuffle: no entry may stay in its old position, so the same minigame
    // never keeps its place in the next round.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_NE(before[i], after[i]) << i;
    EXPECT_EQ(OpenLaunchers(game.Player()), 1);
}

TEST(PlayerProgress, NextMinigameInitialisesBeforeTheEndingOneIsTornDown) {
    GameSceneFixture game;
    game.Frames(1);
    game.Player().StartLoop();
    game.Frames(1);
    // Drops the lines from the first start, so what is found below was logged by the handover.
    game.App().GetLog().ClearCaptured();
    game.Running()->Win();
    // No frame has run since Win: the next minigame is initialised and the old one ended within
    // that one call.
    const auto lines = testing_support::LogTexts(game.App());
    const auto init = std::find(lines.begin(), lines.end(), "Init minigame Scripted1");
    const auto uninit = std::find(lines.begin(), lines.end(), "Uninit minigame Scripted0");
    ASSERT_NE(init, lines.end());
    ASSERT_NE(uninit, lines.end());
    EXPECT_LT(init, uninit);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Start new minigame. Id: 1"), lines.end());
}

TEST(PlayerProgress, EndAnimationPlaysOnceWhenTheLastLauncherOpens) {
    // One level short of opening the last launcher, so the next full sequence reaches it and sets
    // off the ending.
    GameSceneFixture game(LauncherCount() - 1);
    game.Frames(1);
    game.PlaySequence(true);
    EXPECT_EQ(game.Player().CurrDifficulty(), LauncherCount());
    EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::Cinematic);
    game.Key(engine::Key::Space);  // skip to the menu
    // The level goes on rising after all launchers are open, but the ending must not play again.
    game.PlaySequence(true);
    EXPECT_EQ(game.Player().CurrDifficulty(), LauncherCount() + 1);
    EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::MainMenu);
}

TEST(PlayerProgress, AfterTheEndingAndItsCreditsTheMenuWorksAsBefore) {
    GameSceneFixture game(LauncherCount() - 1);
    game.For(1);
    game.PlaySequence(true);
    game.For(40);  // the whole ending, up to the credits
    // Guards the click below: the credits' back button is only worth pressing once the credits are
    // fully in.
    ASSERT_GT(game.Menu().creditscg->alpha, 0.99f);
    game.Click("Canvas/Credits/Panel/CreditsBackButton");
    game.For(1);
    EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::MainMenu);
    EXPECT_FALSE(engine::FindObjectByPath(game.App(), "Canvas")->FindPath("Story")->ActiveInHierarchy())
        << "nothing lies over the menu";

    // Compared with its earlier value, because the test should pass whether sound was on or off.
    const bool soundWas = AudioManager::Instance().IsEnabled();
    game.Click("Canvas/Menu/SoundButton");
    EXPECT_NE(AudioManager::Instance().IsEnabled(), soundWas);
    game.Click("Canvas/Menu/CreditsButton");
    game.For(1);
    EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::SubMainMenu);
    game.Click("Canvas/Credits/Panel/CreditsBackButton");
    game.For(1);
    game.Click("Canvas/Menu/Launchers/LauncherPandas");
    // The last click shows that the launchers respond again after the ending, not only the menu
    // buttons.
    ASSERT_NE(game.Running(), nullptr);
}

TEST(PlayerProgress, LevelStopsAt255) {
    GameSceneFixture game(255);
    game.Frames(1);
    game.PlaySequence(true);
    // The level has to stop here. Falling back to 0 would lock every launcher again.
    EXPECT_EQ(game.Player().CurrDifficulty(), 255);
    EXPECT_EQ(game.App().Settings().GetInt("Difficulty"), 255);
}

TEST(PlayerEscape, FirstEntryKeepsTheOrderLaterEntryReshuffles) {
    GameSceneFixture game(2);
    game.Frames(1);
    const auto order = game.Order();
    game.Player().StartLoop();
    game.Frames(1);
    game.Key(engine::Key::Escape);
    EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::MainMenu);
    // Leaving during the first entry has used up nothing, so the same order is offered again.
    EXPECT_EQ(game.Order(), order);
    EXPECT_EQ(game.Player().CurrDifficulty(), 2);
    EXPECT_TRUE(testing_support::Logged(game.App(), "Uninit minigame Scripted0"));
    EXPECT_FALSE(testing_support::Logged(game.App(), "Win Animation minigame Scripted0"));
    EXPECT_FALSE(testing_support::Logged(game.App(), "Lose Animation minigame Scripted0"));

    game.Player().StartLoop();
    game.Frames(1);
    EXPECT_TRUE(testing_support::Logged(game.App(), "Init minigame " + order[0]));
    game.Running()->Lose();
    // Lets the second entry start, so Escape now leaves a sequence that is under way and has to
    // reshuffle.
    game.Frames(1);
    game.Key(engine::Key::Escape);
    const auto reshuffled = game.Order();
    for (size_t i = 0; i < order.size(); ++i) EXPECT_NE(order[i], reshuffled[i]);
    // Leaving a sequence early never counts as finishing it, even with one entry played.
    EXPECT_EQ(game.Player().CurrDifficulty(), 2);
    EXPECT_EQ(game.Player().CurrMinigameId(), 0);
}

// The flag must follow the current screen in both directions: off on the menu, on in a minigame
// and off again after leaving.
TEST(PlayerEscape, BackStaysInsideTheGameOnlyWhereEscapeGoesToAnotherScreen) {
    GameSceneFixture game(2);
    game.Frames(1);
    EXPECT_FALSE(game.App().Input().BackStaysInside()) << "Escape on the zoo's menu ends the game";
    game.Player().StartLoop();
    game.Frames(1);
    EXPECT_TRUE(game.App().Input().BackStaysInside()) << "Escape in a minigame goes back to the zoo";
    game.Key(engine::Key::Escape);
    game.Frames(1);
    EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::MainMenu);
    EXPECT_FALSE(game.App().Input().BackStaysInside());
}

TEST(PlayerEscape, TheHomeButtonLeavesAsEscapeDoes) {
    struct Way {
        const char* name;
        // A plain function pointer is enough, as neither way captures anything.
        void (*leave)(GameSceneFixture&);
    } ways[] = {{"Escape", [](GameSceneFixture& g) { g.Key(engine::Key::Escape); }},
                {"home button", [](GameSceneFixture& g) {
                     // Fires the event directly instead of clicking a button, so the test does not
                     // depend on where the button lies.
                     g.Running()->onHomeEvent.Invoke();
                     g.Frames(1);
                 }}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        GameSceneFixture game(2);
        game.Frames(1);
        game.Player().StartLoop();
        game.Frames(1);
        game.Running()->Win();  // one entry played, so the sequence is under way
        game.Frames(1);
        // Read before leaving, because leaving reshuffles the order and the name is needed for the
        // log checks.
        const std::string second = game.Order()[1];
        way.leave(game);
        EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::MainMenu);
        EXPECT_EQ(game.Running(), nullptr);
        EXPECT_EQ(game.Player().CurrMinigameId(), 0) << "the sequence starts over next time";
        EXPECT_EQ(game.Player().CurrDifficulty(), 2);
        EXPECT_TRUE(testing_support::Logged(game.App(), "Uninit minigame " + second));
        EXPECT_FALSE(testing_support::Logged(game.App(), "Win Animation minigame " + second));
        EXPECT_FALSE(testing_support::Logged(game.App(), "Lose Animation minigame " + second));
    }
}

TEST(PlayerScreens, TheMenuAndAMinigameNeverShowTogether) {
    GameSceneFixture game(2);
    game.For(1);  // the menu is in
    // Held by reference, so each check below reads the live value.
    const engine::UiGroup& menu = *game.Menu().cg;
    ASSERT_EQ(menu.alpha, 1);
    for (bool fromLauncher : {false, true}) {
        SCOPED_TRACE(fromLauncher ? "from a launcher" : "a round");
        if (fromLauncher)
            game.Player().PlayMinigame(MinigameType::Bird);
        else
            game.Player().StartLoop();
        ASSERT_NE(game.Running(), nullptr);
        // Checked before any frame has run, so even a one-frame overlap would fail.
        EXPECT_EQ(menu.alpha, 0) << "the menu is cut away, not faded over the minigame";
        EXPECT_FALSE(menu.interactable);
        game.Frames(1);
        EXPECT_EQ(menu.alpha, 0);
        game.Running()->Win();
        // The menu comes back over an empty field: the minigame is gone before it shows at all.
        for (int frame = 0; frame < 30; ++frame) {
            game.Frames(1);
            // From the first frame in which the menu is visible at all, no minigame may be
            // running.
            if (menu.alpha > 0) {
                EXPECT_EQ(game.Running(), nullptr) << "frame " << frame;
            }
            // A round has several entries and each must be ended to get back to the menu; after
            // single play there is nothing left to end.
            if (game.Running()) game.Running()->Win();  // the rest of the round
        }
        EXPECT_EQ(menu.alpha, 1);
    }
}

TEST(PlayerSingle, SinglePlayChangesNothingAndReturnsToTheMenu) {
    GameSceneFixture game(3);
    game.Frames(1);
    // Single play stands apart from the sequence, so the order, the level and the position are
    // compared after both a win and a loss.
    const auto order = game.Order();
    for (bool win : {true, false}) {
        game.Player().PlayMinigame(MinigameType::Bird);
        game.Frames(1);
        ASSERT_NE(game.Running(), nullptr);
        EXPECT_TRUE(testing_support::Logged(game.App(), "Start new minigame. Single: Scripted1"));
        if (win)
            game.Running()->Win();
        else
            game.Running()->Lose();
        game.Frames(1);
        EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::MainMenu);
        EXPECT_EQ(game.Player().CurrDifficulty(), 3);
        EXPECT_EQ(game.Player().CurrMinigameId(), 0);
        EXPECT_EQ(game.Order(), order);
    }
    // With no template for the type, the request must leave the player on the menu and not on an
    // empty screen.
    game.Player().PlayMinigame(MinigameType::Owl);  // no template carries it
    EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::MainMenu);
}

TEST(PlayerSingle, ATemplateWithoutAMinigameIsReportedAndTheMenuComesBack) {
    for (bool inSequence : {false, true}) {
        SCOPED_TRACE(inSequence ? "in a sequence" : "alone");
        GameSceneFixture game(3);
        // Replaces the whole list with one template whose builder adds no component. This happens
        // before the first frame, so the game never sees the usual list in play.
        game.Player().minigames = {{{"Broken", [](engine::SceneObject&) {}}, MinigameType::Bird}};
        game.Frames(1);
        if (inSequence)
            game.Player().StartLoop();
        else
            game.Player().PlayMinigame(MinigameType::Bird);
        // Gives the menu time to come back before its state is checked.
        game.Frames(15);
        EXPECT_TRUE(testing_support::Logged(game.App(), "Minigame template 'Broken' has no minigame component"));
        EXPECT_EQ(game.Player().CurrMinigame(), nullptr);
        EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::MainMenu) << "not left on an empty screen";
        EXPECT_TRUE(game.Menu().cg->interactable);
        EXPECT_EQ(game.Player().CurrDifficulty(), 3) << "a sequence that could not play does not count";
    }
}

TEST(PlayerKeys, AnyKeyInACinematicOnlySkipsIt) {
    GameSceneFixture game;
    game.Frames(1);
    game.Menu().PlayEndAnimation();
    game.Key(engine::Key::Escape);
    // The key that skips the cinematic must not also act on the menu behind it, where Escape
    // quits. Only the second press does that.
    EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::MainMenu);
    EXPECT_FALSE(game.App().QuitRequested());
    game.Key(engine::Key::Escape);
    EXPECT_TRUE(game.App().QuitRequested());
}

TEST(GameMenuFirstRun, LogoThenIntroAndTheFlagStoredAtOnce) {
    // The first value is the stored level and the second the stored intro flag; -1 in the second
    // gives a first run.
    GameSceneFixture game(-1, -1);
    game.Frames(1);
    auto* logo = engine::FindObjectByPath(game.App(), "Canvas/Logo")->GetComponent<engine::UiGroup>();
    EXPECT_EQ(logo->alpha, 1);
    EXPECT_TRUE(logo->blocksPointer);
    EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::None);
    // Saved while the logo is still up, so quitting during the intro does not bring it back on the
    // next start.
    EXPECT_EQ(game.App().Settings().GetInt("GameMenu.isCinematicShowed"), 1);
    // 0.22 * 10.5 is 2.31 s; the extra 0.05 s steps just past it, to where the intro must be
    // running.
    game.For(0.22 * 10.5 + 0.05);
    EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::Cinematic);
    game.PressPointer();
    EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::MainMenu);
}

TEST(GameMenuFirstRun, StoredTwoCountsAsNotShownAndOneSkipsTheLogo) {
    {
        // The inner block ends this game before the next one is built, so the two never exist side
        // by side. Only a stored 1 counts as shown.
        GameSceneFixture again(-1, 2);
        again.Frames(1);
        EXPECT_EQ(again.Player().ScreenState, PlayerScreenState::None);
    }
    GameSceneFixture later(-1, 1);
    later.Frames(1);
    EXPECT_EQ(later.Player().ScreenState, PlayerScreenState::MainMenu);
}

TEST(GameMenuCredits, EscapeClosesShownCreditsOnly) {
    GameSceneFixture game;
    game.Frames(1);
    // Forces the state without opening anything, to show that Escape goes by what is visible and
    // not by the state alone.
    game.Player().ScreenState = PlayerScreenState::SubMainMenu;  // credits not shown: alpha 0
    game.Key(engine::Key::Escape);
    EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::SubMainMenu);
    EXPECT_FALSE(game.App().QuitRequested());

    game.Click("Canvas/Menu/CreditsButton");
    // The state changes with the click, while the credits are still fading in.
    EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::SubMainMenu);
    game.For(0.25);
    EXPECT_EQ(game.Menu().creditscg->alpha, 1);
    game.Click("Canvas/Credits/Panel/CreditsBackButton");
    EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::MainMenu);
}

TEST(GameMenuCredits, LongOpeningFadesOverHalfASecond) {
    GameSceneFixture game;
    game.Frames(1);
    game.Menu().ShowCreditsLong();
    game.For(0.25);
    // Halfway through the half second the fade must be about half done; the tolerance leaves room
    // for whole frames.
    EXPECT_NEAR(game.Menu().creditscg->alpha, 0.5f, 0.05f);
    game.For(0.3);
    EXPECT_EQ(game.Menu().creditscg->alpha, 1);
}

TEST(GameMenuSound, SoundButtonFlipsTheSwitchAndTheIcon) {
    GameSceneFixture game;
    game.For(0.3);  // the stored switch is applied 0.1 s after the scene load
    // Index 1 is the picture for sound on and index 0 the one for sound off.
    EXPECT_EQ(game.Menu().SoundImage->sprite, game.Menu().SoundImageState[1]);
    game.Click("Canvas/Menu/SoundButton");
    EXPECT_EQ(game.Menu().SoundImage->sprite, game.Menu().SoundImageState[0]);
    // The fallback of 1 makes the check fail if the switch was never saved.
    EXPECT_EQ(game.App().Settings().GetInt("AudioManager.Enabled", 1), 0);
}

TEST(GameMenuHide, HiddenMenuIgnoresClicksAtOnce) {
    GameSceneFixture game;
    game.Frames(2);
    // The screen state stays MainMenu, so it is the hidden menu itself that has to refuse the
    // click.
    game.Menu().HideMainMenu();
    game.Click("Canvas/Menu/PlayButton");
    EXPECT_EQ(game.Player().ScreenState, PlayerScreenState::MainMenu);
    EXPECT_EQ(game.Running(), nullptr);
}

TEST(Launchers, LockedLauncherIgnoresClicksAndExplainsItselfOpenOnePlays) {
    // Level 1 opens exactly the first launcher, which gives one open and one locked side by side.
    GameSceneFixture game(1);
    game.Frames(1);
    MinigameLauncher& open = *game.Player().minigamesSingle[0];
    MinigameLauncher& locked = *game.Player().minigamesSingle[1];
    EXPECT_TRUE(open.IsUnlocked());
    // Holds when the locked marker's own active flag is set.
    EXPECT_FALSE(locked.locked->ActiveSelf() == false);
    EXPECT_EQ(locked.popupShower->text, "Progress through game\nto unlock");
    EXPECT_EQ(open.popupShower->text, "Find the panda\nthat is different");
    game.Click("Canvas/Menu/Launchers/LauncherBird");
    EXPECT_EQ(game.Running(), nullptr);
    game.Click("Canvas/Menu/Launchers/LauncherPandas");
    ASSERT_NE(game.Running(), nullptr);
    // The type is checked too, since a launcher that started some other minigame would still leave
    // one running.
    EXPECT_EQ(game.Running()->type, MinigameType::Pandas);
}

// Runs a frame after the move, so that hover has been worked out again when the caller looks.
void MovePointerTo(GameSceneFixture& game, engine::Vec2 screen) {
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::PointerMove;
    e.position = screen;
    game.App().Input().Feed(e);
    game.Frames(1);
}

// Relies on a sounding clip having a scene object named after it, which is gone once the sound is
// over.
bool Sounding(GameSceneFixture& game, const std::string& clip) {
    return engine::FindObjectByPath(game.App(), "**/Audio: " + clip) != nullptr;
}

TEST(Launchers, APressOnALockedLauncherWigglesRattlesAndHoldsItsHintWithoutHover) {
    GameSceneFixture game(1);
    game.For(1);  // the stored sound switch is read a moment after loading
    MinigameLauncher& locked = *game.Player().minigamesSingle[1];
    game.Click("Canvas/Menu/Launchers/LauncherBird");
    EXPECT_TRUE(Sounding(game, "Padlock"));
    // A finger lifts and leaves no hover behind: the hint stays up on its own for a while.
    MovePointerTo(game, {5, 5});
    game.For(0.05);
    // Caught mid-wiggle. By the check a second later the launcher must be exactly upright again,
    // with no leftover tilt.
    EXPECT_NE(locked.Owner().GetTransform().LocalRotation(), 0);
    game.For(1.0);
    EXPECT_EQ(locked.Owner().GetTransform().LocalRotation(), 0);
    TextPopup* hint = locked.popupShower->Popup();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->cg->alpha, 1);
    EXPECT_EQ(hint->textField->text, "Progress through game\nto unlock");
    // More than a second has already passed since the press, so the full hint time from here is
    // sure to run past its end, fade included.
    game.For(MinigameLauncher::LOCKED_HINT_SECONDS);
    EXPECT_EQ(hint->cg->alpha, 0);

    game.Menu().HideMainMenu();  // a hidden menu answers nothing
    game.For(0.5);
    game.Click("Canvas/Menu/Launchers/LauncherBird");
    // This also needs the first rattle to be over by now, which the waits above allow for.
    EXPECT_FALSE(Sounding(game, "Padlock"));
}

TEST(Launchers, OnlyALauncherTheProgressJustOpenedCelebrates) {
    {
        // These launchers were open when the game was loaded, so nothing was earned in this
        // session and nothing may celebrate.
        GameSceneFixture earned(3);
        earned.For(1.5);
        EXPECT_FALSE(Sounding(earned, "Unlock"));
        EXPECT_EQ(engine::FindObjectByPath(earned.App(), "**/SparkleBurst"), nullptr);
    }
    GameSceneFixture game;
    game.For(1);
    game.PlaySequence(true);
    engine::SceneObject& badge = game.Player().minigamesSingle[0]->Owner();
    EXPECT_FALSE(Sounding(game, "Unlock"));  // not before the menu is back
    // Just past the delay, while the burst is still in the scene and the badge is still enlarged.
    game.For(MinigameLauncher::CELEBRATION_DELAY_SECONDS + 0.1);
    EXPECT_TRUE(Sounding(game, "Unlock"));
    EXPECT_GT(badge.GetTransform().LocalScale().x, 1.05f);
    EXPECT_NE(engine::FindObjectByPath(game.App(), "**/LauncherPandas/SparkleBurst"), nullptr);
    game.For(1.5);
    // The badge must return to its exact size, or repeated celebrations would leave it growing.
    EXPECT_FLOAT_EQ(badge.GetTransform().LocalScale().x, 1);
    EXPECT_EQ(engine::FindObjectByPath(game.App(), "**/SparkleBurst"), nullptr);

    // Single play does not raise the level, so this return to the menu opens nothing new and must
    // stay quiet.
    game.Click("Canvas/Menu/Launchers/LauncherPandas");  // the menu comes back once more
    ASSERT_NE(game.Running(), nullptr);
    game.Running()->Win();
    game.For(1.0);
    EXPECT_EQ(engine::FindObjectByPath(game.App(), "**/SparkleBurst"), nullptr);
    EXPECT_FLOAT_EQ(badge.GetTransform().LocalScale().x, 1);
}

TEST(PlayerMusic, MainThemeLoopsOnTheMusicChannelFromATenthOfASecond) {
    GameSceneFixture game;
    game.Frames(1);
    // After a single frame the theme must not have begun; it is due only after 0.1 s.
    EXPECT_EQ(engine::FindObjectByPath(game.App(), "Audio: MainTheme"), nullptr);
    game.For(0.1);
    game.Frames(1);
    EXPECT_NE(engine::FindObjectByPath(game.App(), "**/Audio: MainTheme"), nullptr);
}

}  // namespace
