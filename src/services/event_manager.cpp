/*
 * Stores handlers in shared lists that are not edited once published, and runs them. Add and
 * Remove build a fresh vector without stale handlers and swap it in, while Raise walks the list it
 * fetched at its start. EventManager holds no state itself: the lists live in GameManager, reached
 * through Lists.
 */
#include "services/event_manager.h"

#include "platform/app/application.h"
#include "services/game_manager.h"

namespace game {

// A stale handler is skipped silently, so the pointer to its destroyed target is not used.
void MethodContainer::operator()(const EventData* data) const {
    if (!IsStale()) thunk(target, data);
}

// A stale handler equals nothing, itself included, so a new object at a reused address cannot
// match an old entry.
bool MethodContainer::operator==(const MethodContainer& other) const {
    return target == other.target && thunk == other.thunk && !IsStale() && !other.IsStale();
}

void EventHandlerLists::Add(BusEvent event, const MethodContainer& handler) {
    List& list = lists[static_cast<size_t>(event)];
    auto next = std::make_shared<std::vector<MethodContainer>>();
    if (list)
        for (const MethodContainer& h : *list)
            if (!h.IsStale()) next->push_back(h);
    next->push_back(handler);
    list = std::move(next);
}

void EventHandlerLists::Remove(BusEvent event, const MethodContainer& handler) {
    List& list = lists[static_cast<size_t>(event)];
    if (!list) return;
    auto next = std::make_shared<std::vector<MethodContainer>>();
    for (const MethodContainer& h : *list)
        if (!h.IsStale()) next->push_back(h);
    for (auto it = next->rbegin(); it != next->rend(); ++it)
        if (*it == handler) {
            // A reverse iterator's base is one past its element, hence the std::next. Removing A
            // from [A, B, A] leaves [A, B].
            next->erase(std::next(it).base());
            break;
        }
    list = std::move(next);
}

EventHandlerLists& EventManager::Lists() { return GameManager::Instance().Handlers(); }

void EventManager::Subscribe(BusEvent event, const MethodContainer& handler) { Lists().Add(event, handler); }
void EventManager::Unsubscribe(BusEvent event, const MethodContainer& handler) { Lists().Remove(event, handler); }

size_t EventManager::HandlerCount(BusEvent event) {
    const auto list = Lists().Get(event);
    return list ? list->size() : 0;
}

void EventManager::Raise(BusEvent event, const EventData* ob) {
    // This copy of the shared pointer keeps the vector alive if a handler subscribes and replaces
    // the stored list.
    const EventHandlerLists::List snapshot = Lists().Get(event);
    if (!snapshot) return;
    for (const MethodContainer& handler : *snapshot) handler(ob);
}

void EventManager::CallOnSceneLoadStart(const EventData* ob) const { Raise(BusEvent::OnSceneLoadStart, ob); }
void EventManager::CallOnSceneLoadEnd(const EventData* ob) const { Raise(BusEvent::OnSceneLoadEnd, ob); }
void EventManager::CallOnScreenResolutionChange(const EventData* ob) const {
    Raise(BusEvent::OnScreenResolutionChange, ob);
}

}  // namespace game
