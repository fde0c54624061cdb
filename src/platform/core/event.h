#pragma once
// A multicast callback list, e.g. a button's onClick. Listeners run in the order they were added;
// adding or removing during Invoke changes the next invocation, not the running one.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener; returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners.emplace_back(nextId, std::move(listener));
        return nextId++;
    }
    void RemoveListener(int id) {
        for (auto it = listeners.begin(); it != listeners.end(); ++it)
            if (it->first == id) {
                listeners.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { listeners.clear(); }

    /// Runs every listener present when the call began.
    void Invoke(Args... args) const {
        const auto snapshot = listeners;
        for (const auto& entry : snapshot) entry.second(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
};

}  // namespace engine
