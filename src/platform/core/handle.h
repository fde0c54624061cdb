#pragma once
// Weak handles to engine objects. Every SceneObject and Component owns one slot in a HandleTable;
// a Ref<T> remembers the slot and the generation it saw. Destroying the object bumps the slot's
// generation, so every Ref to it reads as empty from then on, however many copies exist.
#include <cassert>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Object;

struct HandleSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

/// Owns the slots. Slot addresses are stable for the table's lifetime (chunked storage), so a Ref
/// can hold a slot pointer; Refs must not outlive the table (the application's world).
class HandleTable {
public:
    /// Returns a free slot now pointing at `object`.
    HandleSlot* Acquire(Object* object);
    /// Empties the slot and bumps its generation: every Ref to the old object reads as empty.
    void Release(HandleSlot* slot);

private:
    static constexpr size_t CHUNK = 1024;
    std::vector<std::unique_ptr<HandleSlot[]>> chunks;
    std::vector<HandleSlot*> freeSlots;
    size_t used = 0;  // slots taken from the newest chunk
};

/// Base of everything a Ref can point at.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// False once the object has been destroyed (its slot released).
    bool IsAlive() const { return slot != nullptr; }

private:
    HandleSlot* slot = nullptr;
    uint32_t generation = 0;
    friend class World;
    template <class T>
    friend class Ref;
};

/// A weak reference that reads as empty once its target is destroyed. Cheap to copy; never owns.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target && target->Object::slot) {
            slot = target->Object::slot;
            generation = target->Object::generation;
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or nullptr once it has been destroyed. Do not keep the pointer past the frame.
    T* Get() const {
        if (!slot || slot->generation != generation) return nullptr;
        return static_cast<T*>(slot->object);
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* p = Get();
        assert(p && "Ref used after its target was destroyed");
        return p;
    }
    T& operator*() const { return *operator->(); }
    /// Two Refs are equal when they name the same object (both empty counts as equal).
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    void Reset() { slot = nullptr; }

private:
    HandleSlot* slot = nullptr;
    uint32_t generation = 0;
};

}  // namespace engine
