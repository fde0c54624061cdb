#include "flow/base_minigame.h"

#include "platform/app/application.h"
#include "presentation/tween_ex.h"

namespace game {

void BaseMinigame::Init(uint8_t usedDifficulty) {
    BaseBaseMinigame::Init(usedDifficulty);
    currTime = DifficultyBase().timer;
    if (auto* slider = timerTextField.Get()) slider->SetValueWithoutNotify(1);
    isFirstClick = true;
    App().Tweens().DelayedCall(&Owner(), DifficultyBase().delayBeforePlay, [self = engine::Ref<BaseMinigame>(this)] {
        if (auto* m = self.Get()) m->HideHelpMenu();
    });
}

void BaseMinigame::Update() {
    if (isFirstClick && App().Input().PointerPressed()) HideHelpMenu();
    if (!isPlaying) return;

    currTime -= App().GetTime().DeltaTime();
    if (currTime <= 0) {
        isPlaying = false;
        if (DifficultyBase().isWinIfTimerEnds)
            ShowWinAnimation();
        else
            ShowLoseAnimation();
        currTime = 0;
    }
    const float timer = DifficultyBase().timer;
    if (auto* slider = timerTextField.Get()) slider->SetValueWithoutNotify(timer > 0 ? currTime / timer : 0);
}

void BaseMinigame::HideHelpMenu() {
    if (!isFirstClick) return;
    isPlaying = true;
    isFirstClick = false;

    auto* group = helpGroup.Get();
    if (!group) return;
    engine::SceneObject& panel = group->Owner();
    const float fromY = panel.GetTransform().LocalPosition().y;
    App().Tweens().Value(&panel, fromY, HELP_HIDE_Y, HELP_HIDE_TIME, [p = engine::Ref<engine::SceneObject>(panel)](float y) {
        if (auto* o = p.Get()) {
            engine::Vec3 at = o->GetTransform().LocalPosition();
            at.y = y;
            o->GetTransform().SetLocalPosition(at);
        }
    });
    TweenEx::ChangeCanvasGroupAlpha(*group, 0, HELP_HIDE_TIME);
}

}  // namespace game
