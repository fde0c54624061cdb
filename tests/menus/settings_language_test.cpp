/*
 * Tests that a language picked in the settings popup changes the visible texts at once and
 * survives a restart. The fixture writes small translation catalogs, starts the game on a profile
 * folder and opens the popup; picks are made with real taps on the dropdown. Calling the start
 * helper a second time closes the running game and builds a new one on the same profile, so what
 * the second game shows comes from the stored settings. Each check pairs the texts on screen with
 * the stored language.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "menus/menu_manager.h"
#include "menus/settings_menu.h"
#include "platform/app/object_query.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/locale/language_choice.h"
#include "platform/locale/translations.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "presentation/ui_kit.h"
#include "scenes/settings_popup.h"
#include "services/audio_manager.h"
#include "services/game_manager.h"
#include "support/mo_file.h"
#include "support/pointer_driver.h"
#include "support/test_folders.h"
#include "test_app.h"

using namespace game;
using testing_support::RunFor;
using testing_support::RunFrames;

namespace {

// Serves as the first menu, which the manager shows at start, so that the popup has something to
// open over.
class MainMenuStub : public MenuBase {};

/// The settings popup over a plain first menu, in a game whose catalogs are English and a small
/// German one, keeping its settings in a profile folder so that a second start reads them.
class SettingsLanguageTest : public ::testing::Test {
protected:
    std::filesystem::path catalogs = testing_support::ProcessFolder() / "language_catalogs";
    std::filesystem::path profile = testing_support::ProcessFolder() / "language_profile";
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<testing_support::PointerDriver> pointer;
    MenuManager* manager = nullptr;

    SettingsLanguageTest() {
        std::filesystem::create_directories(catalogs);
        // The entry with the empty key is the catalog's header, which names the charset. The other
        // two are the texts the test looks for.
        testing_support::WriteMoFile(catalogs / "de.mo", {{"", "Content-Type: text/plain; charset=UTF-8\n"},
                                                          {"Settings", "Einstellungen"},
                                                          {"Language", "Sprache"}});
        // A catalog without entries, there to show that the language list leaves it out.
        testing_support::WriteMoFile(catalogs / "pseudo.mo", {});
    }

    /// Starts the game afresh on the same profile, with the popup open.
    void StartAndOpen() {
        // The pointer driver was built on the old app, so it goes before that app does.
        pointer.reset();
        app.reset();  // the last run's settings reach the disk
        testing_support::TestAppOptions options = testing_support::Profile(profile.string());
        // The catalogs have to be set before the app is made, since the popup built later lists
        // its languages from them.
        options.catalogFolder = catalogs.string();
        app = testing_support::MakeTestApp(options);
        pointer = std::make_unique<testing_support::PointerDriver>(*app);
        app->AddService<GameManager>();
        app->AddService<AudioManager>();
        app->Scenes().Register("Startup", [](engine::World&) {});
        app->Start();
        {
            engine::World::Batch batch(app->GetWorld());
            engine::SceneObject& canvas = ui::Canvas(app->GetWorld(), "Canvas");
            engine::SceneObject& main = ui::Fill(canvas, "Main");
            ui::AddGroup(main, 1, true);
            auto& mainMenu = main.AddComponent<MainMenuStub>();
            SettingsMenu& settings = BuildSettingsPopup(canvas);
            manager = &canvas.AddComponent<MenuManager>();
            manager->Menus = {engine::Ref<MenuBase>(&mainMenu), engine::Ref<MenuBase>(&settings)};
        }
        RunFrames(*app, 1);
        // The name is the popup's class name, not that of its object.
        manager->Show("SettingsMenu");
        // The popup must have stopped moving, because the taps aim at positions on the screen.
        RunFor(*app, 0.4);
    }

    // The leading wildcard finds the object at any depth, so callers give only the end of its
    // path.
    engine::SceneObject& Find(const std::string& path) {
        engine::SceneObject* o = engine::FindObjectByPath(*app, "**/" + path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    std::string Shown(const std::string& path) {
        return Find(path).GetComponent<engine::Text>()->InspectText().value_or("");
    }
    engine::Dropdown& List() { return *Find("Language").GetComponent<engine::Dropdown>(); }
    // Options count from 0 in list order, so 0 is English and 1 is Deutsch. The first tap opens
    // the list, and the assertion stops the pick if it did not, as the items are looked up in the
    // open list.
    void Pick(int option) {
        pointer->Tap(pointer->CentreOf(Find("Language")));
        ASSERT_TRUE(List().IsOpen());
        pointer->Tap(pointer->CentreOf(Find("DropdownList/Options/Item" + std::to_string(option))));
    }
};

TEST_F(SettingsLanguageTest, APickedLanguageShowsAtOnceAndIsKeptOverARestart) {
    StartAndOpen();
    EXPECT_EQ(List().options, (std::vector<std::string>{"English", "Deutsch"})) << "each in itself, no test language";
    EXPECT_EQ(Shown("Language/Caption"), "English");
    EXPECT_EQ(Shown("Heading"), "Settings");

    Pick(1);
    EXPECT_EQ(Shown("Heading"), "Einstellungen") << "the open popup speaks the new language at once";
    EXPECT_EQ(Shown("LanguageLabel"), "Sprache");
    EXPECT_EQ(Shown("Language/Caption"), "Deutsch");
    EXPECT_EQ(app->DeviceSettings().GetString(engine::LANGUAGE_KEY), "de");

    // A new app on the same profile, so the language can only come from the setting stored by the
    // pick.
    StartAndOpen();
    EXPECT_EQ(app->GetTranslations().Language(), "de");
    EXPECT_EQ(Shown("Heading"), "Einstellungen");
    EXPECT_EQ(Shown("Language/Caption"), "Deutsch") << "the list shows the language in use";

    // Going back to English must store "en" as a choice of its own and not just drop the earlier
    // one.
    Pick(0);
    EXPECT_EQ(Shown("Heading"), "Settings");
    EXPECT_EQ(app->DeviceSettings().GetString(engine::LANGUAGE_KEY), "en") << "English picked is kept too";
}

}  // namespace
