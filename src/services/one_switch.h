#pragma once
// One-switch play: the focus steps through what can be pressed by itself, at a pace a grown-up
// picks (1 to 4 s a step), and one key or pad button (Enter, Space or A) presses what it has
// reached. The choice is stored under ONE_SWITCH_KEY as tenths of a second a step, 0 for off; a
// damaged value is read as the store reads any whole number, with a warning: one beyond 4 s is
// 4 s, and one under a second is off.
namespace engine {
class Application;
class SettingsStore;
}  // namespace engine

namespace game {

constexpr const char* ONE_SWITCH_KEY = "OneSwitchStep";
/// The paces offered, in tenths of a second a step (0: off), in the order the list shows them.
constexpr int ONE_SWITCH_CHOICES[] = {0, 10, 15, 20, 30, 40};

/// The stored pace in tenths of a second, 0 when off or out of range.
int StoredOneSwitchTenths(const engine::SettingsStore& settings);
/// Whether one-switch play is on now.
bool OneSwitchOn(engine::Application& app);
/// Sets the focus navigator scanning at the stored pace, or not scanning.
void ApplyStoredOneSwitch(engine::Application& app);
/// Stores `tenths` (0: off) as the choice and applies it at once.
void SetOneSwitch(engine::Application& app, int tenths);

}  // namespace game
