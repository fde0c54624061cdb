/*
 * Reaches the world, transform and application through the owning object, so owner must be set
 * before those calls, and passes changes of the enabled switch on to the world.
 */
#include "platform/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace engine {

Transform& Component::GetTransform() const { return owner->GetTransform(); }
World& Component::GetWorld() const { return owner->GetWorld(); }
Application& Component::App() const { return owner->App(); }

void Component::SetEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    // Before Awake, or under an inactive object, only the flag changes and the world is not
    // called.
    if (!awoken || !owner->ActiveInHierarchy()) return;
    if (on)
        owner->GetWorld().EnableComponent(*this);
    else
        owner->GetWorld().DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return App().Routines().Start(*this, std::move(routine)); }

bool Component::IsActiveAndEnabled() const {
    if (!enabled || destroyMarked) return false;
    // Climbs from the owner to the root; one inactive or destroy-marked ancestor is enough for
    // false.
    for (const SceneObject* o = owner; o; o = o->Parent())
        if (!o->ActiveSelf() || o->IsDestroyMarked()) return false;
    return true;
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // "engine::Transform" has its last "::" at 6, so the name starts at 8: "Transform".
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
