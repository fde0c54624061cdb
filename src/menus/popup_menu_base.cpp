#include "menus/popup_menu_base.h"

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"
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
    EventManager::Unsubscribe(BusEvent::OnScreenResolutionChange, MethodContainer::Of<&PopupMenuBase::RecalcPos>(*this));
}

void PopupMenuBase::Show(bool isForce, Callback before, Callback after) {
    if (isShowed) return;
    isShowed = true;
    Owner().SetActive(true);
    Run(before);
    if (isForce) {
        slide.Cancel();
        PlaceAt(openPos.Get());
        Run(after);
        return;
    }
    // A frame's delay, so the first frame of the slide draws the panel where it starts.
    SlideTo(openPos.Get(), easeIn, App().GetTime().DeltaTime(), std::move(after));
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
    SlideTo(closePos.Get(), easeOut, 0, [self = engine::Ref<PopupMenuBase>(this), after = std::move(after)] {
        if (self) self->Owner().SetActive(false);
        Run(after);
    });
}

void PopupMenuBase::RecalcPos(const EventData*) { PlaceAt(isShowed ? openPos.Get() : closePos.Get()); }

void PopupMenuBase::PlaceAt(const engine::RectTransform* anchor) {
    engine::RectTransform* panel = popupTransform.Get();
    if (panel && anchor) panel->SetAnchoredPosition(panel->AnchoredPositionFor(anchor->CanvasPivot()));
}

void PopupMenuBase::SlideTo(const engine::RectTransform* anchor, engine::Ease ease, float delay, Callback done) {
    slide.Cancel();
    engine::RectTransform* panel = popupTransform.Get();
    if (!panel || !anchor) {
        Run(done);
        return;
    }
    // The target is fixed when the slide starts; a re-anchoring meanwhile only snaps the panel.
    const engine::Vec2 from = panel->AnchoredPosition();
    const engine::Vec2 to = panel->AnchoredPositionFor(anchor->CanvasPivot());
    slide = App().Tweens()
                .Value(&Owner(), 0, 1, animTime,
                       [rect = engine::Ref<engine::RectTransform>(panel), from, to](float t) {
                           if (engine::RectTransform* r = rect.Get())
                               r->SetAnchoredPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
                       })
                .SetEase(ease)
                .SetDelay(delay);
    if (done) slide.OnComplete(std::move(done));
}

}  // namespace game
