#pragma once
// What a child has done, as kept in the current child's settings (Application::Settings): the
// level reached (Player::SAVE_PROGRESS_KEY, which also opens that many launchers) and whether the
// story has been seen (GameMenu::CINEMATIC_SHOWED_KEY). The grown-ups page reads and changes it
// here while the zoo is not loaded; the zoo reads it when it loads.
#include <cstdint>

namespace engine {
class SettingsStore;
}

namespace game {

/// The stored level, read as the zoo reads it (0 to Player::MAX_DIFFICULTY).
int StoredLevel(const engine::SettingsStore& settings);
/// Stores `level`, kept within 0 to Player::MAX_DIFFICULTY.
void SetStoredLevel(engine::SettingsStore& settings, int level);
/// Forgets the level and the story seen: the zoo starts again as on the first day.
void ForgetProgress(engine::SettingsStore& settings);

}  // namespace game
