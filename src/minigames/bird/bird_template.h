#pragma once
// The bird song minigame's template: the tree, the bird on its branch, the row of note buttons
// ("Note0" ... "Note4" in note-id order) and the canvas with the phase banner, the help card
// ("Help"), the hidden "DebugText" and the end pictures.
#include "flow/base_minigame_difficulty.h"
#include "flow/minigame_template.h"

namespace engine {
class Application;
}

namespace game {

/// The template with the records of assets/data/difficulty/bird.json.
MinigameTemplate BirdTemplate(engine::Application& app);
/// The template with the given records (at least one).
MinigameTemplate BirdTemplate(engine::Application& app, DifficultyList records);

}  // namespace game
