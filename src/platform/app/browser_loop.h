#pragma once
// The browser's driver. A page cannot block, so the browser calls one step per display refresh
// (emscripten_set_main_loop): the first steps wait for the saved profile, then build the
// application and show its window, the next runs Start's heavy work, and every later one runs a
// frame. The page may also send automation commands (as `--script -` takes them) through
// Module.zrCommand(line), which answers once the command is done.
#include <functional>

#include "platform/app/game_info.h"
#include "platform/app/options.h"

namespace engine {

class Application;

/// Takes over the page's frame loop; returns to the browser at once and never to the caller's
/// caller (the application lives on until the page closes). Elsewhere returns 1 at once.
int RunInBrowser(const AppOptions& options, const GameInfo& game, std::function<void(Application&)> registerGame);

}  // namespace engine
