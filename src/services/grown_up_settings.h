#pragma once
// What a grown-up sets for the whole machine rather than for one child, kept in the device store
// (Application::DeviceSettings): the lock that puts the grown-up gate in front of quitting and
// the settings (off by default, so settings and quit open at once as they always did; always on
// on a kiosk), and the
// graphics: Smooth, the whole game, or Light for weak or battery-run machines
// (Application::LightGraphics). A damaged value is read as the store reads any whole number.
namespace engine {
class Application;
}

namespace game {

inline constexpr const char* GROWN_UP_LOCK_KEY = "GrownUpLock";
inline constexpr const char* GRAPHICS_KEY = "Graphics";

/// Stored as these numbers.
enum class GraphicsChoice : int { Smooth = 0, Light = 1 };

/// The lock is on: stored so by a grown-up, or the machine is a kiosk (AppOptions::kiosk).
bool LockOn(engine::Application& app);
/// Stores the lock's state.
void SetLock(engine::Application& app, bool on);

/// The stored graphics, Smooth when none is stored.
GraphicsChoice StoredGraphics(engine::Application& app);
/// Puts the application in the stored graphics.
void ApplyStoredGraphics(engine::Application& app);
/// Stores `choice` and applies it at once.
void SetGraphics(engine::Application& app, GraphicsChoice choice);

}  // namespace game
