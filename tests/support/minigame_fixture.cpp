/*
 * Builds the application and templates that minigame tests start from, and checks how a minigame
 * ends. Both template overloads look up their catalog row through one helper, which stops on an
 * unknown name, then combine it with the caller's records or those loaded from the row's file.
 */
#include "support/minigame_fixture.h"

#include <cassert>

#include "minigames/minigame_catalog.h"
#include "services/audio_manager.h"
#include "services/game_manager.h"
#include "test_app.h"

namespace testing_support {

std::unique_ptr<engine::Application> MakeMinigameApp(const TestAppOptions& options) {
    auto app = MakeTestApp(options);
    app->AddService<game::GameManager>();
    app->AddService<game::AudioManager>();
    // Services and sound recipes go in before Start, so they are in place when the application
    // starts.
    app->Clips().AddRecipes(game::GameSounds());
    app->Start();
    return app;
}

namespace {
const game::MinigameCatalogRow& Row(const std::string& name) {
    const game::MinigameCatalogRow* row = game::FindCatalogRow(name);
    assert(row && row->build && "no minigame of that name in the catalog");
    return *row;
}
}  // namespace

game::MinigameTemplate CatalogTemplate(const std::string& name, game::DifficultyList records) {
    return game::MinigameTemplateOf(Row(name), std::move(records));
}

game::MinigameTemplate CatalogTemplate(engine::Application& app, const std::string& name) {
    const game::MinigameCatalogRow& row = Row(name);
    return game::MinigameTemplateOf(row, game::LoadDifficulties(app, row.recordsFile, row.makeRecord));
}

void ExpectOneReportAfter(engine::Application& app, double delay, Outcome outcome, const int& wins, const int& losses,
                          const engine::Ref<game::BaseBaseMinigame>& minigame) {
    // This is the default frame time, so `app` must run at it for the margins below to hold.
    const double frame = TestAppOptions{}.frameTime;
    RunFor(app, delay - 2 * frame);
    EXPECT_EQ(wins + losses, 0) << "the end picture shows for its whole delay";
    // Two frames reach the due time and the third passes it: with 0.02 s frames and a 1 s delay,
    // 0.96 s becomes 1.02 s.
    RunFrames(app, 3);
    EXPECT_EQ(wins, outcome == Outcome::Win ? 1 : 0);
    EXPECT_EQ(losses, outcome == Outcome::Loss ? 1 : 0);
    EXPECT_FALSE(minigame) << "torn down after reporting";
}

}  // namespace testing_support
