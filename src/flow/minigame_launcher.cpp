/*
 * Keeps a launcher either locked or open: Disable and Enable set the same flag, button, animation,
 * popup text and overlay in opposite ways. Awake ends in Disable, so a launcher starts locked
 * until Enable is called. Pointer presses are answered here only while it is locked, and the
 * unlock celebration is a separate call that leaves the lock state as it is.
 */
#include "flow/minigame_launcher.h"

#include "flow/player.h"
#include "menus/show_text_popup_on_mouse_hover.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_group.h"
#include "presentation/effects.h"
#include "presentation/palette.h"
#include "presentation/sprite_renderer_animator.h"
#include "presentation/ui_sparkles.h"
#include "services/audio_manager.h"

namespace game {

void MinigameLauncher::Awake() {
    // The popup's own text must be saved before Disable overwrites it with LOCKED_TEXT, or Enable
    // would put the locked hint back.
    if (ShowTextPopupOnMouseHover* popup = popupShower.Get()) enabledText = popup->text;
    Disable();
}

void MinigameLauncher::Disable() {
    unlocked = false;
    if (engine::Button* b = btn.Get()) b->interactable = false;
    if (SpriteRendererAnimator* a = srAnim.Get()) a->SetEnabled(false);
    if (ShowTextPopupOnMouseHover* popup = popupShower.Get()) popup->text = LOCKED_TEXT;
    if (engine::SceneObject* l = locked.Get()) l->SetActive(true);
}

void MinigameLauncher::Enable() {
    unlocked = true;
    if (engine::Button* b = btn.Get()) b->interactable = true;
    if (SpriteRendererAnimator* a = srAnim.Get()) a->SetEnabled(true);
    if (ShowTextPopupOnMouseHover* popup = popupShower.Get()) popup->text = enabledText;
    if (engine::SceneObject* l = locked.Get()) l->SetActive(false);
}

// Does not look at `unlocked`; the button's interactable flag, cleared by Disable, is what holds
// clicks back.
void MinigameLauncher::OnClick() {
    if (Player* p = player.Get()) p->PlayMinigame(type);
}

namespace {
constexpr float WIGGLE_DEGREES = 9;
constexpr float WIGGLE_SECONDS = 0.45f;
constexpr float POP_AMOUNT = 0.3f;
constexpr float POP_SECONDS = 0.5f;
constexpr int SPARKLE_COUNT = 10;
constexpr float SPARKLE_RADIUS = 150;
constexpr float SPARKLE_SECONDS = 0.8f;
}  // namespace

void MinigameLauncher::OnPointerDown(const engine::PointerEvent&) {
    // An open launcher's press belongs to its button; a hidden menu takes no presses.
    if (unlocked || !engine::UiGroup::EffectiveInteractable(Owner())) return;
    Wiggle(Owner(), WIGGLE_DEGREES, WIGGLE_SECONDS);
    AudioManager::Instance().PlaySound(padlockSound);
    if (ShowTextPopupOnMouseHover* popup = popupShower.Get()) popup->ShowFor(LOCKED_HINT_SECONDS);
}

void MinigameLauncher::CelebrateUnlock() {
    // The callback runs half a second later, when the launcher may be gone, so it captures a Ref
    // and checks it instead of using `this`.
    App().Tweens().DelayedCall(&Owner(), CELEBRATION_DELAY_SECONDS, [self = engine::Ref<MinigameLauncher>(this)] {
        if (!self) return;
        Pop(self->Owner(), POP_AMOUNT, POP_SECONDS);
        BurstUiSparkles(self->Owner(), palette::SUN, SPARKLE_COUNT, SPARKLE_RADIUS, SPARKLE_SECONDS);
        AudioManager::Instance().PlaySound(self->unlockSound);
    });
}

}  // namespace game
