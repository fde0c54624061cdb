#pragma once
// Drives play in the game scene: the sequence of every minigame template, single plays from the
// launchers, the stored progress (one level per completed sequence, unlocking one launcher each),
// the main theme, and the Escape and any-key handling of every screen. A minigame's home button
// leaves it as Escape does.
#include <cstdint>
#include <string>
#include <vector>

#include "flow/minigame_template.h"
#include "flow/player_screen_state.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class BaseBaseMinigame;
class GameMenu;
class MinigameLauncher;

class Player : public engine::Component {
public:
    static constexpr const char* SAVE_PROGRESS_KEY = "Difficulty";
    static constexpr uint8_t MAX_DIFFICULTY = 255;  ///< the level stays here; it never wraps to 0
    static constexpr float MAIN_THEME_DELAY = 0.1f;
    static constexpr float MAIN_THEME_VOLUME = 0.7f;
    /// How often the main theme is looked for while it is still being made (the page).
    static constexpr float MAIN_THEME_RETRY = 0.25f;

    PlayerScreenState ScreenState = PlayerScreenState::None;
    std::vector<MinigameTemplate> minigames;
    std::vector<engine::Ref<MinigameLauncher>> minigamesSingle;
    std::string mainTheme;  ///< the music's clip; empty: none
    engine::Ref<GameMenu> gameMenu;
    engine::Ref<engine::Text> debugTextField;

    /// Starts a sequence (the menu's play button).
    void StartLoop();
    /// Plays the first template of that type alone; nothing when none carries it.
    void PlayMinigame(MinigameType type);
    /// Debug buttons.
    void OnClearDifficultyClick() { ResetDifficulty(); }
    void OnAddDifficultyClick() { IncreaseDifficulty(); }

    uint8_t CurrDifficulty() const { return currDifficulty; }
    uint8_t CurrMinigameId() const { return currMinigameId; }
    BaseBaseMinigame* CurrMinigame() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    /// A minigame torn down with the scene no longer keeps the zoo awake.
    void OnDestroy() override;

private:
    /// Plays the main theme on a loop once its clip is made; until then asks again a little later,
    /// so making it never stops a frame.
    void StartMainTheme();
    /// Escape or the home button in a minigame: tears it down without an outcome, back to the menu.
    void LeaveMinigame();
    void StartNewMinigameInSequence();
    void OnMinigameInSequenceEnded();
    void OnEndSequence();
    void StartSingleMinigame(const MinigameTemplate& tmpl);
    void OnEndSingle();
    void IncreaseDifficulty();
    void ResetDifficulty();
    void ShowDebugText();
    /// Instantiates a template under this object and subscribes `onEnd` to both outcomes.
    BaseBaseMinigame* CreateMinigame(const MinigameTemplate& tmpl, void (Player::*onEnd)());

    engine::Ref<BaseBaseMinigame> currMinigame;
    uint8_t currMinigameId = 0;
    uint8_t currDifficulty = 0;
};

}  // namespace game
