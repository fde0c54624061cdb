#pragma once
// The payload of an event on the bus: an event id under "EventId" plus named values of mixed
// types. A payload lives for the raise it is passed to; handlers must not keep it.
#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <variant>
#include <vector>

#include "platform/scene/scene_manager.h"

namespace game {

/// A typed, non-owning pointer to an object carried in a payload (a scene-load operation). Valid
/// for the raise only.
class EventObject {
public:
    EventObject() = default;
    template <class T>
    explicit EventObject(T* object) : pointer(const_cast<void*>(static_cast<const void*>(object))), type(typeid(T)) {}

    /// The object as a T; nullptr for a null pointer. Asking for another type than the one held
    /// throws std::bad_cast.
    template <class T>
    T* As() const {
        if (type != std::type_index(typeid(T))) throw std::bad_cast();
        return static_cast<T*>(pointer);
    }
    /// The object as a T; nullptr for a null pointer or an object of another type.
    template <class T>
    T* TryAs() const {
        return type == std::type_index(typeid(T)) ? static_cast<T*>(pointer) : nullptr;
    }
    bool operator==(const EventObject&) const = default;

private:
    void* pointer = nullptr;
    std::type_index type = typeid(void);
};

/// One value: null, a 32-bit integer, a bool, a float, a text, or an object. No payload of the
/// game carries a float; a handler that expects another type must still be able to meet one.
using EventValue = std::variant<std::monostate, int, bool, float, std::string, EventObject>;

/// Thrown by the indexer for a key that is not present.
class EventKeyNotFound : public std::out_of_range {
public:
    explicit EventKeyNotFound(const std::string& key)
        : std::out_of_range("EventData has no key \"" + key + "\""), key(key) {}
    std::string key;
};

class EventData {
public:
    /// Holds exactly one entry: "EventId" = `eventId`.
    explicit EventData(std::string eventId);

    /// The named values. Raisers add with Add; handlers test with Data.contains.
    std::map<std::string, EventValue> Data;

    /// The value under `key`; throws EventKeyNotFound when the key is not present.
    const EventValue& operator[](const std::string& key) const;
    /// The value under `key` as a T; throws EventKeyNotFound for a missing key and
    /// std::bad_variant_access when the value holds another type.
    template <class T>
    const T& Get(const std::string& key) const {
        return std::get<T>((*this)[key]);
    }
    /// Adds an entry; throws std::invalid_argument when the key is already present.
    void Add(const std::string& key, EventValue value);
    /// Adds a text entry (a literal must never turn into a bool).
    void Add(const std::string& key, const char* text) { Add(key, EventValue(std::string(text))); }
    /// The event id (the text under "EventId").
    const std::string& EventId() const { return Get<std::string>(EVENT_ID_KEY); }
    /// The keys in the order they were added, "EventId" first (entries written into Data directly
    /// are not listed).
    const std::vector<std::string>& Keys() const { return keys; }

private:
    static constexpr const char* EVENT_ID_KEY = "EventId";
    std::vector<std::string> keys;
};

}  // namespace game
