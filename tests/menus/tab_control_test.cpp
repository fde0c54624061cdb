/*
 * Builds a strip of tabs in code and checks that one page at a time is active and that its tab
 * looks selected. A test calls Build, runs a frame so that the strip takes up its starting page,
 * and then changes page by a tap or by calling OnTabClick. A selected tab is made unclickable and
 * therefore draws its disabled colour, so the tests tell selection from plain disabling by which
 * colour that is.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/tab_control.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"
#include "presentation/palette.h"
#include "presentation/ui_kit.h"
#include "support/pointer_driver.h"
#include "test_app.h"

using namespace game;
using testing_support::LogTexts;
using testing_support::MakeTestApp;
using testing_support::RunFrames;

namespace {

constexpr engine::Color SELECTED = palette::SUN;
// Must differ from SELECTED, or a tab disabled by selection would look like one disabled for
// another reason.
constexpr engine::Color OWN_DISABLED = palette::LOCKED_TINT;

/// A strip of three tabs over three pages; `switchedOff` buttons are not interactable in the scene,
/// and only `buttonCount` of the pages get a button.
class TabControlTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Application> app = MakeTestApp();
    engine::SceneObject* canvas = nullptr;
    TabControl* strip = nullptr;
    std::vector<engine::Button*> buttons;
    std::vector<engine::SceneObject*> pages;
    testing_support::PointerDriver pointer{*app};

    TabControlTest() { app->Start(); }

    // Call it once per test, as it appends to the lists. Buttons are left out only at the end, so
    // an index means the same tab and page in both lists. The batch ends on return, before the
    // caller runs a frame.
    void Build(std::vector<size_t> switchedOff = {}, size_t buttonCount = 3) {
        engine::World::Batch batch(app->GetWorld());
        canvas = &ui::Canvas(app->GetWorld(), "Canvas");
        engine::SceneObject& root = ui::Fill(*canvas, "Tabs");
        strip = &root.AddComponent<TabControl>();
        for (size_t i = 0; i < 3; ++i) {
            engine::SceneObject& page = ui::At(root, "Page" + std::to_string(i), {960, 400}, {800, 500});
            pages.push_back(&page);
            strip->content.emplace_back(&page);
            // The page is already in the strip's content here, so with a buttonCount of 2, page 2
            // exists without a tab.
            if (i >= buttonCount) continue;
            // Tabs stand at x = 660, 960 and 1260 and are 240 wide, so they do not overlap and a
            // tap reaches just one.
            engine::SceneObject& o = ui::At(root, "Tab" + std::to_string(i), {660 + 300.0f * i, 900}, {240, 120});
            engine::Button& button = ui::AddButton(o, ui::AddImage(o, {}), nullptr);
            button.colors.disabled = OWN_DISABLED;
            // Once an entry matches i the flag stays false, whatever entries follow.
            for (size_t off : switchedOff) button.interactable = button.interactable && off != i;
            auto& tab = o.AddComponent<TabControlButton>();
            tab.selectedColor = SELECTED;
            buttons.push_back(&button);
            strip->buttons.emplace_back(&tab);
        }
    }

    std::vector<bool> ActivePages() const {
        std::vector<bool> active;
        for (const engine::SceneObject* page : pages) active.push_back(page->ActiveSelf());
        return active;
    }
    // Goes through the pointer, so an unclickable button ignores it, whereas OnTabClick on the
    // strip skips that check.
    void Tap(size_t button) { pointer.Tap(pointer.CentreOf(buttons[button]->Owner())); }
    /// The tab shows as selected: unclickable, in the selected colour.
    void ExpectSelected(size_t button, bool selected) {
        const engine::Button& b = *buttons[button];
        // Holds only for tabs that are clickable in the scene; one switched off there stays off
        // when unselected too.
        EXPECT_EQ(b.interactable, !selected) << "tab " << button;
        EXPECT_EQ(b.colors.disabled, selected ? SELECTED : OWN_DISABLED) << "tab " << button;
        if (selected) {
            EXPECT_EQ(b.targetGraphic->color, SELECTED) << "tab " << button;
        }
    }
};

TEST_F(TabControlTest, TheStripStartsOnTheFirstPageWithItsTabSelected) {
    Build();
    RunFrames(*app, 1);
    EXPECT_EQ(ActivePages(), (std::vector<bool>{true, false, false}));
    for (size_t i = 0; i < 3; ++i) ExpectSelected(i, i == 0);
}

TEST_F(TabControlTest, ATappedTabShowsItsPageAndTheSelectedTabTakesNoTap) {
    Build();
    RunFrames(*app, 1);
    Tap(2);
    EXPECT_EQ(strip->currTab, 2);
    EXPECT_EQ(ActivePages(), (std::vector<bool>{false, false, true}));
    for (size_t i = 0; i < 3; ++i) ExpectSelected(i, i == 2);

    // Tapping the selected tab again must not hide its page.
    Tap(2);
    EXPECT_EQ(ActivePages(), (std::vector<bool>{false, false, true}));
    Tap(0);
    EXPECT_EQ(ActivePages(), (std::vector<bool>{true, false, false}));
    ExpectSelected(0, true);
    ExpectSelected(2, false);
}

TEST_F(TabControlTest, ASelectionInADisabledStripStillShowsItsColour) {
    // The whole strip greyed by a group above: no state change is left to bring the colour along.
    Build();
    // With every tab drawn disabled throughout, selecting one only swaps its disabled colour, and
    // that new colour has to reach the graphic by itself.
    ui::AddGroup(strip->Owner(), 1, false);
    RunFrames(*app, 1);
    strip->OnTabClick(1);
    RunFrames(*app, 1);
    EXPECT_EQ(buttons[1]->targetGraphic->color, SELECTED);
    EXPECT_EQ(buttons[0]->targetGraphic->color, OWN_DISABLED);
}

TEST_F(TabControlTest, ATabSwitchedOffInTheSceneStaysOffEvenForItsPage) {
    Build({1});
    RunFrames(*app, 1);
    // Taken while tab 1 is unselected, to compare with after its page has been shown and left.
    const engine::Color look = buttons[1]->targetGraphic->color;
    Tap(1);
    EXPECT_EQ(ActivePages(), (std::vector<bool>{true, false, false})) << "it takes no tap";

    // The direct call does not depend on the button, so the page can still be shown from code.
    strip->OnTabClick(1);
    RunFrames(*app, 1);
    EXPECT_EQ(ActivePages(), (std::vector<bool>{false, true, false}));
    // Leaving a page restores the tab to its state in the scene; simply making it clickable would
    // switch this one on.
    strip->OnTabClick(0);
    RunFrames(*app, 1);
    EXPECT_FALSE(buttons[1]->interactable) << "leaving its page does not switch it on";
    EXPECT_EQ(buttons[1]->colors.disabled, OWN_DISABLED);
    EXPECT_EQ(buttons[1]->targetGraphic->color, look);
}

TEST_F(TabControlTest, APageWithoutATabAndATabWithoutAPageAreReported) {
    Build({}, 2);
    RunFrames(*app, 1);
    EXPECT_EQ(LogTexts(*app), (std::vector<std::string>{"TabControl on Tabs: page 2 has no button"}));
    strip->OnTabClick(2);
    EXPECT_EQ(ActivePages(), (std::vector<bool>{false, false, true})) << "the page still shows";
    // The old tab is released although the new page has no tab to mark in its place.
    ExpectSelected(0, false);

    app->GetLog().ClearCaptured();
    // Valid pages are 0 to 2. An index outside them is logged and leaves both the current tab and
    // the active page as they were.
    strip->OnTabClick(7);
    EXPECT_EQ(LogTexts(*app), (std::vector<std::string>{"TabControl on Tabs: no page 7 among its 3"}));
    EXPECT_EQ(strip->currTab, 2);
    EXPECT_EQ(ActivePages(), (std::vector<bool>{false, false, true}));
}

}  // namespace
