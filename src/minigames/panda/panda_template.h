#pragma once
// Builds the panda minigame's template: the bamboo enclosure, the three pandas, the two tappable
// stumps ("LeftChoice", "RightChoice"), the hearts, the sparkles and the shared minigame canvas.
#include "flow/base_base_minigame.h"
#include "platform/core/template.h"

namespace engine {
class SceneObject;
}

namespace game {

/// The template of the panda of look `gender` (0 or 1), at the centre panda's size.
engine::Template PandaGenderTemplate(int gender);
/// Assembles the panda minigame under `root` (its catalog row hands it its type and records).
BaseBaseMinigame& BuildPandaMinigame(engine::SceneObject& root);

}  // namespace game
