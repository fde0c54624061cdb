/*
 * Combines the group settings that apply to an element by walking from the object itself up
 * through its parents. Disabled groups are skipped, so an object with no enabled group on that
 * path gets alpha 1 and true for both flags.
 */
#include "platform/ui/ui_group.h"

#include "platform/core/scene_object.h"

namespace engine {

namespace {
template <class F>
bool AllGroups(const SceneObject& object, F&& test) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            const Component& c = o->ComponentAt(i);
            // The kind test comes first because it is what makes the static_cast valid.
            if (c.IsKind(Component::KIND_GROUP) && c.IsEnabled() && !test(static_cast<const UiGroup&>(c))) return false;
        }
    return true;
}
}  // namespace

float UiGroup::EffectiveAlpha(const SceneObject& object) {
    float a = 1;
    // Alphas of 0.5 on a parent and 0.5 on its child give 0.25 for the child.
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (auto* g = o->FindKind<UiGroup>(Component::KIND_GROUP); g && g->IsEnabled()) a *= g->alpha;
    return a;
}

bool UiGroup::EffectiveInteractable(const SceneObject& object) {
    return AllGroups(object, [](const UiGroup& g) { return g.interactable; });
}

bool UiGroup::EffectiveBlocksPointer(const SceneObject& object) {
    return AllGroups(object, [](const UiGroup& g) { return g.blocksPointer; });
}

}  // namespace engine
