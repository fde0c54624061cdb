/*
 * Runs the credits and how-to-play popups in a small scene and checks the paging they share
 * through TabMenuBase. Popups are opened by name through the MenuManager, stepped by tapping
 * arrows or by calling TabLeft and TabRight, and judged by the current page, the opacity of the
 * pages and which arrows are active. Fades take time, so a test either settles before it looks or
 * deliberately acts in the middle of one. The last test stands apart from the fixture: it compares
 * the page texts with the minigame catalog and builds both popups to see that no error is logged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/shared_sounds.h"
#include "menus/credits_menu.h"
#include "menus/how_to_play_menu.h"
#include "menus/menu_manager.h"
#include "minigames/minigame_catalog.h"
#include "platform/app/application.h"
#include "platform/app/object_query.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_group.h"
#include "presentation/ui_kit.h"
#include "scenes/how_to_play_pages.h"
#include "scenes/tab_popups.h"
#include "services/audio_manager.h"
#include "services/game_manager.h"
#include "support/pointer_driver.h"
#include "test_app.h"

using namespace game;
using testing_support::LogTexts;
using testing_support::MakeTestApp;
using testing_support::RunFor;
using testing_support::RunFrames;

namespace {

// Adds nothing to MenuBase; it is the menu left on the stack once a popup has closed.
class PlainMenu : public MenuBase {};

/// A main menu scene in small: a plain menu in front, the two tabbed popups hidden behind it.
class TabMenuTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Application> app = MakeTestApp();
    engine::SceneObject* canvas = nullptr;
    MenuManager* manager = nullptr;
    CreditsMenu* credits = nullptr;
    HowToPlayMenu* howTo = nullptr;
    testing_support::PointerDriver pointer{*app};

    // Builds the whole scene, so a test begins with both popups started and hidden behind the
    // plain menu.
    TabMenuTest() {
        app->AddService<GameManager>();
        app->AddService<AudioManager>();  // the buttons click
        app->Clips().AddRecipes(SharedSounds());
        app->Start();
        {
            engine::World::Batch batch(app->GetWorld());
            canvas = &ui::Canvas(app->GetWorld(), "Canvas");
            engine::SceneObject& main = ui::Fill(*canvas, "Main");
            ui::AddGroup(main, 1, true);
            auto& plain = main.AddComponent<PlainMenu>();
            credits = &BuildCreditsPopup(*canvas);
            howTo = &BuildHowToPlayPopup(*canvas, HowToPlayPages());
            manager = &canvas->AddComponent<MenuManager>();
            // The plain menu is first in the list, which makes it the one in front at the start.
            manager->Menus = {engine::Ref<MenuBase>(&plain), engine::Ref<MenuBase>(credits),
                              engine::Ref<MenuBase>(howTo)};
        }
        RunFrames(*app, 1);
    }

    // The name is the menu's type name, the same text that TypeName() returns.
    void Open(const std::string& menuName) {
        manager->Show(menuName);
        Settle();
    }
    /// Longer than a slide and a page fade.
    void Settle() { RunFor(*app, 0.4); }
    // Opacities in page order, so one comparison covers the shown page and all the hidden ones.
    static std::vector<float> Alphas(const TabMenuBase& menu) {
        std::vector<float> alphas;
        for (const auto& page : menu.Tabs) alphas.push_back(page->alpha);
        return alphas;
    }
    /// Page `shown` opaque, every other page invisible.
    static std::vector<float> Only(const TabMenuBase& menu, size_t shown) {
        // The index must be below the number of pages. For three pages and shown = 1 the result is
        // {0, 1, 0}.
        std::vector<float> alphas(menu.Tabs.size(), 0.0f);
        alphas[shown] = 1;
        return alphas;
    }
    // Left first, then right: {false, true} means there is nothing before this page and more after
    // it.
    static std::pair<bool, bool> Arrows(const TabMenuBase& menu) {
        return {menu.ArrowLeft->Owner().ActiveSelf(), menu.ArrowRight->Owner().ActiveSelf()};
    }
    void Tap(const engine::Button& button) { pointer.Tap(pointer.CentreOf(button.Owner())); }
};

TEST_F(TabMenuTest, ShowingStartsOnTheFirstPageWithOnlyTheRightArrow) {
    // The casts give both list elements one type; without them the braces would hold two unrelated
    // pointer types and not compile.
    for (TabMenuBase* menu : {static_cast<TabMenuBase*>(credits), static_cast<TabMenuBase*>(howTo)}) {
        Open(menu->TypeName());
        EXPECT_TRUE(menu->Owner().ActiveSelf());
        EXPECT_EQ(menu->currTab, 0);
        EXPECT_EQ(Alphas(*menu), Only(*menu, 0));
        EXPECT_EQ(Arrows(*menu), std::make_pair(false, true));
    }
}

TEST_F(TabMenuTest, TheArrowsStepThroughEveryPageAndStopAtTheEnds) {
    Open("HowToPlayMenu");
    const size_t last = howTo->Tabs.size() - 1;
    for (size_t page = 1; page <= last; ++page) {
        Tap(*howTo->ArrowRight);
        Settle();
        ASSERT_EQ(howTo->currTab, page);
        EXPECT_EQ(Alphas(*howTo), Only(*howTo, page));
        // The right arrow has to vanish on reaching the last page, while the left one shows from
        // page 1 on.
        EXPECT_EQ(Arrows(*howTo), std::make_pair(true, page < last)) << "on page " << page;
    }
    // Called directly because the arrow is hidden here and cannot be tapped; the method itself has
    // to stop at the end.
    howTo->TabRight();  // past the last page: nothing
    Settle();
    EXPECT_EQ(howTo->currTab, last);
    EXPECT_EQ(Alphas(*howTo), Only(*howTo, last));

    // Compares before it decrements, so the unsigned index never enters the body wrapped around:
    // with last at 3 the body sees 2, 1 and 0.
    for (size_t page = last; page-- > 0;) {
        Tap(*howTo->ArrowLeft);
        Settle();
        ASSERT_EQ(howTo->currTab, page);
        EXPECT_EQ(Arrows(*howTo), std::make_pair(page > 0, true)) << "on page " << page;
    }
    howTo->TabLeft();  // before the first page: nothing
    Settle();
    EXPECT_EQ(howTo->currTab, 0);
    EXPECT_EQ(Alphas(*howTo), Only(*howTo, 0));
}

TEST_F(TabMenuTest, AStepCrossFadesBothPagesAtOnce) {
    Open("CreditsMenu");
    credits->TabRight();
    // Despite its name, alphaChangeSpeed is the length of the fade in seconds, so this stops
    // halfway.
    RunFor(*app, credits->alphaChangeSpeed * 0.5);
    const float leaving = credits->Tabs[0]->alpha, coming = credits->Tabs[1]->alpha;
    // The band is wide because the clock moves in whole frames and rarely stops at the exact half.
    EXPECT_GT(leaving, 0.2f);
    EXPECT_LT(leaving, 0.8f);
    // The two opacities add up to about 1 only if both fades start together and run at the same
    // pace. One after the other would give nearly 2 or nearly 0 halfway.
    EXPECT_NEAR(leaving + coming, 1, 0.05f);
    EXPECT_EQ(credits->Tabs[2]->alpha, 0);
    // The other half, plus a little for the last frame to land.
    RunFor(*app, credits->alphaChangeSpeed * 0.5 + 0.02);
    EXPECT_EQ(Alphas(*credits), Only(*credits, 1));
}

TEST_F(TabMenuTest, QuickStepsEndOnTheLatestPage) {
    // Each step starts before the fades of the one before have ended.
    const struct {
        // One letter per step, R for right and L for left. RRRLL goes through pages 1, 2, 3, 2 and
        // ends on 1.
        const char* steps;
        size_t page;
    } cases[] = {{"RR", 2}, {"RL", 0}, {"RRL", 1}, {"RRRLL", 1}};
    for (const auto& c : cases) {
        Open("HowToPlayMenu");
        for (const char* s = c.steps; *s; ++s) {
            *s == 'R' ? howTo->TabRight() : howTo->TabLeft();
            RunFrames(*app, 2);
        }
        Settle();
        EXPECT_EQ(howTo->currTab, c.page) << c.steps;
        EXPECT_EQ(Alphas(*howTo), Only(*howTo, c.page)) << c.steps;
        // Hides at once so that the next case is a fresh opening on the first page.
        manager->HideTopMenu(true);
    }
}

TEST_F(TabMenuTest, EveryShowReturnsToTheFirstPageEvenWhenAlreadyShown) {
    Open("CreditsMenu");
    // Two steps with no frame between them; the second must count from the page the first one
    // chose.
    credits->TabRight();
    credits->TabRight();
    Settle();
    manager->HideTopMenu(false);
    Settle();
    EXPECT_FALSE(credits->Owner().ActiveSelf());
    // The page is reset by showing and not by hiding, so the popup does not jump back while it
    // slides away.
    EXPECT_EQ(credits->currTab, 2) << "hiding keeps the page";

    Open("CreditsMenu");
    EXPECT_EQ(credits->currTab, 0);
    EXPECT_EQ(Alphas(*credits), Only(*credits, 0));
    EXPECT_EQ(Arrows(*credits), std::make_pair(false, true));

    credits->TabRight();
    Settle();
    // Goes past the manager to reach Show on a popup that is already open.
    credits->Show(false);  // the popup is open already: it only jumps back
    EXPECT_EQ(credits->currTab, 0);
    EXPECT_EQ(Alphas(*credits), Only(*credits, 0));
    EXPECT_EQ(Arrows(*credits), std::make_pair(false, true));
    EXPECT_TRUE(credits->isShowed);
}

TEST_F(TabMenuTest, AShowDuringACrossFadeIsNotUndoneByIt) {
    Open("CreditsMenu");
    // Two quick steps leave fades under way on the first three pages. Show then has to put page 0
    // in front and keep it there while Settle runs past the time those fades would have ended.
    credits->TabRight();
    RunFrames(*app, 2);
    credits->TabRight();
    RunFrames(*app, 2);
    credits->Show(false);
    Settle();
    EXPECT_EQ(credits->currTab, 0);
    EXPECT_EQ(Alphas(*credits), Only(*credits, 0)) << "the fades of the steps must not bring their pages back";
}

TEST_F(TabMenuTest, OneOrNoPageShowsNoArrow) {
    // Parentheses, not braces, ask for a vector of one copy of the first page.
    const std::vector<HowToPlayPage> one(1, HowToPlayPages().front());
    for (const std::vector<HowToPlayPage>& pages : {std::vector<HowToPlayPage>{}, one}) {
        // This extra popup is not in the manager's list, so it is hidden and shown directly below.
        HowToPlayMenu& menu = BuildHowToPlayPopup(*canvas, pages);
        EXPECT_EQ(Arrows(menu), std::make_pair(false, false)) << pages.size() << " pages, as built";
        menu.Hide(true);
        menu.Show(false);
        Settle();
        EXPECT_EQ(Arrows(menu), std::make_pair(false, false)) << pages.size() << " pages, shown";
        menu.TabRight();
        menu.TabLeft();
        Settle();
        // With no pages there is nothing to index, and stepping either way must leave the number
        // at 0.
        EXPECT_EQ(menu.currTab, 0);
        // For no pages this expects an empty vector, for one page {1}.
        EXPECT_EQ(Alphas(menu), std::vector<float>(pages.size(), 1.0f));
        // Removed before the next round so that the next popup is built without this one beside
        // it.
        app->GetWorld().Destroy(menu.Owner());
        RunFrames(*app, 1);
    }
}

TEST_F(TabMenuTest, TheBackButtonClosesThePopup) {
    Open("HowToPlayMenu");
    Tap(*engine::FindObjectByPath(*app, "**/HowToPlayMenu/**/BackButton")->GetComponent<engine::Button>());
    Settle();
    EXPECT_FALSE(howTo->Owner().ActiveSelf());
    EXPECT_EQ(manager->Stack().size(), 1u);

    // A popup that no manager took in has nothing to close it through.
    HowToPlayMenu& loose = BuildHowToPlayPopup(*canvas, HowToPlayPages());
    RunFrames(*app, 1);
    app->GetLog().ClearCaptured();
    Tap(*engine::FindObjectByPath(*app, "**/HowToPlayMenu/**/BackButton")->GetComponent<engine::Button>());
    // The first popup has a manager and closed without trouble above, so this message belongs to
    // the loose one.
    EXPECT_EQ(LogTexts(*app), (std::vector<std::string>{"HowToPlayMenu: no menu manager to close it"}));
    EXPECT_TRUE(loose.Owner().ActiveSelf());
}

TEST_F(TabMenuTest, ThePopupsHaveEveryNamedControl) {
    for (TabMenuBase* menu : {static_cast<TabMenuBase*>(credits), static_cast<TabMenuBase*>(howTo)}) {
        const std::string popup = menu->TypeName();
        Open(popup);
        menu->TabRight();  // the left arrow shows from the second page on
        Settle();
        for (const char* name :
             {"Panel", "OpenPos", "ClosePos", "ArrowLeft", "ArrowRight", "BackButton", "Pages/Page0", "Pages/Page1"}) {
            const std::string path = "**/" + popup + "/**/" + name;
            // Both popups need at least two pages for this list to hold.
            EXPECT_NE(engine::FindObjectByPath(*app, path), nullptr) << path;
        }
        manager->HideTopMenu(true);
    }
}

TEST_F(TabMenuTest, ThePanelRisesFromBelowTheScreenWithBigArrowsOnItsSides) {
    Open("CreditsMenu");
    const engine::Rect panel = credits->popupTransform->CanvasRect();
    // The pivot is taken as the panel's middle, so adding half the height gives its top edge;
    // canvas y starts at 0 at the bottom of the screen. A panel 800 high would need its closed
    // pivot below -400.
    EXPECT_LT(credits->closePos->CanvasPivot().y + panel.h * 0.5f, 0) << "closed, the whole panel is below the screen";
    const struct {
        const engine::Button* arrow;
        // The side of the panel on which the middle of this arrow has to lie, half in and half
        // out.
        float edgeX;
    } arrows[] = {{credits->ArrowLeft.Get(), panel.x}, {credits->ArrowRight.Get(), panel.x + panel.w}};
    for (const auto& a : arrows) {
        const engine::Rect r = a.arrow->Owner().GetComponent<engine::RectTransform>()->CanvasRect();
        // The smaller side counts, so a long thin arrow would not pass.
        EXPECT_GE(std::min(r.w, r.h), 150) << a.arrow->Owner().Name();
        EXPECT_NEAR(r.x + r.w * 0.5f, a.edgeX, 1) << a.arrow->Owner().Name();
    }
}

TEST(HowToPlayPagesTest, EveryMinigameHasItsPageInCatalogOrderAndEveryPictureExists) {
    const std::vector<HowToPlayPage> pages = HowToPlayPages();
    const std::span<const MinigameCatalogRow> catalog = MinigameCatalog();
    // An assertion, because the loop uses one index for both lists.
    ASSERT_EQ(pages.size(), catalog.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(catalog[i].templateName);
        EXPECT_STREQ(pages[i].title, catalog[i].howTo.title);
        EXPECT_STRNE(pages[i].picture, "");
        EXPECT_STRNE(pages[i].title, "");
        EXPECT_STRNE(pages[i].text, "");
    }

    auto app = MakeTestApp();
    app->AddService<GameManager>();
    app->Clips().AddRecipes(SharedSounds());
    app->Start();
    {
        // Building the popups makes them ask for every page's picture, and a missing one would be
        // logged as an error.
        engine::World::Batch batch(app->GetWorld());
        engine::SceneObject& canvas = ui::Canvas(app->GetWorld(), "Canvas");
        BuildCreditsPopup(canvas);
        BuildHowToPlayPopup(canvas, pages);
    }
    RunFrames(*app, 1);
    // Warnings are let through; only entries of error level fail the test.
    for (const auto& entry : app->GetLog().Captured()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
}

}  // namespace
