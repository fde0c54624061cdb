#pragma once
// The event bus: four notifications about scenes and the screen, each carrying at most one
// payload. Handlers are (object, method) pairs; subscribing appends, unsubscribing removes the
// last equal pair, and a raise runs the list as it stood when the raise began, so a handler that
// subscribes or unsubscribes changes the next raise, not the running one. A handler that throws
// ends the raise; the exception travels to the code that raised.
//
// The handler lists are per application (held by GameManager, created with it), not per process
// static storage, so every fresh application - every test - starts with empty lists. Subscribing
// needs no EventManager object, only the GameManager service.
//
//   EventManager::Subscribe(BusEvent::OnSceneLoadEnd, MethodContainer::Of<&LoadingBar::OnSceneLoadEnd>(*this));
#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace game {

class EventData;

enum class BusEvent : unsigned char {
    OnSceneNeedLoad,           ///< a scene is wanted (nothing raises it yet)
    OnSceneLoadStart,          ///< a scene load has started
    OnSceneLoadEnd,            ///< a scene load has ended
    OnScreenResolutionChange,  ///< the screen mode changed; the payload is null
};
inline constexpr size_t BUS_EVENT_COUNT = 4;

/// Owns the handler type of the bus.
class EventController : public engine::Component {
public:
    /// A handler: a method of a target object taking the payload (which may be null). Two handlers
    /// are equal when they name the same target and the same method, however they were built. A
    /// handler whose target is a scene object or component that has been destroyed is stale: it
    /// never runs and equals nothing.
    class MethodContainer {
    public:
        /// The handler calling `Method` on `target`: `MethodContainer::Of<&Type::Method>(object)`.
        template <auto Method, class T>
        static MethodContainer Of(T& target) {
            using Class = typename MemberOf<decltype(Method)>::Class;
            static_assert(std::is_base_of_v<Class, T>, "the method must belong to the target's class");
            MethodContainer h;
            h.target = static_cast<Class*>(&target);
            h.thunk = &Call<Method, Class>;
            if constexpr (std::is_base_of_v<engine::Object, T>) {
                h.guarded = target.IsAlive();
                h.guard = engine::Ref<engine::Object>(&target);
            }
            return h;
        }

        void operator()(const EventData* data) const;
        bool operator==(const MethodContainer& other) const;
        bool IsStale() const { return guarded && !guard.Get(); }

    private:
        template <class M>
        struct MemberOf;
        template <class C>
        struct MemberOf<void (C::*)(const EventData*)> {
            using Class = C;
        };
        template <auto Method, class Class>
        static void Call(void* target, const EventData* data) {
            (static_cast<Class*>(target)->*Method)(data);
        }

        void* target = nullptr;
        void (*thunk)(void*, const EventData*) = nullptr;
        engine::Ref<engine::Object> guard;
        bool guarded = false;
    };
};

using MethodContainer = EventController::MethodContainer;

/// The handler lists of the four events. Each list is replaced as a whole on every change, never
/// edited in place, so a raise can walk the list it read at its start.
class EventHandlerLists {
public:
    using List = std::shared_ptr<const std::vector<MethodContainer>>;

    List Get(BusEvent event) const { return lists[static_cast<size_t>(event)]; }
    void Add(BusEvent event, const MethodContainer& handler);
    void Remove(BusEvent event, const MethodContainer& handler);

private:
    std::array<List, BUS_EVENT_COUNT> lists{};
};

class EventManager {
public:
    /// Appends `handler` to the event's list (the same pair may stand in it more than once).
    static void Subscribe(BusEvent event, const MethodContainer& handler);
    /// Removes the last handler equal to `handler`; nothing changes when there is none.
    static void Unsubscribe(BusEvent event, const MethodContainer& handler);
    /// Handlers subscribed to the event (stale ones included until the list next changes).
    static size_t HandlerCount(BusEvent event);

    /// Runs every handler of OnSceneLoadStart with `ob`.
    void CallOnSceneLoadStart(const EventData* ob) const;
    /// Runs every handler of OnSceneLoadEnd with `ob`.
    void CallOnSceneLoadEnd(const EventData* ob) const;
    /// Runs every handler of OnScreenResolutionChange with `ob` (null in practice).
    void CallOnScreenResolutionChange(const EventData* ob) const;

private:
    static EventHandlerLists& Lists();
    static void Raise(BusEvent event, const EventData* ob);
};

}  // namespace game
