#pragma once
// Quits the application; the menus' exit doors and Escape on the zoo's menu go through it. While
// the grown-up lock is on, a grown-up answers the gate first (grown_up_gate.h).
#include "platform/core/component.h"

namespace engine {
class World;
}

namespace game {

class QuitGame : public engine::Component {
public:
    /// Asks the running application to end after this frame (settings are flushed first).
    void Quit();
    static void QuitApp();
    /// QuitApp at once while the lock is off, behind the grown-up gate in `world` while it is on.
    static void QuitWhenAllowed(engine::World& world);
};

}  // namespace game
