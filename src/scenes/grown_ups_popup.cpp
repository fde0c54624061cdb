#include "scenes/grown_ups_popup.h"

#include "menus/grown_ups_menu.h"
#include "platform/core/world.h"
#include "scenes/popup_rows.h"

namespace game {

GrownUpsMenu& BuildGrownUpsPopup(engine::SceneObject& canvas) {
    engine::World::Batch batch(canvas.GetWorld());  // the menu is created once its rows are set
    const rows::Frame frame = rows::PopupFrame(canvas, "GrownUps", "Grown-ups");
    auto& menu = frame.root->AddComponent<GrownUpsMenu>();
    rows::FinishPopup(frame, menu);
    return menu;
}

}  // namespace game
