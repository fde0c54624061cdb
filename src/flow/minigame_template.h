#pragma once
// A minigame template as the sequence knows it: the builder of its objects and the type it carries
// (so a launcher can find it without building it).
#include "flow/minigame_type.h"
#include "platform/core/template.h"

namespace game {

struct MinigameTemplate {
    engine::Template tmpl;
    MinigameType type = MinigameType::None;
};

}  // namespace game
