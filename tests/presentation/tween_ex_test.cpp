/*
 * Runs fades on a test app and samples them partway and at the end. Alpha fades change a group or
 * a text directly, while sprite cross-fades work through a temporary overlay child that carries
 * one of the two sprites and is gone when the fade ends. The tests advance time by hand, so the
 * values expected at each point follow from the duration.
 */
#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "presentation/tween_ex.h"
#include "test_app.h"

using namespace engine;
using game::TweenEx;
using testing_support::RunFor;
using testing_support::RunFrames;

namespace {

// The app is declared first because the world reference and both sprites are initialised from it,
// in declaration order.
class TweenExTest : public ::testing::Test {
protected:
    std::unique_ptr<Application> app = testing_support::MakeTestApp();
    World& world = app->GetWorld();
    Sprite oldSprite = app->GetGraphics().Sprites().Get("bird/note_0");
    Sprite newSprite = app->GetGraphics().Sprites().Get("bird/note_1");

    // Position, rotation, scale, colour and order are all set to distinctive values, so an overlay
    // that failed to line up, or a fade that disturbed the original's colour, would show.
    SpriteView& MakeView() {
        SceneObject& o = world.CreateObject("Button");
        o.GetTransform().SetLocalPosition({2, 1, 0});
        o.GetTransform().SetLocalRotation(30);
        o.GetTransform().SetLocalScale({2, 2, 1});
        auto& view = o.AddComponent<SpriteView>();
        view.sprite = oldSprite;
        view.color = Color{0.5f, 0.2f, 0.1f, 1};
        view.sortingOrder = 3;
        return view;
    }
    // Null when no overlay child exists.
    SpriteView* Overlay(SpriteView& orig) {
        SceneObject* o = orig.Owner().FindChild(TweenEx::OVERLAY_NAME);
        return o ? o->GetComponent<SpriteView>() : nullptr;
    }
};

TEST_F(TweenExTest, GroupAndTextFadesStartFromThePresentAlpha) {
    auto& group = world.CreateObject("Panel").AddComponent<UiGroup>();
    group.alpha = 0.5f;
    auto& text = world.CreateObject("Label").AddComponent<Text>();
    text.color = Color{0.2f, 0.4f, 0.6f, 0.5f};

    int done = 0;
    TweenHandle h = TweenEx::ChangeCanvasGroupAlpha(group, 1, 0.5f);
    h.OnComplete([&] { ++done; });
    TweenEx::ChangeTextAlpha(text, 0, 0.5f);
    RunFor(*app, 0.25);
    // Halfway through 0.5 s: the group goes from 0.5 to 1 and stands at 0.75, the text from 0.5 to
    // 0 and stands at 0.25.
    EXPECT_NEAR(group.alpha, 0.75f, 1e-4);
    EXPECT_NEAR(text.color.a, 0.25f, 1e-4);
    EXPECT_EQ(text.color.r, 0.2f) << "only the alpha fades";
    RunFor(*app, 0.25);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_FLOAT_EQ(text.color.a, 0);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(group.interactable && group.blocksPointer) << "the flags are the caller's";
}

TEST_F(TweenExTest, FadeToTheAlphaItAlreadyHasStillRunsItsTime) {
    auto& group = world.CreateObject("Panel").AddComponent<UiGroup>();
    group.alpha = 0;
    TweenHandle h = TweenEx::ChangeCanvasGroupAlpha(group, 0, 0.5f);
    RunFor(*app, 0.4);
    // The alpha cannot show progress here, so the handle does: active at 0.4 s of 0.5, finished by
    // 0.6.
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(group.alpha, 0);
    RunFor(*app, 0.2);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(group.alpha, 0);
}

TEST_F(TweenExTest, FadeToSpriteBringsTheNewSpriteInThenHandsItOver) {
    SpriteView& orig = MakeView();
    orig.flipX = true;
    TweenEx::FadeToSprite(orig, newSprite, 0.125f);  // eight frames

    SpriteView* overlay = Overlay(orig);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->sprite, newSprite);
    EXPECT_EQ(overlay->color, (Color{1, 1, 1, 0})) << "plain white, clear at first";
    EXPECT_TRUE(overlay->flipX);
    EXPECT_FALSE(overlay->flipY);
    // Lined up with the original and drawn just above it.
    EXPECT_EQ(overlay->GetTransform().Position(), orig.GetTransform().Position());
    EXPECT_FLOAT_EQ(overlay->GetTransform().Rotation(), orig.GetTransform().Rotation());
    EXPECT_EQ(overlay->GetTransform().LossyScale(), orig.GetTransform().LossyScale());
    EXPECT_EQ(overlay->SortingOrder(), orig.SortingOrder());
    // The sorting orders are equal, so the draw serial has to put the overlay on top.
    EXPECT_GT(overlay->DrawSerial(), orig.DrawSerial());

    RunFrames(*app, 4);
    // Four of the eight frames, so half of the way from 0 to 1.
    EXPECT_FLOAT_EQ(overlay->color.a, 0.5f);
    EXPECT_EQ(orig.sprite, oldSprite) << "the original keeps its old sprite during the fade";
    RunFrames(*app, 4);
    EXPECT_EQ(orig.sprite, newSprite);
    EXPECT_EQ(orig.color, (Color{0.5f, 0.2f, 0.1f, 1}));
    // The overlay must go once the original shows the new sprite.
    EXPECT_EQ(orig.Owner().FindChild(TweenEx::OVERLAY_NAME), nullptr);
}

TEST_F(TweenExTest, FadeFromSpriteSwapsAtOnceAndFadesTheOldOneOut) {
    SpriteView& orig = MakeView();
    orig.flipY = true;
    TweenEx::FadeFromSprite(orig, newSprite, 0.125f);
    // The swap is immediate, so the overlay carries the old sprite and starts opaque, the reverse
    // of FadeToSprite.
    EXPECT_EQ(orig.sprite, newSprite);

    SpriteView* overlay = Overlay(orig);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->sprite, oldSprite);
    EXPECT_EQ(overlay->color, (Color{1, 1, 1, 1}));
    EXPECT_TRUE(overlay->flipY);
    RunFrames(*app, 4);
    EXPECT_FLOAT_EQ(overlay->color.a, 0.5f);
    RunFrames(*app, 4);
    EXPECT_EQ(orig.Owner().FindChild(TweenEx::OVERLAY_NAME), nullptr);
    EXPECT_EQ(orig.sprite, newSprite);
}

TEST_F(TweenExTest, CrossFadeOfASpriteDestroyedMidwayEndsQuietly) {
    SpriteView& orig = MakeView();
    TweenEx::FadeToSprite(orig, newSprite, 0.2f);
    // Stops a quarter of the way through the 0.2 s fade, so the tween is still running when its
    // target goes.
    RunFor(*app, 0.05);
    world.Destroy(orig.Owner());
    RunFor(*app, 0.3);
    // Runs past the fade's planned end first. Zero objects means the overlay went with its owner,
    // and zero tweens that nothing is left to touch them.
    EXPECT_EQ(world.ObjectCount(), 0u);
    EXPECT_EQ(app->Tweens().ActiveCount(), 0u);
}

}  // namespace
