/*
 * Plays the real game in-process and checks which actions the grown-up lock holds back and what
 * the grown-ups page changes. A table pairs guarded actions with a test of whether they took
 * effect, and the GrownUpLock tests walk it with the lock off, with it on, and with the gate
 * dismissed. The GrownUpsPage tests tap through the settings and the gate, then compare the page's
 * widgets with the stored values. Two stores matter throughout: DeviceSettings holds what counts
 * for the machine, while progress is read from Settings, which follows the child now playing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "flow/game_menu.h"
#include "flow/player.h"
#include "menus/menu_manager.h"
#include "platform/app/object_query.h"
#include "platform/core/scene_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"
#include "scenario.h"
#include "scenes/game_setup.h"
#include "scenes/main_menu_scene.h"
#include "scenes/team_scene.h"
#include "services/calm_mode.h"
#include "services/family.h"
#include "services/grown_up_settings.h"
#include "support/grown_up_gate_driver.h"
#include "support/pointer_driver.h"
#include "test_app.h"

using namespace game;

namespace {

/// The game from `scene` on, the story already seen, with the lock as given.
struct LockedGame {
    // Must stay the first member: pointer and gate are constructed from *app, and members are
    // initialised in the order they are declared.
    std::unique_ptr<engine::Application> app;
    testing_support::PointerDriver pointer;
    testing_support::GrownUpGateDriver gate;

    // The story flag and the lock are stored before Start, so the first scene already finds them.
    // A false `lock` writes nothing and therefore does not clear a lock that the given profile
    // already holds.
    LockedGame(const char* scene, bool lock, const std::string& profile = "")
        : app(testing_support::MakeTestApp(testing_support::Profile(profile))), pointer(*app), gate(*app) {
        RegisterGame(*app);
        app->Settings().SetInt(GameMenu::CINEMATIC_SHOWED_KEY, 1);
        if (lock) SetLock(*app, lock);
        app->Start();
        app->Scenes().LoadImmediately(app->Scenes().IndexOf(scene));
        testing_support::RunFor(*app, 2);
    }
    engine::SceneObject* Find(const std::string& path) { return engine::FindObjectByPath(*app, path); }
    // The assertion returns from Tap alone, not from the calling test, so after a missing object
    // the test carries on and later checks may fail as well. The path in the message names the
    // real cause.
    void Tap(const std::string& path) {
        engine::SceneObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        pointer.Tap(pointer.CentreOf(*o));
    }
    // Only the press is fed, never a release. The frame run afterwards lets the game handle the
    // event before the caller looks at the result.
    void Key(engine::Key key) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::KeyDown;
        e.key = key;
        app->Input().Feed(e);
        testing_support::RunFrames(*app, 1);
    }
    /// Through the settings and the gate to the grown-ups page.
    void OpenGrownUps() {
        // Works only with the lock off. With it on, this button brings up a gate of its own, which
        // nothing here answers, so tests with the lock on take the route step by step.
        Tap("Canvas/MainMenu/SettingsButton");
        testing_support::RunFrames(*app, 30);
        Tap("**/GrownUpsButton");
        gate.AnswerRight();
        testing_support::RunFrames(*app, 30);
    }
    // Looks at the top of the menu stack only, so settings lying under another menu count as not
    // open. The empty check has to come first because back() on an empty stack is undefined.
    bool SettingsOpen() {
        auto* manager = Find("Canvas")->GetComponent<MenuManager>();
        return !manager->Stack().empty() && manager->Stack().back()->TypeName() == "SettingsMenu";
    }
};

// A row of the table below: `act` attempts the guarded thing, `done` tells whether it happened.
// `done` is asked up to three times in one game, so it must not itself bring the result about.
struct Guarded {
    const char* what;
    const char* scene;
    std::function<void(LockedGame&)> act;
    std::function<bool(LockedGame&)> done;
};

// A new row is picked up by the three tests that loop over this table. Rows share results such as
// QuitRequested, so each needs a fresh game; otherwise an earlier row's quit would pass for its
// own.
const Guarded GUARDED[] = {
    {"the main menu's exit door", MAIN_MENU_SCENE_NAME, [](LockedGame& g) { g.Tap("Canvas/MainMenu/ExitButton"); },
     [](LockedGame& g) { return g.app->QuitRequested(); }},
    {"the zoo's exit door", TEAM_SCENE_NAME, [](LockedGame& g) { g.Tap("Canvas/Menu/ExitButton"); },
     [](LockedGame& g) { return g.app->QuitRequested(); }},
    {"Escape on the zoo's menu", TEAM_SCENE_NAME, [](LockedGame& g) { g.Key(engine::Key::Escape); },
     [](LockedGame& g) { return g.app->QuitRequested(); }},
    {"the settings", MAIN_MENU_SCENE_NAME, [](LockedGame& g) { g.Tap("Canvas/MainMenu/SettingsButton"); },
     [](LockedGame& g) {
         // Two frames pass before the stack is read, so with the lock on a false result also
         // covers a menu that opens just after the tap.
         testing_support::RunFrames(*g.app, 2);
         return g.SettingsOpen();
     }},
};

TEST(GrownUpLock, OffQuittingAndTheSettingsOpenAtOnce) {
    for (const Guarded& g : GUARDED) {
        LockedGame game(g.scene, false);
        g.act(game);
        EXPECT_FALSE(game.gate.Shown()) << g.what;
        EXPECT_TRUE(g.done(game)) << g.what;
    }
}

TEST(GrownUpLock, OnQuittingAndTheSettingsAskForTheGateFirst) {
    for (const Guarded& g : GUARDED) {
        LockedGame game(g.scene, true);
        g.act(game);
        // Without a gate the steps below have nothing to answer, so the test ends here and the
        // remaining rows are not tried.
        ASSERT_TRUE(game.gate.Shown()) << g.what;
        EXPECT_FALSE(g.done(game)) << g.what << " before the answer";
        // One more than the right answer is wrong whatever the question, so no fixed number can
        // turn out right by chance. The gate stays up and takes the right answer next.
        game.gate.Answer(game.gate.RightAnswer() + 1);
        EXPECT_FALSE(g.done(game)) << g.what << " after a wrong answer";
        game.gate.AnswerRight();
        EXPECT_TRUE(g.done(game)) << g.what << " after the right answer";
    }
}

TEST(GrownUpLock, ClosingTheGateLeavesTheGameAsItWas) {
    for (const Guarded& g : GUARDED) {
        LockedGame game(g.scene, true);
        g.act(game);
        // Closing the gate has to count as a refusal: the held action must be dropped, not carried
        // out once the gate is gone.
        game.gate.Tap("GateClose");
        testing_support::RunFrames(*game.app, 2);
        EXPECT_FALSE(game.gate.Shown()) << g.what;
        EXPECT_FALSE(g.done(game)) << g.what;
    }
}

TEST(GrownUpLock, TheGrownUpsPageSwitchesItForTheWholeMachine) {
    LockedGame game(MAIN_MENU_SCENE_NAME, false);
    game.OpenGrownUps();
    game.Tap("Canvas/GrownUps/**/LockOn");
    EXPECT_TRUE(LockOn(*game.app));
    EXPECT_EQ(game.app->DeviceSettings().GetInt(GROWN_UP_LOCK_KEY), 1);
    EXPECT_FALSE(game.app->Settings().HasKey(GROWN_UP_LOCK_KEY)) << "not one child's setting";
    game.Tap("Canvas/GrownUps/**/LockOff");
    EXPECT_FALSE(LockOn(*game.app));
}

TEST(GrownUpsPage, LightGraphicsAreChosenForTheWholeMachineAndKeptAcrossARestart) {
    testing_support::TempDir dir("graphics-choice");
    {
        // The inner block destroys the first game before the second opens the same directory, so
        // `again` can know the choice only from what was kept there.
        LockedGame game(MAIN_MENU_SCENE_NAME, false, dir.path.string());
        EXPECT_FALSE(game.app->LightGraphics()) << "Smooth until a grown-up chooses";
        game.OpenGrownUps();
        auto* list = game.Find("Canvas/GrownUps/**/Graphics")->GetComponent<engine::Dropdown>();
        // The list's value is the enum's number, so the order of the entries has to match
        // GraphicsChoice.
        EXPECT_EQ(list->Value(), static_cast<int>(GraphicsChoice::Smooth));
        list->SetValue(static_cast<int>(GraphicsChoice::Light));
        EXPECT_TRUE(game.app->LightGraphics());
        EXPECT_EQ(game.app->FrameRateCap(), engine::Application::LIGHT_FRAMES_PER_SECOND);
        EXPECT_FALSE(game.app->Settings().HasKey(GRAPHICS_KEY)) << "not one child's setting";
        testing_support::RunFrames(*game.app, 1);
    }
    LockedGame again(MAIN_MENU_SCENE_NAME, false, dir.path.string());
    // Checked before the page is opened, which shows that the kept choice is applied at start-up
    // and not by the page.
    EXPECT_TRUE(again.app->LightGraphics());
    again.OpenGrownUps();
    EXPECT_EQ(again.Find("Canvas/GrownUps/**/Graphics")->GetComponent<engine::Dropdown>()->Value(),
              static_cast<int>(GraphicsChoice::Light));
}

// In the middle a press moves the level by one, 3 to 2 or 3 to 4. At the ends it stays: 0 does not
// go below zero and 255 does not wrap round.
TEST(GrownUpsPage, TheLevelStepsByHandWithinItsRange) {
    const struct {
        int stored;
        const char* button;
        int after;
    } cases[] = {{3, "LevelDown", 2}, {3, "LevelUp", 4}, {0, "LevelDown", 0}, {255, "LevelUp", 255}};
    for (const auto& c : cases) {
        LockedGame game(MAIN_MENU_SCENE_NAME, false);
        // Stored before the page opens, so the first text check proves that the page reads the
        // saved level. After the tap the store and the text are compared separately, since either
        // could lag behind the other.
        game.app->Settings().SetInt(Player::SAVE_PROGRESS_KEY, c.stored);
        game.OpenGrownUps();
        EXPECT_EQ(game.Find("Canvas/GrownUps/**/LevelValue")->GetComponent<engine::Text>()->text,
                  std::to_string(c.stored));
        game.Tap(std::string("Canvas/GrownUps/**/") + c.button);
        EXPECT_EQ(game.app->Settings().GetInt(Player::SAVE_PROGRESS_KEY), c.after) << c.stored << " " << c.button;
        EXPECT_EQ(game.Find("Canvas/GrownUps/**/LevelValue")->GetComponent<engine::Text>()->text,
                  std::to_string(c.after));
    }
}

TEST(GrownUpsPage, ForgettingTheZooSaysWhatIsLostAndClearsOnlyThisChildsProgress) {
    LockedGame game(MAIN_MENU_SCENE_NAME, true);
    game.app->Settings().SetInt(Player::SAVE_PROGRESS_KEY, 5);
    game.app->Settings().SetInt(CALM_MODE_KEY, 1);
    // With the lock on there are two gates on the way, one in front of the settings and another in
    // front of the grown-ups page.
    game.Tap("Canvas/MainMenu/SettingsButton");
    game.gate.AnswerRight();
    testing_support::RunFrames(*game.app, 30);
    game.Tap("**/GrownUpsButton");
    game.gate.AnswerRight();
    testing_support::RunFrames(*game.app, 30);
    game.Tap("Canvas/GrownUps/**/ResetProgress");
    engine::SceneObject* question = game.Find("Canvas/GrownUps/**/ResetConfirm/**/Question");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->GetComponent<engine::Text>()->text,
              "Forget this child's zoo? The animals helped and the story seen will be forgotten.");
    game.Tap("Canvas/GrownUps/**/ResetKeep");
    EXPECT_EQ(game.Find("Canvas/GrownUps/**/ResetConfirm"), nullptr);
    EXPECT_EQ(game.app->Settings().GetInt(Player::SAVE_PROGRESS_KEY), 5) << "kept";
    game.Tap("Canvas/GrownUps/**/ResetProgress");
    game.Tap("Canvas/GrownUps/**/ResetForget");
    EXPECT_FALSE(game.app->Settings().HasKey(Player::SAVE_PROGRESS_KEY));
    EXPECT_FALSE(game.app->Settings().HasKey(GameMenu::CINEMATIC_SHOWED_KEY));
    // Calm mode is read through the same Settings() as the progress, so forgetting has to remove
    // particular keys; emptying the whole store would fail here.
    EXPECT_EQ(game.app->Settings().GetInt(CALM_MODE_KEY), 1) << "the machine's settings stay";
    EXPECT_TRUE(LockOn(*game.app)) << "and so does the lock";
    // The page is still open, so its level text must follow the reset by itself, from 5 to 0.
    EXPECT_EQ(game.Find("Canvas/GrownUps/**/LevelValue")->GetComponent<engine::Text>()->text, "0");
}

TEST(GrownUpsPage, ForgettingOneChildsZooLeavesTheOtherChildrensProgress) {
    testing_support::TempDir dir("forget-one-child");
    LockedGame game(MAIN_MENU_SCENE_NAME, false, dir.path.string());
    Family& family = Family::Instance();
    game.app->Settings().SetInt(Player::SAVE_PROGRESS_KEY, 3);
    // The new child gets index 1 and becomes the one playing, so the 4 below is stored for it
    // while the first child's 3 stays untouched. Switching back to index 0 at the end reads that 3
    // again.
    ASSERT_EQ(family.AddChild(), 1);
    game.app->Settings().SetInt(Player::SAVE_PROGRESS_KEY, 4);
    game.OpenGrownUps();
    game.Tap("Canvas/GrownUps/**/ResetProgress");
    game.Tap("Canvas/GrownUps/**/ResetForget");
    EXPECT_FALSE(game.app->Settings().HasKey(Player::SAVE_PROGRESS_KEY)) << "the child playing now starts again";
    family.Switch(0);
    EXPECT_EQ(game.app->Settings().GetInt(Player::SAVE_PROGRESS_KEY), 3) << "the first child keeps its zoo";
}

}  // namespace
