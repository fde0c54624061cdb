/*
 * Keeps the pause reasons as bits of one byte, so setting a reason twice counts once.
 */
#include "platform/app/pause_state.h"

namespace engine {

bool PauseState::Set(PauseReason reason, bool on) {
    const bool was = IsPaused();
    const auto bit = static_cast<std::uint8_t>(reason);
    // With OutOfSight and Unfocused held the byte is 3; clearing OutOfSight leaves 2, still
    // paused, so Set returns false.
    reasons = static_cast<std::uint8_t>(on ? reasons | bit : reasons & ~bit);
    return was != IsPaused();
}

std::string PauseState::Describe() const {
    std::string text;
    const auto add = [&](PauseReason reason, const char* name) {
        if (!Holds(reason)) return;
        if (!text.empty()) text += ", ";
        text += name;
    };
    add(PauseReason::OutOfSight, "out of sight");
    add(PauseReason::Unfocused, "unfocused");
    add(PauseReason::CoveredByPage, "covered by the page");
    return text;
}

}  // namespace engine
