/*
 * Turns the stored step time into scanning on the focus navigator. The choice is in the
 * application's current settings, not the device store, and is read again each time it is applied.
 */
#include "services/one_switch.h"

#include <algorithm>
#include <iterator>

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/store/settings_store.h"
#include "platform/ui/focus_navigator.h"

namespace game {

namespace {
constexpr float TENTHS = 10;

engine::FocusNavigator* Navigator(engine::Application& app) {
    engine::SceneObject* o = app.GetWorld().FindWithTag(engine::FocusNavigator::TAG);
    return o ? o->GetComponent<engine::FocusNavigator>() : nullptr;
}
}  // namespace

// A stored 15 means 1.5 s a step, while 5 counts as off.
int StoredOneSwitchTenths(const engine::SettingsStore& settings) {
    const int tenths = settings.GetIntInRange(ONE_SWITCH_KEY, 0, 0, 40);
    return tenths >= 10 ? tenths : 0;  // under a second a step is no pace a switch can follow
}

bool OneSwitchOn(engine::Application& app) { return StoredOneSwitchTenths(app.Settings()) > 0; }

void ApplyStoredOneSwitch(engine::Application& app) {
    engine::FocusNavigator* navigator = Navigator(app);
    // Without a navigator in the world nothing is applied, but the stored choice remains for a
    // later call.
    if (!navigator) return;
    const int tenths = StoredOneSwitchTenths(app.Settings());
    navigator->SetScanning(tenths > 0, static_cast<float>(tenths) / TENTHS);
}

void SetOneSwitch(engine::Application& app, int tenths) {
    // A pace that is not offered, such as 25, turns scanning off rather than moving to the nearest
    // choice.
    const bool offered =
        std::find(std::begin(ONE_SWITCH_CHOICES), std::end(ONE_SWITCH_CHOICES), tenths) != std::end(ONE_SWITCH_CHOICES);
    app.Settings().SetInt(ONE_SWITCH_KEY, offered ? tenths : 0);
    ApplyStoredOneSwitch(app);
}

}  // namespace game
