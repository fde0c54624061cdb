#pragma once
// Builds the panda minigame's template: the bamboo enclosure, the three pandas, the two tappable
// stumps ("LeftChoice", "RightChoice"), the hearts, the sparkles and the shared minigame canvas.
#include "flow/base_minigame_difficulty.h"
#include "flow/minigame_template.h"

namespace engine {
class Application;
}

namespace game {

/// The template of the panda of look `gender` (0 or 1), at the centre panda's size.
engine::Template PandaGenderTemplate(int gender);
/// The panda minigame with the records of assets/data/difficulty/panda.json.
MinigameTemplate PandaTemplate(engine::Application& app);
/// The panda minigame with the given records (at least one).
MinigameTemplate PandaTemplate(DifficultyList records);

}  // namespace game
