/*
 * Checks the hover bubble of the minigame launchers and the version label in the full game scene.
 * Pointer moves are given in canvas coordinates, turned into screen ones and fed to the input,
 * after which a frame runs so that the hover component can react. The bubble's place, arrow, text
 * and opacity are then read from its components. The bubble is fetched after the pointer has
 * entered a launcher, since Popup() is what hands it out.
 */
#include <gtest/gtest.h>

#include "flow/minigame_launcher.h"
#include "menus/show_text_popup_on_mouse_hover.h"
#include "menus/text_popup.h"
#include "menus/version_text.h"
#include "platform/app/object_query.h"
#include "platform/core/scene_object.h"
#include "platform/input/input_state.h"
#include "platform/render/graphics.h"
#include "platform/render/viewport.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "services/game_manager.h"
#include "support/game_scene_fixture.h"

using namespace game;

namespace {

class HoverTest : public ::testing::Test {
protected:
    // Must stay above the two references below, which are looked up in its scene while the fixture
    // is being constructed.
    testing_support::GameSceneFixture game{3};
    engine::SceneObject& launcher = *engine::FindObjectByPath(game.App(), "Canvas/Menu/Launchers/LauncherPandas");
    ShowTextPopupOnMouseHover& hover = *launcher.GetComponent<ShowTextPopupOnMouseHover>();

    // Uses the same path as a real mouse. The viewport conversion keeps test points independent of
    // the window's size, and the frame at the end delivers the event.
    void MoveTo(engine::Vec2 canvasPoint) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::PointerMove;
        e.position = game.App().GetGraphics().GetViewport().CanvasToScreen(canvasPoint);
        game.App().Input().Feed(e);
        game.Frames(1);
    }
    engine::Rect LauncherRect() { return launcher.GetComponent<engine::RectTransform>()->CanvasRect(); }
    // The middle of the arrow in canvas units, comparable with the x given to MoveTo.
    static float ArrowX(const TextPopup& popup) {
        const engine::Rect arrow = popup.arrow->GetComponent<engine::RectTransform>()->CanvasRect();
        return arrow.x + arrow.w * 0.5f;
    }
};

TEST_F(HoverTest, BubbleFollowsThePointerOnTheTopEdgeAndFadesOut) {
    game.Frames(1);
    const engine::Rect r = LauncherRect();
    MoveTo({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    TextPopup* popup = hover.Popup();
    ASSERT_NE(popup, nullptr);
    // Every hovered frame asks for the fade again; it still lands on time.
    game.For(TextPopup::FADE_SECONDS + 0.02);
    EXPECT_EQ(popup->cg->alpha, 1);
    EXPECT_EQ(popup->textField->text, "Find the panda\nthat is different");
    // Canvas y grows upwards, so y + h is the launcher's top edge, where the bubble's lower edge
    // rests.
    EXPECT_NEAR(popup->rt->CanvasRect().y, r.y + r.h, 1);  // stands on the top edge
    const float arrowBefore = ArrowX(*popup);
    // Moves right and down inside the launcher. The arrow follows x, but the bubble must stay on
    // the top edge whatever the pointer's height.
    MoveTo({r.x + r.w - 20, r.y + 10});
    EXPECT_NEAR(ArrowX(*popup), r.x + r.w - 20, 1);
    EXPECT_GT(ArrowX(*popup), arrowBefore);
    EXPECT_NEAR(popup->rt->CanvasRect().y, r.y + r.h, 1);

    // Changed while the pointer rests on the launcher: the text is taken over on the next frame,
    // without leaving and entering again.
    hover.text = "changed";
    game.Frames(1);
    EXPECT_EQ(popup->textField->text, "changed");

    // A point away from the launcher, which starts the fade-out.
    MoveTo({960, 900});
    game.For(0.25);
    EXPECT_EQ(popup->cg->alpha, 0);
    MoveTo({r.x + 30, r.y + 30});
    EXPECT_EQ(hover.Popup(), popup);  // the same bubble comes back
}

TEST_F(HoverTest, EdgeBubblesStayOnTheCanvasWithTheirArrowAtThePointer) {
    // Collected from the player's own list, so first and last are the outermost launchers of the
    // row.
    const std::vector<MinigameLauncher*> launchers = [&] {
        std::vector<MinigameLauncher*> all;
        for (auto& l : game.Player().minigamesSingle) all.push_back(l.Get());
        return all;
    }();
    ASSERT_GE(launchers.size(), 2u);
    struct Case {
        const char* what;
        MinigameLauncher* launcher;
        float across;  // where along the launcher the pointer is, 0 to 1
        bool isUp;
    };
    const Case cases[] = {{"first, left edge", launchers.front(), 0.05f, true},
                          {"last, right edge", launchers.back(), 0.95f, true},
                          {"first, hanging below", launchers.front(), 0.05f, false},
                          {"last, hanging below", launchers.back(), 0.95f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& shower = *c.launcher->Owner().GetComponent<ShowTextPopupOnMouseHover>();
        // Set before the pointer enters, so that the bubble opens on the wanted side.
        shower.isUp = c.isUp;
        game.Frames(1);
        const engine::Rect r = c.launcher->Owner().GetComponent<engine::RectTransform>()->CanvasRect();
        const float pointerX = r.x + r.w * c.across;
        MoveTo({pointerX, r.y + r.h * 0.5f});
        game.Frames(1);
        TextPopup* popup = shower.Popup();
        ASSERT_NE(popup, nullptr);
        const engine::Rect bubble = popup->rt->CanvasRect();
        EXPECT_GE(bubble.x, 0);
        EXPECT_LE(bubble.x + bubble.w, engine::Viewport::REFERENCE_WIDTH);
        // The bubble is pushed inwards to stay on the canvas, and its arrow has to shift the other
        // way within it to keep pointing at the pointer.
        EXPECT_NEAR(ArrowX(*popup), pointerX, 1);
        MoveTo({960, 900});  // off, so the next case enters afresh
    }
}

TEST_F(HoverTest, BubbleBelowIsTurnedOverWithUprightTextAndUnscaled) {
    hover.isUp = false;
    launcher.GetTransform().SetLocalScale({2, 2, 1});
    game.Frames(1);
    const engine::Rect r = LauncherRect();
    MoveTo({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    TextPopup* popup = hover.Popup();
    ASSERT_NE(popup, nullptr);
    // The launcher's scale of 2 would be inherited, so the bubble carries 0.5 and comes out at 2 x
    // 0.5 = 1.
    EXPECT_FLOAT_EQ(popup->Owner().GetTransform().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(popup->rt->GetTransform().LocalRotation(), 180);
    // The panel is turned by 180 degrees, so the text has to be turned back within it for its
    // rotation in the world to be 0.
    EXPECT_NEAR(popup->textField->GetTransform().Rotation(), 0, 1e-4);
    // The bubble's top edge may not rise above the launcher's bottom edge, give or take one unit.
    EXPECT_LE(popup->rt->CanvasRect().y + popup->rt->CanvasRect().h, r.y + 1);  // hangs below
}

TEST(VersionLabel, ShowsTheBuildNameAndLeaves) {
    testing_support::GameSceneFixture game;
    game.Frames(2);
    engine::SceneObject* label = engine::FindObjectByPath(game.App(), "Canvas/Menu/VersionText");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, GameManager::Instance().buildNameString);
    // The component is gone after two frames: it has written the text and removed itself, while
    // the label stays.
    EXPECT_EQ(label->GetComponent<VersionText>(), nullptr);
}

}  // namespace
