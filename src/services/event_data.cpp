/*
 * Fills the value map and the ordered key list together, starting both with the event id.
 */
#include "services/event_data.h"

namespace game {

EventData::EventData(std::string eventId) : keys{EVENT_ID_KEY} { Data[EVENT_ID_KEY] = std::move(eventId); }

const EventValue& EventData::operator[](const std::string& key) const {
    const auto it = Data.find(key);
    if (it == Data.end()) throw EventKeyNotFound(key);
    return it->second;
}

void EventData::Add(const std::string& key, EventValue value) {
    // An existing entry is left alone by emplace, and the throw keeps a duplicate out of the key
    // list.
    if (!Data.emplace(key, std::move(value)).second)
        throw std::invalid_argument("EventData already has the key \"" + key + "\"");
    keys.push_back(key);
}

}  // namespace game
