#pragma once
// A menu whose panel slides between a closed and an open anchor instead of fading: in with an
// overshoot (ease-out-back), out with a wind-up (ease-in-back). The anchors are UI elements of the
// scene, so they follow the layout; after a screen-mode change the panel snaps to the anchor of its
// state (RecalcPos, on the bus's OnScreenResolutionChange).
//
// Build a popup's object active: it places its panel and subscribes when created.
// A new slide replaces a running one: its completion (deactivating a hidden popup, or a caller's
// callback) does not run, so a popup shown again mid-way out is never switched off behind the
// player's back.
//
// In calm motion (Application::CalmMotion) nothing springs past its place: the panel stands at its
// open anchor and the popup's UI group fades in, then fades out before the panel goes back.
#include <functional>

#include "menus/menu_base.h"
#include "platform/tween/easing.h"

namespace engine {
class RectTransform;
}

namespace game {

class EventData;

class PopupMenuBase : public MenuBase {
public:
    using Callback = std::function<void()>;

    /// The panel that moves.
    engine::Ref<engine::RectTransform> popupTransform;
    engine::Ease easeIn = engine::Ease::OutBack;
    engine::Ease easeOut = engine::Ease::InBack;
    /// Where the panel's pivot stands when shown and when hidden.
    engine::Ref<engine::RectTransform> openPos;
    engine::Ref<engine::RectTransform> closePos;
    bool isShowed = true;

    void Show(bool isForce) override { Show(isForce, nullptr, nullptr); }
    void Hide(bool isForce) override { Hide(isForce, nullptr, nullptr); }
    /// Nothing at all when already shown. Otherwise activates the popup, runs `before`, and slides in
    /// (after one frame's delay) or jumps with `isForce`; `after` runs when the panel is there.
    void Show(bool isForce, Callback before, Callback after);
    /// Nothing at all when already hidden. Otherwise runs `before` and slides out or jumps; the popup
    /// is deactivated when the panel is there, then `after` runs.
    void Hide(bool isForce, Callback before, Callback after);
    /// Puts the panel at the anchor of its present state; the payload is ignored.
    void RecalcPos(const EventData* ob);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlaceAt(const engine::RectTransform* anchor);
    void SlideTo(const engine::RectTransform* anchor, engine::Ease ease, float delay, Callback done);
    void FadeTo(float alpha, float delay, Callback done);
    void SetAlpha(float alpha);

    engine::TweenHandle slide;
};

}  // namespace game
