/*
 * A toggle's state changes through Set, or directly by its group when another member comes on. Set
 * stores the state, updates the graphic, lets the group switch the others off and then notifies.
 * Membership is held on both sides, and SetGroup keeps the two in step.
 */
#include "platform/ui/toggle.h"

#include <algorithm>

#include "platform/core/scene_object.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn) return;
    isOn = on;
    UpdateGraphic();
    // The others go off first, so by the time this toggle's listeners run, the group has one
    // toggle on.
    if (on && group) group->NotifyOn(*this, notify);
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::UpdateGraphic() {
    if (SceneObject* g = graphic.Get()) g->SetActive(isOn);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group.Get()) {
        auto& list = old->toggles;
        // References whose toggle is gone are dropped in the same pass.
        list.erase(std::remove_if(list.begin(), list.end(), [this](auto& r) { return r.Get() == this || !r; }),
                   list.end());
    }
    group = Ref<ToggleGroup>(newGroup);
    if (newGroup) {
        newGroup->toggles.emplace_back(this);
        // A toggle that joins while on wins over the current one, and no listener is told.
        if (isOn) newGroup->NotifyOn(*this, false);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (isOn && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn);
}

void ToggleGroup::NotifyOn(Toggle& on, bool notify) {
    for (auto& ref : toggles) {
        Toggle* t = ref.Get();
        if (!t || t == &on || !t->isOn) continue;
        t->isOn = false;
        t->UpdateGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& ref : toggles)
        if (Toggle* t = ref.Get(); t && t->IsOn()) out.push_back(t);
    return out;
}

}  // namespace engine
