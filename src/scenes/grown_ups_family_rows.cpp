/*
 * Builds two rows of the grown-ups page, one choosing the daily play-time limit and one adding or
 * removing a child. The controls keep no state of their own: clicks and choices go straight to
 * PlayTimeLimit and Family, and GrownUpsMenu::onShown reads the values back whenever the page is
 * shown. Removal takes two steps, since the first button only opens a question and its yes button
 * does the removing. Handlers hold engine::Ref handles and test them before touching a control.
 */
#include "scenes/grown_ups_family_rows.h"

#include <functional>
#include <string>

#include "flow/play_on_click.h"
#include "menus/grown_ups_menu.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/locale/text_marker.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/palette.h"
#include "presentation/ui_kit.h"
#include "scenes/grown_ups_popup.h"
#include "scenes/popup_rows.h"
#include "services/family.h"
#include "services/play_time_limit.h"

namespace game {

namespace {

constexpr const char* TIME_ICON = "sleep/zzz";
constexpr const char* ADD_SPRITE = "ui/portrait_add";
constexpr const char* REMOVE_SPRITE = "ui/portrait_remove";
constexpr const char* YES_SPRITE = "ui/toggle_on";  // a tick and a cross, as on the page's switches
constexpr const char* NO_SPRITE = "ui/toggle_off";
constexpr float BUTTON_SIZE = 110;
// Between the two buttons' centres: each sits 120 from CONTROL_X, which leaves 130 clear between
// buttons 110 wide.
constexpr float BUTTON_GAP = 240;
constexpr float CONFIRM_WIDTH = 1300;
// Must fit between the portrait and the answers: in a strip 1300 wide the text runs from 132 to
// 972, and the yes button starts at 1069.
constexpr float QUESTION_WIDTH = 840;
constexpr float ANSWER_SIZE = 110;

engine::Sprite Sprite(engine::SceneObject& o, const char* name) { return o.App().GetGraphics().Sprites().Get(name); }

// An empty `onClick` becomes a handler that does nothing, because calling an empty std::function
// throws. ChildrenRow passes nullptr for RemoveChild and adds the real listener once the question
// exists.
engine::SceneObject& RoundButton(engine::SceneObject& panel, const char* name, const char* sprite, float x,
                                 const rows::Row& row, std::function<void()> onClick) {
    engine::SceneObject& o = rows::RowElement(panel, name, x, row, {BUTTON_SIZE, BUTTON_SIZE});
    AddClickButton(
        o, ui::AddImage(o, Sprite(o, sprite)), onClick ? std::move(onClick) : [] {});
    return o;
}

// Zero means no limit and gets a word instead of a number. Otherwise `minutes` is used twice, to
// pick the singular or plural form and to fill in the number, so 20 reads "20 minutes a day".
engine::Phrase Caption(int minutes) {
    if (minutes == 0) return N_("Off");
    // TRANSLATORS: a choice of the daily play-time limit; %1$d is the number of minutes.
    return engine::Phrase(NP_("%1$d minute a day", "%1$d minutes a day"), static_cast<std::uint64_t>(minutes))
        .With(minutes);
}

// The list position of a stored limit; a value that is not among the choices shows the first
// entry.
int IndexOf(int minutes) {
    for (size_t i = 0; i < std::size(PlayTimeLimit::CHOICES); ++i)
        if (PlayTimeLimit::CHOICES[i] == minutes) return static_cast<int>(i);
    return 0;
}

}  // namespace

void TimeLimitRow(engine::SceneObject& panel, GrownUpsMenu& menu) {
    engine::Dropdown& list =
        rows::ListRow(panel, "TimeLimit", RowOf(GrownUpsRow::TimeLimit), TIME_ICON, N_("Play time"));
    // Captions go in the order of CHOICES, so the index the list reports is also the index into
    // CHOICES.
    for (int minutes : PlayTimeLimit::CHOICES) {
        list.optionPhrases.push_back(Caption(minutes));
        list.options.push_back(list.optionPhrases.back().English());
    }
    list.onValueChanged.AddListener([](int index) {
        if (index >= 0 && index < static_cast<int>(std::size(PlayTimeLimit::CHOICES)))
            PlayTimeLimit::Instance().SetLimitMinutes(PlayTimeLimit::CHOICES[index]);
    });
    // Set without notifying, so that showing the stored limit does not store it again.
    menu.onShown.AddListener([shown = engine::Ref<engine::Dropdown>(&list)] {
        if (shown) shown->SetValueWithoutNotify(IndexOf(PlayTimeLimit::Instance().LimitMinutes()));
    });
}

void ChildrenRow(engine::SceneObject& panel, GrownUpsMenu& menu) {
    const rows::Row row = RowOf(GrownUpsRow::Children);
    // TRANSLATORS: the row where a grown-up adds or removes a child who plays on this computer.
    rows::RowLabel(panel, "Children", row, ADD_SPRITE, N_("Children"));
    engine::SceneObject& add = RoundButton(panel, "AddChild", ADD_SPRITE, rows::CONTROL_X - BUTTON_GAP * 0.5f, row,
                                           [] { Family::Instance().AddChild(); });
    engine::SceneObject& remove =
        RoundButton(panel, "RemoveChild", REMOVE_SPRITE, rows::CONTROL_X + BUTTON_GAP * 0.5f, row, nullptr);

    // Removing loses a child's whole zoo: the page asks once more, saying so, on the row below.
    engine::SceneObject& confirm = rows::RowElement(
        panel, "RemoveChildConfirm", rows::CONTROL_X - CONFIRM_WIDTH * 0.5f + rows::WIDE_CONTROL_WIDTH * 0.5f,
        rows::RowBelow(row, row.height), {CONFIRM_WIDTH, row.height});
    // The child it is about, by portrait: the page shows no names.
    engine::SceneObject& who =
        ui::Element(confirm, "Who", {0, 0.5f}, {ANSWER_SIZE * 0.5f, 0}, {ANSWER_SIZE, ANSWER_SIZE});
    const engine::Ref<engine::Image> whoRef(&ui::AddImage(who, Sprite(who, ChildAnimalSprite(0))));
    ui::AddText(ui::Element(confirm, "Question", {0, 0.5f}, {ANSWER_SIZE * 1.2f + QUESTION_WIDTH * 0.5f, 0},
                            {QUESTION_WIDTH, row.height}),
                N_("Remove this child? Their level and story are lost."), rows::CAPTION_FONT * 0.75f, palette::INK,
                engine::TextAlign::Left);
    const engine::Ref<engine::RectTransform> confirmRef(confirm.GetComponent<engine::RectTransform>());
    auto hideConfirm = [confirmRef] {
        if (confirmRef) confirmRef->Owner().SetActive(false);
    };
    engine::SceneObject& yes =
        ui::Element(confirm, "RemoveChildYes", {1, 0.5f}, {-ANSWER_SIZE * 1.6f, 0}, {ANSWER_SIZE, ANSWER_SIZE});
    // The child is looked up at the click, not when the question opened. Refresh closes the
    // question after AddChild, so the portrait shown and the child removed stay the same.
    AddClickButton(yes, ui::AddImage(yes, Sprite(yes, YES_SPRITE)), [hideConfirm] {
        Family& family = Family::Instance();
        family.RemoveChild(family.Current());
        hideConfirm();
    });
    engine::SceneObject& no =
        ui::Element(confirm, "RemoveChildNo", {1, 0.5f}, {-ANSWER_SIZE * 0.5f, 0}, {ANSWER_SIZE, ANSWER_SIZE});
    AddClickButton(no, ui::AddImage(no, Sprite(no, NO_SPRITE)), hideConfirm);
    confirm.SetActive(false);
    // The portrait is set at each opening, as the playing child may have changed since the page
    // was built.
    remove.GetComponent<engine::Button>()->onClick.AddListener([confirmRef, whoRef] {
        const Family& family = Family::Instance();
        if (engine::Image* image = whoRef.Get())
            image->sprite =
                image->App().GetGraphics().Sprites().Get(ChildAnimalSprite(family.Portrait(family.Current()).animal));
        if (confirmRef) confirmRef->Owner().SetActive(true);
    });

    const engine::Ref<engine::RectTransform> addRef(add.GetComponent<engine::RectTransform>());
    const engine::Ref<engine::RectTransform> removeRef(remove.GetComponent<engine::RectTransform>());
    // Brings the row in line with the family: which buttons show, and no question left open from
    // an earlier visit.
    auto refresh = [addRef, removeRef, hideConfirm] {
        const Family& family = Family::Instance();
        if (addRef) addRef->Owner().SetActive(family.CanAdd());
        // The first child's zoo is the machine's own profile: it is reset, never removed.
        if (removeRef) removeRef->Owner().SetActive(family.Current() > 0);
        hideConfirm();
    };
    menu.onShown.AddListener(refresh);
    // Added after the button's own handler, so that refresh sees the family as the click left it.
    add.GetComponent<engine::Button>()->onClick.AddListener(refresh);
    yes.GetComponent<engine::Button>()->onClick.AddListener(refresh);
}

}  // namespace game
