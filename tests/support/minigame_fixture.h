#pragma once
// What minigame tests share: an application with the audio service and the game's sounds, and
// starting a minigame the way the sequence driver does.
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "flow/base_base_minigame.h"
#include "flow/minigame_template.h"
#include "platform/app/application.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "support/pointer_driver.h"
#include "test_app.h"

namespace testing_support {

/// A headless test application with the game manager, the audio service and the synthesised sound set.
std::unique_ptr<engine::Application> MakeMinigameApp(const TestAppOptions& options = {});

/// The catalog's minigame whose template is called `name`, with `records` (at least one).
game::MinigameTemplate CatalogTemplate(const std::string& name, game::DifficultyList records);
/// The same with the records shipped in its data file.
game::MinigameTemplate CatalogTemplate(engine::Application& app, const std::string& name);

/// Instantiates `tmpl` under `driver`, counts its outcomes into `wins` and `losses`, calls
/// Init(level), and runs two frames so its colliders join the physics world.
template <class T>
T& StartMinigame(engine::Application& app, const game::MinigameTemplate& tmpl, engine::SceneObject& driver,
                 uint8_t level, int& wins, int& losses) {
    engine::SceneObject& root = app.GetWorld().Instantiate(tmpl.tmpl, &driver);
    T& game = *root.GetComponent<T>();
    game.onWinEvent.AddListener([&wins] { ++wins; });
    game.onLoseEvent.AddListener([&losses] { ++losses; });
    game.Init(level);
    app.RunFrame();
    app.RunFrame();
    return game;
}

/// What a minigame reports at its end.
enum class Outcome { Win, Loss };

/// Expects the end picture now up to report `outcome` after its whole `delay` (seconds from now):
/// nothing two frames short of it, then one report in `wins` or `losses` (the counts StartMinigame
/// keeps) and the minigame torn down a frame after it is due.
void ExpectOneReportAfter(engine::Application& app, double delay, Outcome outcome, const int& wins, const int& losses,
                          const engine::Ref<game::BaseBaseMinigame>& minigame);

/// A fixture for one catalog minigame of component type T: a minigame application, the driver
/// object, the pointer, the outcome counts, and starting the minigame as the sequence driver does.
template <class T>
class MinigameTest : public ::testing::Test {
protected:
    explicit MinigameTest(std::string templateName) : name(std::move(templateName)) {}

    /// The minigame with `records`, started at `level`.
    T& Start(game::DifficultyList records, uint8_t level = 0) {
        return StartMinigame<T>(*app, CatalogTemplate(name, std::move(records)), driver, level, wins, losses);
    }
    /// Started, and run on past the help card's `delay` (it hides by itself).
    T& Playing(game::DifficultyList records, double delay) {
        T& game = Start(std::move(records));
        RunFor(*app, delay + 0.1);
        EXPECT_TRUE(game.isPlaying);
        return game;
    }

    std::unique_ptr<engine::Application> app = MakeMinigameApp();
    engine::SceneObject& driver = app->GetWorld().CreateObject("Player");
    PointerDriver pointer{*app};
    int wins = 0, losses = 0;

private:
    std::string name;
};

}  // namespace testing_support
