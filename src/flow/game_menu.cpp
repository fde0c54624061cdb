/*
 * Drives the menu by switching UI groups, playing animator states and telling the player which
 * screen is up. Awake blanks the main menu and the credits, then Start reads a stored flag: if it
 * is set the main menu comes up directly, otherwise the logo is held for the length of its
 * animation and OnLogoFinished takes over. Both routes go through ShowSoundIcon and ShowMainMenu,
 * and only the logo route continues into the intro. References are checked before they are used.
 */
#include "flow/game_menu.h"

#include "flow/player.h"
#include "flow/quit_game.h"
#include "platform/anim/animator.h"
#include "platform/app/application.h"
#include "platform/core/bind_ref.h"
#include "platform/store/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"
#include "presentation/image_animator.h"
#include "presentation/tween_ex.h"
#include "services/audio_manager.h"

namespace game {

namespace {
// Play takes these as strings, so they must match the state names of the animator behind `anim`.
constexpr const char* MAIN_MENU_IDLE = "MainMenuIdle";
constexpr const char* INTRO_ANIMATION = "IntroAnimation";
constexpr const char* END_GAME_ANIMATION = "EndGameAnimation";

void Hide(engine::UiGroup& group) {
    group.blocksPointer = false;
    group.interactable = false;
    group.alpha = 0;
}
}  // namespace

void GameMenu::TurnOn(engine::UiGroup& group, float seconds) {
    group.blocksPointer = true;
    group.interactable = true;
    TweenEx::ChangeCanvasGroupAlpha(group, 1, seconds);
}

void GameMenu::TurnOff(engine::UiGroup& group, float seconds) {
    group.blocksPointer = false;
    group.interactable = false;
    TweenEx::ChangeCanvasGroupAlpha(group, 0, seconds);
}

// The int is cast back without a range check, so callers pass a value that came from
// PlayerScreenState.
void GameMenu::SetScreenState(int state) {
    if (Player* p = player.Get()) p->ScreenState = static_cast<PlayerScreenState>(state);
}

void GameMenu::Awake() {
    // The logo is left alone here, because Start decides whether it fades out or is shown.
    if (engine::UiGroup* g = cg.Get()) Hide(*g);
    if (engine::UiGroup* g = creditscg.Get()) Hide(*g);
}

void GameMenu::Start() {
    engine::SettingsStore& settings = App().Settings();
    // A missing key reads as 0, so a first run takes the logo route below.
    if (settings.GetInt(CINEMATIC_SHOWED_KEY, 0) == 1) {
        // This fade-out and the menu's fade-in start together and both last FADE_SECONDS, 0.2 s,
        // so the two cross-fade.
        if (engine::UiGroup* g = logo.Get()) TurnOff(*g);
        ShowSoundIcon();
        ShowMainMenu();
        return;
    }
    if (engine::UiGroup* g = logo.Get()) {
        g->blocksPointer = true;
        g->interactable = true;
        g->alpha = 1;
    }
    // Without a logo animation the delay is 0, and the menu follows with no hold on the logo.
    const float duration = logoAnim ? logoAnim->GetDuration() : 0;
    engine::Ref<GameMenu> self(this);
    App().Tweens().DelayedCall(nullptr, duration, engine::BindRef(self, &GameMenu::OnLogoFinished));
    // Stored at once: quitting during the logo skips the intro next time.
    settings.SetInt(CINEMATIC_SHOWED_KEY, 1);
}

void GameMenu::OnLogoFinished() {
    if (engine::UiGroup* g = logo.Get()) TurnOff(*g);
    ShowSoundIcon();
    ShowMainMenu();
    // Must come after ShowMainMenu, which plays the idle state and sets MainMenu; these two calls
    // replace both, while the menu group's fade-in carries on.
    if (engine::Animator* a = anim.Get()) a->Play(INTRO_ANIMATION);
    SetScreenState(static_cast<int>(PlayerScreenState::Cinematic));
}

void GameMenu::ShowSoundIcon() {
    if (engine::Image* icon = SoundImage.Get())
        icon->sprite = SoundImageState[AudioManager::Instance().IsEnabled() ? 1 : 0];
}

void GameMenu::ShowMainMenu() {
    if (engine::Animator* a = anim.Get()) a->Play(MAIN_MENU_IDLE);
    SetScreenState(static_cast<int>(PlayerScreenState::MainMenu));
    if (engine::UiGroup* g = cg.Get()) TurnOn(*g);
}

void GameMenu::ReturnToIdle() {
    if (engine::Animator* a = anim.Get()) a->Play(MAIN_MENU_IDLE);
}

void GameMenu::HideMainMenu() {
    engine::UiGroup* g = cg.Get();
    if (!g) return;
    // Cut, not faded: a minigame starts under it, and two screens never show at once.
    App().Tweens().CancelAll(g->Owner());  // a fade-in still under way
    g->blocksPointer = false;
    g->interactable = false;
    // Written after the cancel, since a fade still running would raise the alpha again.
    g->alpha = 0;
}

void GameMenu::PlayEndAnimation() {
    if (engine::Animator* a = anim.Get()) a->Play(END_GAME_ANIMATION);
    SetScreenState(static_cast<int>(PlayerScreenState::Cinematic));
}

void GameMenu::OnPlayClick() {
    if (Player* p = player.Get()) p->StartLoop();
}

void GameMenu::ShowCredits(float seconds) {
    SetScreenState(static_cast<int>(PlayerScreenState::SubMainMenu));
    if (engine::UiGroup* g = creditscg.Get()) TurnOn(*g, seconds);
}

void GameMenu::OnCreditsClick() { ShowCredits(FADE_SECONDS); }
void GameMenu::ShowCreditsLong() { ShowCredits(LONG_FADE_SECONDS); }

void GameMenu::OnCreditsBackClick() {
    engine::UiGroup* g = creditscg.Get();
    if (!g || g->alpha == 0) return;  // not shown: neither closes anything nor quits
    SetScreenState(static_cast<int>(PlayerScreenState::MainMenu));
    TurnOff(*g);
}

void GameMenu::OnExitClick() { QuitGame::QuitWhenAllowed(GetWorld()); }

void GameMenu::OnSoundClick() {
    AudioManager& audio = AudioManager::Instance();
    audio.SetEnabled(!audio.IsEnabled());
    // Comes after SetEnabled because the icon is chosen from the manager's current state.
    ShowSoundIcon();
}

}  // namespace game
