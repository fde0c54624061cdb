#pragma once
// Quits the application; the menu's exit button goes through it.
#include "platform/core/component.h"

namespace game {

class QuitGame : public engine::Component {
public:
    /// Asks the running application to end after this frame (settings are flushed first).
    void Quit();
    static void QuitApp();
};

}  // namespace game
