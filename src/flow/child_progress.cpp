/*
 * Reads, writes and erases one child's progress in the settings store, holding the level to 0
 * through Player::MAX_DIFFICULTY in both directions.
 */
#include "flow/child_progress.h"

#include <algorithm>

#include "flow/game_menu.h"
#include "flow/player.h"
#include "platform/store/settings_store.h"

namespace game {

int StoredLevel(const engine::SettingsStore& settings) {
    return settings.GetIntInRange(Player::SAVE_PROGRESS_KEY, 0, 0, Player::MAX_DIFFICULTY);
}

void SetStoredLevel(engine::SettingsStore& settings, int level) {
    // std::clamp needs all its arguments of one type, hence the cast; -3 is stored as 0.
    settings.SetInt(Player::SAVE_PROGRESS_KEY, std::clamp(level, 0, static_cast<int>(Player::MAX_DIFFICULTY)));
}

void ForgetProgress(engine::SettingsStore& settings) {
    settings.DeleteKey(Player::SAVE_PROGRESS_KEY);
    settings.DeleteKey(GameMenu::CINEMATIC_SHOWED_KEY);
}

}  // namespace game
