#include "platform/ui/ui_group.h"

#include "platform/core/scene_object.h"

namespace engine {

namespace {
template <class F>
bool AllGroups(const SceneObject& object, F&& test) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (size_t i = 0; i < o->ComponentCount(); ++i)
            if (auto* g = dynamic_cast<const UiGroup*>(&o->ComponentAt(i)); g && g->IsEnabled() && !test(*g))
                return false;
    return true;
}
}  // namespace

float UiGroup::EffectiveAlpha(const SceneObject& object) {
    float a = 1;
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (auto* g = o->GetComponent<UiGroup>(); g && g->IsEnabled()) a *= g->alpha;
    return a;
}

bool UiGroup::EffectiveInteractable(const SceneObject& object) {
    return AllGroups(object, [](const UiGroup& g) { return g.interactable; });
}

bool UiGroup::EffectiveBlocksPointer(const SceneObject& object) {
    return AllGroups(object, [](const UiGroup& g) { return g.blocksPointer; });
}

}  // namespace engine
