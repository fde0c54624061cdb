#pragma once
// Calm mode: the game moves less (no springing past a target, a plain fade for popups, half the
// particles, slower story typing) for a child who is upset by motion. Timers and rules stay as
// they are. Until the player chooses in the settings, it follows the system's reduced-motion wish;
// the choice is stored under CALM_MODE_KEY as 0 or 1.
namespace engine {
class Application;
class SettingsStore;
}  // namespace engine

namespace game {

constexpr const char* CALM_MODE_KEY = "CalmMode";

/// The stored choice (a damaged value is read as the store reads any whole number, with a
/// warning), or `systemDefault` when nothing is stored.
bool StoredCalmMode(const engine::SettingsStore& settings, bool systemDefault);
/// Puts the application in the stored calm mode, or the system's when none is stored.
void ApplyStoredCalmMode(engine::Application& app);
/// Stores `on` as the player's choice and applies it at once.
void SetCalmMode(engine::Application& app, bool on);

}  // namespace game
