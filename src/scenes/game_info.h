#pragma once
// Zoo Rescue's facts for the engine: its name, the folder id, the version, the --help paragraph,
// the sky shown before the first scene, and its fonts. The one place they are written down.
#include "platform/app/game_info.h"

namespace game {

/// The facts main() hands to the engine at start-up.
engine::GameInfo ZooRescueInfo();

}  // namespace game
