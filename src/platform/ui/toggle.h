#pragma once
// An on/off switch; in a ToggleGroup, at most one toggle is on (and, unless the group allows
// switching off, clicking the one that is on keeps it on). The `graphic` object shows while on.
#include <vector>

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    Ref<SceneObject> graphic;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    /// Joins a group (nullptr leaves it).
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group.Get(); }

    void OnPointerClick(const PointerEvent& e) override;

protected:
    void Awake() override { UpdateGraphic(); }
    void OnDestroy() override { SetGroup(nullptr); }

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void UpdateGraphic();
    bool isOn = false;
    Ref<ToggleGroup> group;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    /// The toggles that are on (at most one).
    std::vector<Toggle*> ActiveToggles() const;

private:
    friend class Toggle;
    void NotifyOn(Toggle& on, bool notify);
    std::vector<Ref<Toggle>> toggles;
};

}  // namespace engine
