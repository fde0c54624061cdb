#pragma once
// The browser's driver. A page cannot block, so the browser calls one step per display refresh
// (emscripten_set_main_loop): the first steps wait for the saved profile, then build the
// application and show its window, the next runs Start's heavy work, and every later one runs a
// frame. The page may also send automation commands (as `--script -` takes them) through
// Module.zrCommand(line), which answers once the command is done.
//
// The page pauses the game like an app: a hidden page pauses it at once (the sound stops with the
// page's audio context), and the page's own cover over the game (its turn-the-device picture)
// pauses it through `Module._zr_set_page_paused(1)` and lets it go with 0; both may be called
// before the game is up. The canvas is drawn at the pixels the page lays it out at
// (browser_canvas.h), and full screen is the browser's.
#include <functional>

#include "platform/app/game_info.h"
#include "platform/app/options.h"

namespace engine {

class Application;

/// Takes over the page's frame loop; returns to the browser at once and never to the caller's
/// caller (the application lives on until the page closes). Elsewhere returns 1 at once.
int RunInBrowser(const AppOptions& options, const GameInfo& game, std::function<void(Application&)> registerGame);

}  // namespace engine
