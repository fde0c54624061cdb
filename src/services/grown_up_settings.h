#pragma once
// What a grown-up sets for the whole machine rather than for one child, kept in the device store
// (Application::DeviceSettings): the lock that puts the grown-up gate in front of quitting and
// the settings. Off by default, so settings and quit open at once as they always did.
namespace engine {
class Application;
}

namespace game {

inline constexpr const char* GROWN_UP_LOCK_KEY = "GrownUpLock";

/// The lock is on: stored so by a grown-up.
bool LockOn(engine::Application& app);
/// Stores the lock's state.
void SetLock(engine::Application& app, bool on);

}  // namespace game
