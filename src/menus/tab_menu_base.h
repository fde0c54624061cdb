#pragma once
// A popup whose pages lie on top of each other and cross-fade as the player steps left or right
// with two arrow buttons. The left arrow shows exactly when there is a page before the current
// one, the right arrow exactly when there is one after it. Every Show starts again on the first
// page, at once, before the panel slides in; hiding leaves the page as it is until then.
//
// Pages are only faded: they stay active and keep their interactivity, so a page holds pictures
// and words, not controls. A page has one fade at a time: a new step replaces the page's running
// fade, and Show stops them all, so a page always ends where the latest step or Show put it.
//
// Build the popup's object active with its arrows and pages set (see PopupMenuBase).
#include <cstdint>
#include <vector>

#include "menus/popup_menu_base.h"

namespace engine {
class Button;
class UiGroup;
}  // namespace engine

namespace game {

class TabMenuBase : public PopupMenuBase {
public:
    /// Seconds of a page cross-fade.
    float alphaChangeSpeed = 0.2f;
    engine::Ref<engine::Button> ArrowLeft;
    engine::Ref<engine::Button> ArrowRight;
    /// The pages, in order.
    std::vector<engine::Ref<engine::UiGroup>> Tabs;
    /// The visible page.
    uint8_t currTab = 0;

    using PopupMenuBase::Show;
    /// Back to the first page and the arrows to match, at once, then the popup's show (which does
    /// nothing more when the popup is already shown).
    void Show(bool isForce) override;
    /// Cross-fades to the page before; nothing on the first page.
    void TabLeft();
    /// Cross-fades to the page after; nothing on the last page.
    void TabRight();

protected:
    void Awake() override;

private:
    void StepTo(size_t page);
    void SetPageAlpha(size_t page, float alpha);
    void FadePage(size_t page, float alpha);
    void UpdateArrows();

    std::vector<engine::TweenHandle> fades;  // one per page
};

}  // namespace game
