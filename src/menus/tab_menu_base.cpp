/*
 * Steps a popup through stacked pages by changing their alpha. TabLeft and TabRight check the
 * bounds and give StepTo a valid page; it fades the old page out and the new one in, then updates
 * the arrows. Awake and Show set the alphas directly instead.
 */
#include "menus/tab_menu_base.h"

#include <string>

#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_group.h"
#include "presentation/tween_ex.h"

namespace game {

void TabMenuBase::Awake() {
    PopupMenuBase::Awake();
    if (!Tabs.empty() && currTab >= Tabs.size()) {
        App().GetLog().Warning(TypeName() + ": page " + std::to_string(currTab) + " is past its " +
                               std::to_string(Tabs.size()) + " pages; it starts on the first");
        currTab = 0;
    }
    for (size_t page = 0; page < Tabs.size(); ++page) SetPageAlpha(page, page == currTab ? 1 : 0);
    UpdateArrows();
}

void TabMenuBase::Show(bool isForce) {
    // A fade still running from the last visit would pull its page back over the first one.
    for (engine::TweenHandle& fade : fades) fade.Cancel();
    if (!Tabs.empty()) {
        currTab = 0;
        for (size_t page = 0; page < Tabs.size(); ++page) SetPageAlpha(page, page == 0 ? 1 : 0);
    }
    UpdateArrows();
    PopupMenuBase::Show(isForce, nullptr, nullptr);
}

void TabMenuBase::TabLeft() {
    if (Tabs.empty() || currTab == 0) return;
    StepTo(currTab - 1u);
}

void TabMenuBase::TabRight() {
    // The sum is wider than uint8_t, so 255 + 1 does not wrap to 0. With no pages, 1 >= 0 returns
    // as well.
    if (currTab + 1u >= Tabs.size()) return;
    StepTo(currTab + 1u);
}

void TabMenuBase::StepTo(size_t page) {
    FadePage(currTab, 0);
    currTab = static_cast<uint8_t>(page);
    FadePage(currTab, 1);
    UpdateArrows();
}

void TabMenuBase::SetPageAlpha(size_t page, float alpha) {
    if (engine::UiGroup* group = Tabs[page].Get()) group->alpha = alpha;
}

void TabMenuBase::FadePage(size_t page, float alpha) {
    if (fades.size() < Tabs.size()) fades.resize(Tabs.size());
    // The page's old fade stops first, or two tweens would write the same alpha.
    fades[page].Cancel();
    if (engine::UiGroup* group = Tabs[page].Get())
        fades[page] = TweenEx::ChangeCanvasGroupAlpha(*group, alpha, alphaChangeSpeed);
}

void TabMenuBase::UpdateArrows() {
    if (engine::Button* left = ArrowLeft.Get()) left->Owner().SetActive(currTab > 0 && !Tabs.empty());
    // With 3 pages, page 0 shows only the right arrow (1 < 3) and page 2 only the left (3 < 3
    // fails).
    if (engine::Button* right = ArrowRight.Get()) right->Owner().SetActive(currTab + 1u < Tabs.size());
}

}  // namespace game
