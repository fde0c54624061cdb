#include "scenes/grown_ups_popup.h"

#include <string>
#include <vector>

#include "menus/grown_ups_menu.h"
#include "platform/app/application.h"
#include "platform/core/world.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/toggle.h"
#include "scenes/grown_ups_family_rows.h"
#include "scenes/popup_rows.h"
#include "services/grown_up_settings.h"

namespace game {

namespace {

constexpr const char* LOCK_ICON = "launchers/lock_overlay";
constexpr const char* GRAPHICS_ICON = "ui/label_resolution";
// In the order of GraphicsChoice.
const std::vector<std::string> GRAPHICS_OPTIONS = {"Smooth", "Light (weak machines)"};
constexpr const char* SWITCH_ON_SPRITE = "ui/toggle_on";
constexpr const char* SWITCH_OFF_SPRITE = "ui/toggle_off";  // a tick and a cross: no words needed

int RowOf(GrownUpsRow row) { return static_cast<int>(row); }

/// Shows `on` on both toggles of a switch without running its handler.
void ShowSwitch(const engine::Ref<engine::Toggle>& on, const engine::Ref<engine::Toggle>& off, bool value) {
    if (on) on->SetIsOnWithoutNotify(value);
    if (off) off->SetIsOnWithoutNotify(!value);
}

/// The lock in front of quitting and the settings: LockOn, LockOff.
void LockRow(engine::SceneObject& panel, GrownUpsMenu& menu) {
    const rows::Switch lock = rows::OnOffSwitch(
        panel, RowOf(GrownUpsRow::Lock), {"Lock", LOCK_ICON, "Lock", SWITCH_ON_SPRITE, SWITCH_OFF_SPRITE, "", ""});
    engine::Application& app = panel.App();
    // A school's kiosk keeps its lock: the switch shows it and cannot change it.
    lock.on->interactable = lock.off->interactable = !app.Options().kiosk;
    lock.on->onValueChanged.AddListener([&app](bool on) { SetLock(app, on); });
    menu.onShown.AddListener([&app, on = engine::Ref<engine::Toggle>(lock.on), off = engine::Ref<engine::Toggle>(lock.off)] {
        ShowSwitch(on, off, LockOn(app));
    });
}

/// Smooth or Light: Graphics.
void GraphicsRow(engine::SceneObject& panel, GrownUpsMenu& menu) {
    engine::Dropdown& list = rows::ListRow(panel, "Graphics", RowOf(GrownUpsRow::Graphics), GRAPHICS_ICON, "Graphics");
    list.options = GRAPHICS_OPTIONS;
    engine::Application& app = panel.App();
    list.onValueChanged.AddListener([&app](int choice) { SetGraphics(app, static_cast<GraphicsChoice>(choice)); });
    menu.onShown.AddListener([&app, shown = engine::Ref<engine::Dropdown>(&list)] {
        if (shown) shown->SetValueWithoutNotify(static_cast<int>(StoredGraphics(app)));
    });
}

}  // namespace

GrownUpsMenu& BuildGrownUpsPopup(engine::SceneObject& canvas) {
    engine::World::Batch batch(canvas.GetWorld());  // the menu is created once its rows are set
    const rows::Frame frame = rows::PopupFrame(canvas, "GrownUps", "Grown-ups");
    auto& menu = frame.root->AddComponent<GrownUpsMenu>();
    LockRow(*frame.panel, menu);
    GraphicsRow(*frame.panel, menu);
    TimeLimitRow(*frame.panel, menu);
    ChildrenRow(*frame.panel, menu);
    rows::FinishPopup(frame, menu);
    return menu;
}

}  // namespace game
