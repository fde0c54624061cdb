/*
 * Keeps one KeysTaken component on the minigame's root in step with the one-switch setting, and
 * reads the switch itself as Return or Space.
 */
#include "flow/one_switch_play.h"

#include "platform/core/scene_object.h"
#include "platform/input/input_state.h"
#include "platform/ui/focusable.h"
#include "services/one_switch.h"

namespace game {

bool TakeTheSwitch(engine::SceneObject& root) {
    const bool on = OneSwitchOn(root.App());
    auto* taken = root.GetComponent<engine::KeysTaken>();
    if (!taken && on) {
        taken = &root.AddComponent<engine::KeysTaken>();
        taken->arrows = false;
    }
    // A component already there is reused, so a call with the setting off clears its press.
    if (taken) taken->press = on;
    return on;
}

bool SwitchPressed(const engine::InputState& input) {
    return input.KeyPressed(engine::Key::Return) || input.KeyPressed(engine::Key::Space);
}

}  // namespace game
