/*
 * Builds the child picker popup and the main menu's portrait button that opens it. Portrait makes
 * the same layered picture for both, and Place gives the spots of the grid. The views, the spots
 * and the add button are handed to a ChildPortraits component on the canvas, and the portraits
 * start inactive. Clicking a portrait in the picker switches the family's child and closes the
 * popup, while the main menu's button shows the popup through the menu manager.
 */
#include "scenes/child_picker_popup.h"

#include <string>

#include "flow/grown_up_gate.h"
#include "flow/play_on_click.h"
#include "menus/child_picker_menu.h"
#include "menus/child_portraits.h"
#include "menus/menu_manager.h"
#include "platform/app/application.h"
#include "platform/core/world.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/ui_kit.h"
#include "scenes/popup_rows.h"
#include "services/family.h"

namespace game {

namespace {

using engine::Vec2;

// Layout of the 1920 x 1080 reference screen (y up): the main menu's portrait in the free top-left
// corner, and on the picker's panel two rows of three big portraits from its middle.
constexpr Vec2 CHILD_BUTTON_CENTRE{150, 950};
constexpr float CHILD_BUTTON_SIZE = 190;
constexpr float PORTRAIT_SIZE = 300;
// Together with ROW_PITCH this must leave room for the halos: 300 wide portraits have halos of
// 348, so 400 leaves 52 between neighbours and the row pitch of 360 leaves 12.
constexpr float PORTRAIT_PITCH_X = 400;
constexpr float FIRST_ROW_Y = 150;
constexpr float ROW_PITCH = 360;
constexpr int COLUMNS = 3;
constexpr float ANIMAL_SHARE = 0.8f;  // of the ring
// Above 1, so the halo reaches out past the ring.
constexpr float HALO_SHARE = 1.16f;
constexpr const char* TARGET_SPRITE = "ui/portrait_ring";
constexpr const char* HALO_SPRITE = "ui/portrait_halo";
constexpr const char* ADD_SPRITE = "ui/portrait_add";

engine::Image& Picture(engine::SceneObject& o, const char* sprite) {
    return ui::AddImage(o, o.App().GetGraphics().Sprites().Get(sprite));
}

/// A portrait on `o`: the button's picture, the coloured ring, the animal and the halo over it.
ChildPortraits::View Portrait(engine::SceneObject& o, float size, std::function<void()> onClick) {
    engine::Image& target = Picture(o, TARGET_SPRITE);
    // The button sits on `o` with its own image as the target; the ring, animal and halo are
    // children laid over it.
    AddClickButton(o, target, std::move(onClick));
    engine::SceneObject& ring = ui::Element(o, "Ring", {0.5f, 0.5f}, {0, 0}, {size, size});
    engine::SceneObject& animal =
        ui::Element(o, "Animal", {0.5f, 0.5f}, {0, 0}, {size * ANIMAL_SHARE, size * ANIMAL_SHARE});
    engine::SceneObject& halo = ui::Element(o, "Halo", {0.5f, 0.5f}, {0, 0}, {size * HALO_SHARE, size * HALO_SHARE});
    ChildPortraits::View view{engine::Ref<engine::Image>(&target),
                              engine::Ref<engine::Image>(&Picture(ring, TARGET_SPRITE)),
                              engine::Ref<engine::Image>(&Picture(animal, ADD_SPRITE)),
                              engine::Ref<engine::Image>(&Picture(halo, HALO_SPRITE))};
    for (engine::Image* image : {view.ring.Get(), view.animal.Get(), view.halo.Get()}) {
        // These pictures cover the button's image, so they let the pointer through to it.
        image->raycastTarget = false;
        image->preserveAspect = true;
    }
    halo.SetActive(false);
    return view;
}

Vec2 Place(int index) {
    const int column = index % COLUMNS;
    const int row = index / COLUMNS;
    // Columns are centred on x 0: indexes 0, 1 and 2 give x -400, 0 and 400 at y 150. Index 4 is
    // column 1 of row 1, which gives {0, -210}.
    return {(static_cast<float>(column) - (COLUMNS - 1) * 0.5f) * PORTRAIT_PITCH_X,
            FIRST_ROW_Y - ROW_PITCH * static_cast<float>(row)};
}

// Runs from a click, well after the build, so the menu and its manager are both looked up again;
// if either has gone, nothing happens.
void ClosePicker(const engine::Ref<ChildPickerMenu>& picker) {
    ChildPickerMenu* menu = picker.Get();
    if (!menu) return;
    if (MenuManager* manager = menu->menuManager.Get()) manager->HideIfTop(*menu, false);
}

}  // namespace

ChildPickerMenu& BuildChildPicker(engine::SceneObject& canvas, engine::SceneObject& mainMenu, MenuManager& manager) {
    engine::World& world = canvas.GetWorld();
    // `batch` lives until the function returns, so fields filled in after AddComponent still count
    // as part of the creation.
    engine::World::Batch batch(world);  // the menu is created once its parts are set
    const rows::Frame frame = rows::PopupFrame(canvas, "ChildPicker", "");
    auto& menu = frame.root->AddComponent<ChildPickerMenu>();
    auto& portraits = canvas.AddComponent<ChildPortraits>();
    const engine::Ref<ChildPickerMenu> picker(&menu);

    for (int i = 0; i < Family::MAX_CHILDREN; ++i) {
        engine::SceneObject& o = ui::Element(*frame.panel, "Child" + std::to_string(i), {0.5f, 0.5f}, Place(i),
                                             {PORTRAIT_SIZE, PORTRAIT_SIZE});
        // The click handler keeps a copy of the index and a Ref to the menu. The switch comes
        // first, so the new child is already chosen when the popup closes.
        portraits.children.push_back(Portrait(o, PORTRAIT_SIZE, [picker, i] {
            Family::Instance().Switch(i);
            ClosePicker(picker);
        }));
        // Pushed in step with `children`, so the same index means the same child in both lists.
        portraits.places.push_back(Place(i));
        o.SetActive(false);
    }
    // Spot 1, the middle of the first row, is also the second portrait's place; the portraits have
    // just been made inactive, so they don't clash here.
    engine::SceneObject& add =
        ui::Element(*frame.panel, "AddChild", {0.5f, 0.5f}, Place(1), {PORTRAIT_SIZE, PORTRAIT_SIZE});
    // The child is added only in the callback passed to the gate, not by the click itself. `world`
    // is held by reference, so it has to outlive this button.
    AddClickButton(add, Picture(add, ADD_SPRITE),
                   [&world] { GrownUpGate::Ask(world, [] { Family::Instance().AddChild(); }); });
    portraits.addChild = engine::Ref<engine::RectTransform>(add.GetComponent<engine::RectTransform>());

    // The button keeps a Ref and tests it at each click, so a click after the manager has gone
    // does nothing.
    const engine::Ref<MenuManager> managerRef(&manager);
    engine::SceneObject& button =
        ui::At(mainMenu, "ChildButton", CHILD_BUTTON_CENTRE, {CHILD_BUTTON_SIZE, CHILD_BUTTON_SIZE});
    portraits.current = Portrait(button, CHILD_BUTTON_SIZE, [managerRef] {
        if (managerRef) managerRef->Show(CHILD_PICKER_MENU_NAME);
    });
    button.SetActive(false);

    rows::FinishPopup(frame, menu);
    return menu;
}

}  // namespace game
