#pragma once
// The wobbly owl minigame as the rest of the game sees it: its catalog row, and the card shown
// before play. Every word the player reads of it is in owl_row.cpp.
#include "flow/minigame_screen.h"
#include "minigames/minigame_catalog.h"

namespace game {

/// Its row of the catalog (see minigames/minigame_catalog.h).
MinigameCatalogRow OwlRow();
/// The help card its screen shows before play.
HelpCard OwlHelpCard();

}  // namespace game
