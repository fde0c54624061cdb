/*
 * Reads and writes the machine-wide lock and graphics choice in the device store.
 */
#include "services/grown_up_settings.h"

#include "platform/app/application.h"
#include "platform/store/settings_store.h"

namespace game {

bool LockOn(engine::Application& app) {
    // A kiosk stays locked whatever SetLock has stored.
    return app.Options().kiosk || app.DeviceSettings().GetIntInRange(GROWN_UP_LOCK_KEY, 0, 0, 1) != 0;
}

void SetLock(engine::Application& app, bool on) { app.DeviceSettings().SetInt(GROWN_UP_LOCK_KEY, on ? 1 : 0); }

GraphicsChoice StoredGraphics(engine::Application& app) {
    // The range 0 to 1 matches the two enumerators, so the cast yields a named choice.
    return static_cast<GraphicsChoice>(app.DeviceSettings().GetIntInRange(GRAPHICS_KEY, 0, 0, 1));
}

void ApplyStoredGraphics(engine::Application& app) {
    app.SetLightGraphics(StoredGraphics(app) == GraphicsChoice::Light);
}

void SetGraphics(engine::Application& app, GraphicsChoice choice) {
    app.DeviceSettings().SetInt(GRAPHICS_KEY, static_cast<int>(choice));
    // Reads the choice back from the store, so it must be stored first.
    ApplyStoredGraphics(app);
}

}  // namespace game
