#include "scenes/loading_screen.h"

#include "menus/loading_bar.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "presentation/palette.h"
#include "presentation/ui_kit.h"
#include "scenes/loading_tips.h"
#include "services/move_to_dont_destroy_onload.h"

namespace game {

namespace {

using engine::Vec2;

/// Over every other canvas, dropdown lists included: nothing of the old scene shows through.
constexpr int LOADING_SCREEN_ORDER = 32000;
// Layout of the 1920 x 1080 reference screen (y up).
// The picture keeps plain ground along its bottom for the tip and the bar.
constexpr Vec2 TIP_CENTRE{960, 225};
constexpr Vec2 TIP_SIZE{1500, 130};
// The tip's text keeps clear of the pill's rounded ends and rims.
constexpr Vec2 TIP_TEXT_SIZE{1380, 112};
constexpr float TIP_FONT_SIZE = 46;
constexpr Vec2 BAR_CENTRE{960, 95};
constexpr Vec2 BAR_SIZE{1200, 80};
// The fill covers the frame's inner slot (18, 16, 1164 x 46 of the 1200 x 80 frame).
constexpr float BAR_INSET_X = 18, BAR_INSET_BOTTOM = 18, BAR_INSET_TOP = 16;

}  // namespace

engine::SceneObject& BuildLoadingScreen(engine::World& world) {
    // One batch, so the screen is wired before its components wake (and the copy check runs first).
    engine::World::Batch batch(world);
    engine::SpriteLibrary& sprites = world.App().GetGraphics().Sprites();

    engine::SceneObject& root = ui::Canvas(world, LOADING_SCREEN_NAME, LOADING_SCREEN_ORDER);
    root.AddComponent<MoveToDontDestroyOnload>();
    engine::UiGroup& group = ui::AddGroup(root, 0, false);

    ui::AddImage(ui::Fill(root, "Background"), sprites.Get("loading/background"));
    engine::SceneObject& card = ui::Fill(root, "Card");

    // White on a dark pill reads over any part of the picture.
    ui::AddImage(ui::At(card, "TipPill", TIP_CENTRE, TIP_SIZE), sprites.Get("ui/hint_pill")).raycastTarget = false;
    engine::Text& tipText =
        ui::AddText(ui::At(card, "Tip", TIP_CENTRE, TIP_TEXT_SIZE), "", TIP_FONT_SIZE, palette::WHITE);

    engine::SceneObject& frame = ui::At(card, "BarFrame", BAR_CENTRE, BAR_SIZE);
    ui::AddImage(frame, sprites.Get("loading/bar_frame")).raycastTarget = false;
    engine::SceneObject& fill = ui::Fill(frame, "LoadingBar");
    fill.GetComponent<engine::RectTransform>()->Stretch(BAR_INSET_X, BAR_INSET_BOTTOM, BAR_INSET_X, BAR_INSET_TOP);
    engine::Image& bar = ui::AddImage(fill, sprites.Get("loading/bar_fill"));
    bar.raycastTarget = false;
    bar.fillAmount = 0;

    auto& loadingBar = root.AddComponent<LoadingBar>();
    loadingBar.tips = LoadingTips();
    loadingBar.tipText = engine::Ref<engine::Text>(&tipText);
    loadingBar.canvasGroup = engine::Ref<engine::UiGroup>(&group);
    loadingBar.loadingBar = engine::Ref<engine::Image>(&bar);
    return root;
}

}  // namespace game
