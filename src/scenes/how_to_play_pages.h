#pragma once
// What the how-to-play popup says about each minigame: each catalog row's page, in catalog order.
#include <vector>

#include "minigames/minigame_catalog.h"

namespace game {

/// Every minigame's page, in catalog order.
std::vector<HowToPlayPage> HowToPlayPages();

}  // namespace game
