/*
 * Reuses the most recently freed slot first, and otherwise takes one from chunks that never move.
 */
#include "platform/core/handle.h"

namespace engine {

HandleSlot* HandleTable::Acquire(Object* object) {
    HandleSlot* slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        if (chunks.empty() || used == CHUNK) {
            chunks.push_back(std::make_unique<HandleSlot[]>(CHUNK));
            used = 0;
        }
        slot = &chunks.back()[used++];
    }
    slot->object = object;
    return slot;
}

void HandleTable::Release(HandleSlot* slot) {
    slot->object = nullptr;
    // A Ref that saw generation 1 now meets 2, even after the slot is reused.
    ++slot->generation;
    freeSlots.push_back(slot);
}

}  // namespace engine
