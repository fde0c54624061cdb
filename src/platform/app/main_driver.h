#pragma once
// The process entry: parses the command line, builds the application, lets the game register its
// services and scenes, and runs it (with an automation script when one is given).
#include <functional>

namespace engine {

class Application;

/// Returns the process exit status: 0 normal end, 1 start-up failure, 2 bad option or script error.
int RunMain(int argc, char** argv, const std::function<void(Application&)>& registerGame);

}  // namespace engine
