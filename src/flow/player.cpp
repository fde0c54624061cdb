#include "flow/player.h"

#include "flow/base_base_minigame.h"
#include "flow/game_menu.h"
#include "flow/minigame_launcher.h"
#include "platform/app/application.h"
#include "platform/audio/clip_library.h"
#include "platform/core/bind_ref.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/render/graphics.h"
#include "platform/store/settings_store.h"
#include "platform/ui/text.h"
#include "presentation/random_ex.h"
#include "services/audio_manager.h"
#include "services/play_time_limit.h"

namespace game {

namespace {

/// Escape on this screen goes to another screen of the game (the zoo, the main menu) rather than
/// ending it: a page's back gesture then stays on the page.
bool EscapeStaysInside(PlayerScreenState state) {
    return state == PlayerScreenState::Minigame || state == PlayerScreenState::SubMainMenu ||
           state == PlayerScreenState::Cinematic;
}

}  // namespace

BaseBaseMinigame* Player::CurrMinigame() const { return currMinigame.Get(); }

void Player::Awake() {
    // A damaged level keeps what it says as far as it can: 300 is the top level, not 300 - 256.
    currDifficulty = static_cast<uint8_t>(App().Settings().GetIntInRange(SAVE_PROGRESS_KEY, 0, 0, MAX_DIFFICULTY));
    ShowDebugText();
}

void Player::Start() {
    for (int i = 0; i < currDifficulty; ++i)
        if (i < static_cast<int>(minigamesSingle.size()))
            if (MinigameLauncher* launcher = minigamesSingle[i].Get()) launcher->Enable();
    if (!mainTheme.empty()) App().Tweens().DelayedCall(&Owner(), MAIN_THEME_DELAY, [this] { StartMainTheme(); });
}

void Player::StartMainTheme() {
    const engine::AudioClip* theme = App().Clips().GetIfReady(mainTheme);
    if (!theme) {
        // A clip that will never be (unknown, already logged) is not asked for again.
        if (!App().Clips().IsReady(mainTheme))
            App().Tweens().DelayedCall(&Owner(), MAIN_THEME_RETRY, [this] { StartMainTheme(); });
        return;
    }
    AudioManager::Instance().PlayLoop(theme, MAIN_THEME_VOLUME, 1, AudioManager::AudioChannel::Music);
}

void Player::Update() {
    engine::InputState& input = App().Input();
    GameMenu* menu = gameMenu.Get();
    if (!menu) return;
    if (EscapeStaysInside(ScreenState)) input.OfferBack();
    if (ScreenState == PlayerScreenState::Cinematic && input.AnyKeyPressed()) {
        menu->ShowMainMenu();
        return;  // the key that skipped the animation does nothing else
    }
    if (!input.KeyPressed(engine::Key::Escape)) return;
    switch (ScreenState) {
        case PlayerScreenState::MainMenu: menu->OnExitClick(); break;
        case PlayerScreenState::SubMainMenu: menu->OnCreditsBackClick(); break;
        case PlayerScreenState::Minigame: LeaveMinigame(); break;
        case PlayerScreenState::Cinematic:
        case PlayerScreenState::None: break;
    }
}

void Player::OnDestroy() { PlayTimeLimit::Instance().HoldWhileMinigameRuns(false); }

void Player::LeaveMinigame() {
    if (BaseBaseMinigame* running = currMinigame.Get()) running->Uninit();
    currMinigame.Reset();
    OnEndSingle();
}

void Player::StartLoop() {
    ScreenState = PlayerScreenState::Minigame;
    if (GameMenu* menu = gameMenu.Get()) menu->HideMainMenu();
    StartNewMinigameInSequence();
}

BaseBaseMinigame* Player::CreateMinigame(const MinigameTemplate& tmpl, void (Player::*onEnd)()) {
    engine::SceneObject& instance = GetWorld().Instantiate(tmpl.tmpl, &Owner());
    BaseBaseMinigame* minigame = instance.GetComponentInChildren<BaseBaseMinigame>(true);
    if (!minigame) {
        App().GetLog().Error("Minigame template '" + tmpl.tmpl.name + "' has no minigame component");
        GetWorld().Destroy(instance);
        return nullptr;
    }
    currMinigame = engine::Ref<BaseBaseMinigame>(minigame);
    PlayTimeLimit::Instance().HoldWhileMinigameRuns(true);
    // The screen it replaces stays up until its pictures are in: it appears whole.
    App().GetGraphics().HoldUntilPicturesAreIn();
    engine::Ref<Player> self(this);
    const auto handler = engine::BindRef(self, onEnd);
    minigame->onWinEvent.AddListener(handler);
    minigame->onLoseEvent.AddListener(handler);
    minigame->onHomeEvent.AddListener([self] {
        if (Player* p = self.Get(); p && p->ScreenState == PlayerScreenState::Minigame) p->LeaveMinigame();
    });
    return minigame;
}

void Player::StartNewMinigameInSequence() {
    App().GetLog().Info("Start new minigame. Id: " + std::to_string(currMinigameId));
    // currMinigameId is 0 at the start of a sequence, so this is true only for an empty list;
    // later calls come after the end check in OnMinigameInSequenceEnded.
    if (currMinigameId >= minigames.size()) {
        App().GetLog().Error("The minigame sequence is empty");
        OnEndSingle();
        return;
    }
    if (BaseBaseMinigame* minigame = CreateMinigame(minigames[currMinigameId], &Player::OnMinigameInSequenceEnded))
        minigame->Init(currDifficulty);
    else
        OnEndSingle();  // a broken template: back to the menu rather than an empty screen
}

void Player::OnMinigameInSequenceEnded() {
    // A loss does not shorten the sequence: every entry is played once. Only the day's play
    // time does: the zoo goes to sleep after the minigame that used it up.
    ++currMinigameId;
    if (PlayTimeLimit::Instance().Reached())
        OnEndSingle();
    else if (currMinigameId == minigames.size())
        OnEndSequence();
    else
        StartNewMinigameInSequence();
}

void Player::OnEndSequence() {
    // Must come first: it shows the main menu, and the end animation below has to start after
    // that, not be covered by it.
    OnEndSingle();
    IncreaseDifficulty();
    // The test uses the raised level. With five launchers, the sequence that lifts it from 4 to 5
    // plays the animation; the next one makes it 6 and does not.
    if (minigamesSingle.size() == currDifficulty)
        if (GameMenu* menu = gameMenu.Get()) menu->PlayEndAnimation();
}

void Player::PlayMinigame(MinigameType type) {
    for (const MinigameTemplate& tmpl : minigames) {
        if (tmpl.type != type) continue;
        ScreenState = PlayerScreenState::Minigame;
        if (GameMenu* menu = gameMenu.Get()) menu->HideMainMenu();
        // A single play leaves currMinigameId at 0, so its end does not reshuffle the list.
        StartSingleMinigame(tmpl);
        return;
    }
}

void Player::StartSingleMinigame(const MinigameTemplate& tmpl) {
    App().GetLog().Info("Start new minigame. Single: " + tmpl.tmpl.name);
    if (BaseBaseMinigame* minigame = CreateMinigame(tmpl, &Player::OnEndSingle))
        minigame->Init(currDifficulty);
    else
        OnEndSingle();  // a broken template: back to the menu rather than an empty screen
}

void Player::OnEndSingle() {
    PlayTimeLimit::Instance().HoldWhileMinigameRuns(false);
    if (currMinigameId != 0) {
        RandomEx::Shuffle(minigames);
        currMinigameId = 0;
    }
    if (GameMenu* menu = gameMenu.Get()) menu->ShowMainMenu();
}

void Player::IncreaseDifficulty() {
    // The old level is the index of the launcher to unlock, so this precedes the increment: at
    // level 2 it opens launcher 2, and the stored 3 makes Start enable 0 to 2 next time.
    if (currDifficulty < minigamesSingle.size())
        if (MinigameLauncher* launcher = minigamesSingle[currDifficulty].Get()) {
            launcher->Enable();
            launcher->CelebrateUnlock();
        }
    if (currDifficulty < MAX_DIFFICULTY) ++currDifficulty;
    App().Settings().SetInt(SAVE_PROGRESS_KEY, currDifficulty);
    ShowDebugText();
}

void Player::ResetDifficulty() {
    currDifficulty = 0;
    App().Settings().SetInt(SAVE_PROGRESS_KEY, 0);
    ShowDebugText();
    for (auto& launcher : minigamesSingle)
        if (MinigameLauncher* l = launcher.Get()) l->Disable();
}

void Player::ShowDebugText() {
    if (engine::Text* t = debugTextField.Get()) t->text = "Difficulty: " + std::to_string(currDifficulty);
}

}  // namespace game
