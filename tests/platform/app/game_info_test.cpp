/*
 * Checks which game facts are accepted and where the id ends up. Problem() returns an empty string
 * for usable facts and otherwise a message naming the bad one; an Application built with an id
 * then shows that the id becomes the profile folder's name.
 */
#include "platform/app/game_info.h"

#include <gtest/gtest.h>

#include "platform/app/application.h"
#include "platform/store/settings_store.h"
#include "scenario.h"
#include "support/env_override.h"

using namespace engine;

namespace {

TEST(GameInfo, TheNeutralDefaultsAreUsable) { EXPECT_EQ(GameInfo{}.Problem(), ""); }

TEST(GameInfo, UnusableFactsAreNamed) {
    struct Case {
        GameInfo info;
        const char* named;
    } cases[] = {
        {{.title = ""}, "title"},
        {{.id = ""}, "id"},
        {{.id = "Zoo Rescue"}, "'Zoo Rescue'"},
        {{.id = ".."}, "'..'"},
        {{.id = "games/mine"}, "'games/mine'"},
        {{.version = ""}, "version"},
        {{.fontFamilies = {}}, "font"},
    };
    for (const Case& c : cases) {
        const std::string problem = c.info.Problem();
        // For an unusable id the expected text is the quoted value itself, so the message has to
        // repeat what was handed in.
        EXPECT_NE(problem.find(c.named), std::string::npos) << c.named << ": '" << problem << "'";
    }
}

TEST(GameInfo, TheProfileFolderIsNamedByTheIdHandedIn) {
    testing_support::TempDir dir("game-info-profile");
    // Set before the Application is built, because no profile folder is given in the options and
    // the path is then taken from this variable.
    testing_support::EnvOverride data("XDG_DATA_HOME", dir.path.c_str());
    AppOptions options;
    options.headless = true;
    Application app(options, GameInfo{.id = "some-game"});
    EXPECT_EQ(app.Settings().File(), dir.path / "some-game" / "settings.json");
}

}  // namespace
