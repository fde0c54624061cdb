#pragma once
// The bird song minigame as the rest of the game sees it: its catalog row, and the card shown
// before play. Every word the player reads of it is in bird_row.cpp.
#include "flow/minigame_screen.h"
#include "minigames/minigame_catalog.h"

namespace game {

/// Its row of the catalog (see minigames/minigame_catalog.h).
MinigameCatalogRow BirdRow();
/// The help card its screen shows before play.
HelpCard BirdHelpCard();

}  // namespace game
