/*
 * Moves a panel between two anchors, or fades its group when calm motion is on, activating the
 * object before it shows and deactivating it once it is hidden. isShowed flips as soon as Show or
 * Hide is accepted, before any animation, so a repeated call returns at once and runs neither
 * callback. Slides and fades share the one slide handle and cancel what it held, so a Show during
 * a closing slide takes over from where the panel is.
 */
#include "menus/popup_menu_base.h"

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_group.h"
#include "presentation/tween_ex.h"
#include "services/event_manager.h"

namespace game {

namespace {
void Run(const PopupMenuBase::Callback& callback) {
    if (callback) callback();
}
}  // namespace

void PopupMenuBase::Awake() {
    MenuBase::Awake();
    // At creation rather than before the first frame: the manager's Start may hide this popup
    // first, and a hidden popup would only start when shown, snapping its slide to the end.
    RecalcPos(nullptr);
    EventManager::Subscribe(BusEvent::OnScreenResolutionChange, MethodContainer::Of<&PopupMenuBase::RecalcPos>(*this));
}

void PopupMenuBase::OnDestroy() {
    EventManager::Unsubscribe(BusEvent::OnScreenResolutionChange,
                              MethodContainer::Of<&PopupMenuBase::RecalcPos>(*this));
}

void PopupMenuBase::Show(bool isForce, Callback before, Callback after) {
    if (isShowed) return;
    isShowed = true;
    Owner().SetActive(true);
    Run(before);
    // Calm motion only fades the panel in, so it has to stand at the open anchor already.
    if (isForce || App().CalmMotion()) {
        slide.Cancel();
        PlaceAt(openPos.Get());
    }
    if (isForce) {
        SetAlpha(1);
        Run(after);
        return;
    }
    // A frame's delay, so the first frame of the slide draws the panel where it starts.
    const float delay = App().GetTime().DeltaTime();
    if (App().CalmMotion()) {
        SetAlpha(0);
        FadeTo(1, delay, std::move(after));
        return;
    }
    SetAlpha(1);  // a calm fade-out may have left it clear
    SlideTo(openPos.Get(), easeIn, delay, std::move(after));
}

void PopupMenuBase::Hide(bool isForce, Callback before, Callback after) {
    if (!isShowed) return;
    isShowed = false;
    Run(before);
    if (isForce) {
        slide.Cancel();
        PlaceAt(closePos.Get());
        Owner().SetActive(false);
        Run(after);
        return;
    }
    // The animation ends later, when the popup may be gone: the Ref guards the popup's part, while
    // after runs either way.
    auto deactivate = [self = engine::Ref<PopupMenuBase>(this), after = std::move(after)] {
        if (PopupMenuBase* popup = self.Get()) {
            // A calm fade leaves the panel at the open anchor, so it is put back for the next
            // slide to start from the closed one.
            popup->PlaceAt(popup->closePos.Get());
            popup->Owner().SetActive(false);
        }
        Run(after);
    };
    if (App().CalmMotion())
        FadeTo(0, 0, std::move(deactivate));
    else
        SlideTo(closePos.Get(), easeOut, 0, std::move(deactivate));
}

// Goes by isShowed, so in mid-slide it picks the end the panel is heading for.
void PopupMenuBase::RecalcPos(const EventData*) { PlaceAt(isShowed ? openPos.Get() : closePos.Get()); }

void PopupMenuBase::PlaceAt(const engine::RectTransform* anchor) {
    engine::RectTransform* panel = popupTransform.Get();
    if (panel && anchor) panel->SetAnchoredPosition(panel->AnchoredPositionFor(anchor->CanvasPivot()));
}

void PopupMenuBase::SlideTo(const engine::RectTransform* anchor, engine::Ease ease, float delay, Callback done) {
    slide.Cancel();
    engine::RectTransform* panel = popupTransform.Get();
    // With nothing to move, done still runs, or a popup being hidden would never be deactivated.
    if (!panel || !anchor) {
        Run(done);
        return;
    }
    // The target is fixed when the slide starts; a re-anchoring meanwhile only snaps the panel.
    const engine::Vec2 from = panel->AnchoredPosition();
    const engine::Vec2 to = panel->AnchoredPositionFor(anchor->CanvasPivot());
    // Blends from start to target by t: from x = -800 to 0, t = 0.25 gives -600.
    slide = App()
                .Tweens()
                .Value(&Owner(), 0, 1, animTime,
                       [rect = engine::Ref<engine::RectTransform>(panel), from, to](float t) {
                           if (engine::RectTransform* r = rect.Get())
                               r->SetAnchoredPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
                       })
                .SetEase(ease)
                .SetDelay(delay);
    if (done) slide.OnComplete(std::move(done));
}

void PopupMenuBase::FadeTo(float alpha, float delay, Callback done) {
    slide.Cancel();
    engine::UiGroup* group = canvasGroup.Get();
    // Without a group there is no fade to wait for, so done runs at once.
    if (!group) {
        Run(done);
        return;
    }
    slide = TweenEx::ChangeCanvasGroupAlpha(*group, alpha, animTime).SetDelay(delay);
    if (done) slide.OnComplete(std::move(done));
}

void PopupMenuBase::SetAlpha(float alpha) {
    if (engine::UiGroup* group = canvasGroup.Get()) group->alpha = alpha;
}

}  // namespace game
