/*
 * Reads the calm choice with the system's wish as fallback and hands the result to the
 * application. Only SetCalmMode stores anything, so merely following the system never becomes a
 * stored choice.
 */
#include "services/calm_mode.h"

#include "platform/app/application.h"
#include "platform/app/reduced_motion.h"
#include "platform/store/settings_store.h"

namespace game {

bool StoredCalmMode(const engine::SettingsStore& settings, bool systemDefault) {
    return settings.GetIntInRange(CALM_MODE_KEY, systemDefault ? 1 : 0, 0, 1) != 0;
}

void ApplyStoredCalmMode(engine::Application& app) {
    app.SetCalmMotion(StoredCalmMode(app.Settings(), engine::SystemPrefersReducedMotion()));
}

void SetCalmMode(engine::Application& app, bool on) {
    app.Settings().SetInt(CALM_MODE_KEY, on ? 1 : 0);
    app.SetCalmMotion(on);
}

}  // namespace game
