#include "scenes/tab_popups.h"

#include <functional>
#include <string>
#include <vector>

#include "flow/play_on_click.h"
#include "menus/credits_menu.h"
#include "menus/how_to_play_menu.h"
#include "menus/menu_manager.h"
#include "platform/app/application.h"
#include "platform/core/bind_ref.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/locale/text_marker.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "presentation/palette.h"
#include "presentation/ui_kit.h"
#include "scenes/how_to_play_pages.h"

namespace game {

namespace {

using engine::Vec2;

/// What one page shows: a big picture (none or empty: the words take its room), a title and a line or two.
struct TabPage {
    const char* picture = nullptr;
    const char* title = "";
    const char* text = "";
};

// TRANSLATORS: the about pages in the main menu, each a title and a few short lines; read by
// parents and older children.
constexpr TabPage CREDITS_PAGES[] = {
    {.picture = "logo/lion_0_9",
     .title = N_("Zoo Rescue"),
     .text = N_("A little game about looking after a zoo,\nfor children and their families.")},
    {.title = N_("Who made it"),
     .text = N_("Made by the Zoo Rescue team.\n\nPictures, music and sounds\nwere made for this game.")},
    {.title = N_("Thank you!"),
     .text = N_(
         "Text in Andika, a font by SIL International,\nunder the SIL Open Font License.\n\nThank you for playing!")},
};

// Layout of the 1920 x 1080 reference screen (y up); the panel's parts from its edges.
constexpr Vec2 OPEN_CENTRE{960, 540};
constexpr Vec2 CLOSED_CENTRE{960, -520};  // just below the screen
constexpr Vec2 ANCHOR_SIZE{10, 10};
constexpr Vec2 PANEL_SIZE{1240, 960};
constexpr float ARROW_SIZE = 170;  // on the panel's side edges, half outside
constexpr float ARROW_Y = -40;     // from the panel's middle, level with the picture and title
constexpr float BACK_SIZE = 150;
constexpr Vec2 BACK_CENTRE{105, -105};   // from the panel's top-left corner
constexpr Vec2 PICTURE_CENTRE{0, -320};  // from the panel's top
constexpr Vec2 PICTURE_SIZE{600, 450};   // the how-to cards are 4:3; square pictures keep their shape
constexpr Vec2 TITLE_CENTRE{0, -630};
constexpr Vec2 TITLE_SIZE{900, 110};
constexpr Vec2 TEXT_CENTRE{0, 190};  // from the panel's bottom
constexpr Vec2 TEXT_SIZE{960, 220};
constexpr Vec2 BARE_TITLE_CENTRE{0, -210};  // a page without a picture
constexpr Vec2 BARE_TEXT_CENTRE{0, -60};    // from the panel's middle
constexpr Vec2 BARE_TEXT_SIZE{960, 520};
constexpr float TITLE_FONT = 76;
constexpr float TEXT_FONT = 46;

engine::SpriteLibrary& Sprites(engine::SceneObject& o) { return o.App().GetGraphics().Sprites(); }

engine::RectTransform* RectOf(engine::SceneObject& o) { return o.GetComponent<engine::RectTransform>(); }

/// A page: an invisible group the menu fades; nothing on it takes the pointer, so it never stands
/// in the way of the arrows.
engine::UiGroup& AddPage(engine::SceneObject& pages, size_t index, const TabPage& page) {
    engine::SceneObject& o = ui::Fill(pages, "Page" + std::to_string(index));
    engine::UiGroup& group = ui::AddGroup(o, 0, true);
    const bool hasPicture = page.picture && *page.picture;
    if (hasPicture) {
        engine::SceneObject& picture = ui::Element(o, "Picture", {0.5f, 1}, PICTURE_CENTRE, PICTURE_SIZE);
        engine::Image& image = ui::AddImage(picture, Sprites(o).Get(page.picture));
        image.preserveAspect = true;
        image.raycastTarget = false;
    }
    engine::SceneObject& title = hasPicture ? ui::Element(o, "Title", {0.5f, 1}, TITLE_CENTRE, TITLE_SIZE)
                                            : ui::Element(o, "Title", {0.5f, 1}, BARE_TITLE_CENTRE, TITLE_SIZE);
    ui::AddText(title, page.title, TITLE_FONT, palette::LEAF);
    engine::SceneObject& text = hasPicture ? ui::Element(o, "Text", {0.5f, 0}, TEXT_CENTRE, TEXT_SIZE)
                                           : ui::Element(o, "Text", {0.5f, 0.5f}, BARE_TEXT_CENTRE, BARE_TEXT_SIZE);
    ui::AddText(text, page.text, TEXT_FONT, palette::INK);
    return group;
}

engine::Button& AddArrow(engine::SceneObject& panel, const char* name, float side, const char* sprite,
                         std::function<void()> onClick) {
    engine::SceneObject& o = ui::Element(panel, name, {side, 0.5f}, {0, ARROW_Y}, {ARROW_SIZE, ARROW_SIZE});
    return AddClickButton(o, ui::AddImage(o, Sprites(o).Get(sprite)), std::move(onClick));
}

/// The panel with its anchors, pages, arrows and back button, wired to `menu`.
void BuildTabPopupParts(TabMenuBase& menu, std::span<const TabPage> pages) {
    engine::SceneObject& root = menu.Owner();
    menu.openPos = engine::Ref<engine::RectTransform>(RectOf(ui::At(root, "OpenPos", OPEN_CENTRE, ANCHOR_SIZE)));
    menu.closePos = engine::Ref<engine::RectTransform>(RectOf(ui::At(root, "ClosePos", CLOSED_CENTRE, ANCHOR_SIZE)));
    engine::SceneObject& panel = ui::At(root, "Panel", OPEN_CENTRE, PANEL_SIZE);
    ui::AddImage(panel, Sprites(root).Get("ui/panel"));
    menu.popupTransform = engine::Ref<engine::RectTransform>(RectOf(panel));

    // Before the buttons, so the buttons draw over the pages.
    engine::SceneObject& pageRoot = ui::Fill(panel, "Pages");
    for (size_t i = 0; i < pages.size(); ++i) menu.Tabs.emplace_back(&AddPage(pageRoot, i, pages[i]));

    const engine::Ref<TabMenuBase> m(&menu);
    menu.ArrowLeft = engine::Ref<engine::Button>(
        &AddArrow(panel, "ArrowLeft", 0, ARROW_LEFT_SPRITE, engine::BindRef(m, &TabMenuBase::TabLeft)));
    menu.ArrowRight = engine::Ref<engine::Button>(
        &AddArrow(panel, "ArrowRight", 1, ARROW_RIGHT_SPRITE, engine::BindRef(m, &TabMenuBase::TabRight)));

    engine::SceneObject& back = ui::Element(panel, "BackButton", {0, 1}, BACK_CENTRE, {BACK_SIZE, BACK_SIZE});
    AddClickButton(back, ui::AddImage(back, Sprites(root).Get("menu/icon_back")), [m] {
        if (!m) return;
        if (MenuManager* manager = m->menuManager.Get())
            manager->HideIfTop(*m, false);
        else
            m->App().GetLog().Warning(m->TypeName() + ": no menu manager to close it");
    });
}

template <class Menu>
Menu& BuildTabPopup(engine::SceneObject& canvas, const char* name, std::span<const TabPage> pages) {
    // The menu's creation step needs its panel, arrows and pages: it runs when the batch closes.
    engine::World::Batch batch(canvas.GetWorld());
    engine::SceneObject& root = ui::Fill(canvas, name);
    ui::AddGroup(root, 1, true);
    Menu& menu = root.AddComponent<Menu>();
    BuildTabPopupParts(menu, pages);
    return menu;
}

}  // namespace

CreditsMenu& BuildCreditsPopup(engine::SceneObject& canvas) {
    return BuildTabPopup<CreditsMenu>(canvas, "CreditsMenu", CREDITS_PAGES);
}

HowToPlayMenu& BuildHowToPlayPopup(engine::SceneObject& canvas, std::span<const HowToPlayPage> pages) {
    std::vector<TabPage> tabs;
    tabs.reserve(pages.size());
    for (const HowToPlayPage& page : pages) tabs.push_back({page.picture, page.title, page.text});
    return BuildTabPopup<HowToPlayMenu>(canvas, "HowToPlayMenu", tabs);
}

}  // namespace game
