#pragma once
// The process entry: parses the command line, builds the application with the game's facts, lets
// the game register its services and scenes, and runs it (with an automation script when one is
// given).
#include <functional>

#include "platform/app/game_info.h"

namespace engine {

class Application;

/// Returns the process exit status: 0 normal end, 1 start-up failure (unusable game facts
/// included), 2 bad option or script error.
int RunMain(int argc, char** argv, const GameInfo& game, const std::function<void(Application&)>& registerGame);

}  // namespace engine
