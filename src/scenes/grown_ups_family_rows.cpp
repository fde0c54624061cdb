#include "scenes/grown_ups_family_rows.h"

#include <string>

#include "flow/play_on_click.h"
#include "menus/grown_ups_menu.h"
#include "platform/app/application.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite_library.h"
#include "platform/core/scene_object.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "presentation/ui_kit.h"
#include "scenes/grown_ups_popup.h"
#include "scenes/popup_rows.h"
#include "services/family.h"
#include "services/play_time_limit.h"

namespace game {

namespace {

constexpr const char* TIME_ICON = "sleep/zzz";
constexpr const char* ADD_SPRITE = "ui/portrait_add";
constexpr float ADD_SIZE = 110;

int RowOf(GrownUpsRow row) { return static_cast<int>(row); }

std::string Caption(int minutes) { return minutes == 0 ? "Off" : std::to_string(minutes) + " minutes a day"; }

int IndexOf(int minutes) {
    for (size_t i = 0; i < std::size(PlayTimeLimit::CHOICES); ++i)
        if (PlayTimeLimit::CHOICES[i] == minutes) return static_cast<int>(i);
    return 0;
}

}  // namespace

void TimeLimitRow(engine::SceneObject& panel, GrownUpsMenu& menu) {
    engine::Dropdown& list = rows::ListRow(panel, "TimeLimit", RowOf(GrownUpsRow::TimeLimit), TIME_ICON, "Play time");
    for (int minutes : PlayTimeLimit::CHOICES) list.options.push_back(Caption(minutes));
    list.onValueChanged.AddListener([](int index) {
        if (index >= 0 && index < static_cast<int>(std::size(PlayTimeLimit::CHOICES)))
            PlayTimeLimit::Instance().SetLimitMinutes(PlayTimeLimit::CHOICES[index]);
    });
    menu.onShown.AddListener([shown = engine::Ref<engine::Dropdown>(&list)] {
        if (shown) shown->SetValueWithoutNotify(IndexOf(PlayTimeLimit::Instance().LimitMinutes()));
    });
}

void ChildrenRow(engine::SceneObject& panel, GrownUpsMenu& menu) {
    const int row = RowOf(GrownUpsRow::Children);
    rows::RowLabel(panel, "Children", row, ADD_SPRITE, "Children");
    engine::SceneObject& add = rows::RowElement(panel, "AddChild", rows::CONTROL_X, row, {ADD_SIZE, ADD_SIZE});
    AddClickButton(add, ui::AddImage(add, add.App().GetGraphics().Sprites().Get(ADD_SPRITE)), [] { Family::Instance().AddChild(); });
    menu.onShown.AddListener([shown = engine::Ref<engine::Image>(add.GetComponent<engine::Image>())] {
        if (shown) shown->Owner().SetActive(Family::Instance().CanAdd());
    });
}

}  // namespace game
