#pragma once
// What minigame tests share: an application with the audio service and the game's sounds, and
// starting a minigame the way the sequence driver does.
#include <cstdint>
#include <memory>
#include <string>

#include "flow/base_base_minigame.h"
#include "flow/minigame_template.h"
#include "platform/app/application.h"

namespace testing_support {

/// A headless test application with the game manager, the audio service and the synthesised sound set.
std::unique_ptr<engine::Application> MakeMinigameApp();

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

}  // namespace testing_support
