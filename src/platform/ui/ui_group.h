#pragma once
// A UI group: alpha, interactable and pointer blocking for an element and everything under it.
// Nested groups multiply their alphas; a group that is not interactable (or does not block)
// switches that off for everything below it.
#include "platform/core/component.h"

namespace engine {

class SceneObject;

class UiGroup : public Component {
public:
    UiGroup() : Component(KIND_GROUP) {}
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;

    /// Product of the alphas of every group from `object` up.
    static float EffectiveAlpha(const SceneObject& object);
    /// False when any group from `object` up is not interactable.
    static bool EffectiveInteractable(const SceneObject& object);
    /// False when any group from `object` up does not block the pointer.
    static bool EffectiveBlocksPointer(const SceneObject& object);
};

}  // namespace engine
