#include "scenes/loading_screen.h"

#include "menus/loading_bar.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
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
constexpr Vec2 CARD_CENTRE{960, 540};
constexpr Vec2 CARD_SIZE{1400, 640};
constexpr Vec2 TIP_CENTRE{700, 400};  // inside the card, from its bottom-left corner
constexpr Vec2 TIP_SIZE{1160, 260};
constexpr float TIP_FONT_SIZE = 56;
constexpr Vec2 BAR_CENTRE{700, 170};
constexpr Vec2 BAR_SIZE{1100, 70};
constexpr float BAR_BORDER = 8;

}  // namespace

engine::SceneObject& BuildLoadingScreen(engine::World& world) {
    // One batch, so the screen is wired before its components wake (and the copy check runs first).
    engine::World::Batch batch(world);
    engine::SpriteLibrary& sprites = world.App().GetGraphics().Sprites();

    engine::SceneObject& root = ui::Canvas(world, LOADING_SCREEN_NAME, LOADING_SCREEN_ORDER);
    root.AddComponent<MoveToDontDestroyOnload>();
    engine::UiGroup& group = ui::AddGroup(root, 0, false);

    // The loading art ("loading/background", "loading/bar_frame", "loading/bar_fill") replaces the
    // plain panels below once it is drawn.
    engine::SceneObject& background = ui::Fill(root, "Background");
    ui::AddImage(background, {}, palette::SKY);
    engine::SceneObject& card = ui::At(root, "Card", CARD_CENTRE, CARD_SIZE);
    ui::AddImage(card, sprites.Get("ui/panel")).raycastTarget = false;

    engine::SceneObject& tip = ui::At(card, "Tip", TIP_CENTRE, TIP_SIZE);
    engine::Text& tipText = ui::AddText(tip, "", TIP_FONT_SIZE, palette::INK);

    engine::SceneObject& frame = ui::At(card, "BarFrame", BAR_CENTRE, BAR_SIZE);
    ui::AddImage(frame, {}, palette::INK).raycastTarget = false;
    engine::SceneObject& fill = ui::Fill(frame, "LoadingBar");
    fill.GetComponent<engine::RectTransform>()->Stretch(BAR_BORDER, BAR_BORDER, BAR_BORDER, BAR_BORDER);
    engine::Image& bar = ui::AddImage(fill, {}, palette::SUN);
    bar.raycastTarget = false;
    bar.fillAmount = 0;

    auto& loadingBar = root.AddComponent<LoadingBar>();
    loadingBar.tips.assign(LOADING_TIPS.begin(), LOADING_TIPS.end());
    loadingBar.tipText = engine::Ref<engine::Text>(&tipText);
    loadingBar.canvasGroup = engine::Ref<engine::UiGroup>(&group);
    loadingBar.loadingBar = engine::Ref<engine::Image>(&bar);
    return root;
}

}  // namespace game
