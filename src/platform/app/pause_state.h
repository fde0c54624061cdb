#pragma once
// Whether the game is held still, and why. It pauses like an app: while its window is out of sight
// (minimised, a hidden page), while a desktop window has lost the focus, and while the page covers
// it (its turn-the-device picture). Each reason is set and cleared on its own, and the game runs
// again once none holds: a window restored while still unfocused stays paused.
#include <cstdint>
#include <string>

namespace engine {

enum class PauseReason : std::uint8_t { OutOfSight = 1, Unfocused = 2, CoveredByPage = 4 };

class PauseState {
public:
    /// Sets or clears one reason; true when that changed whether the game is paused.
    bool Set(PauseReason reason, bool on);
    bool IsPaused() const { return reasons != 0; }
    bool Holds(PauseReason reason) const { return (reasons & static_cast<std::uint8_t>(reason)) != 0; }
    /// The reasons that hold, for the log: "out of sight, unfocused"; empty when running.
    std::string Describe() const;

private:
    std::uint8_t reasons = 0;
};

}  // namespace engine
