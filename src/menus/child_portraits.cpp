/*
 * Polls the family's revision number every frame and redraws the portraits only when it differs
 * from the one last drawn. A refresh covers the main portrait, the row of children and the add
 * button in one pass, so they all show the same state of the family.
 */
#include "menus/child_portraits.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/palette.h"
#include "services/family.h"

namespace game {

namespace {

constexpr engine::Color COLOURS[Family::COLOUR_COUNT] = {palette::CORAL, palette::WATER, palette::SUN,
                                                         palette::LILAC, palette::GRASS, palette::BERRY};

void SetShown(const engine::Ref<engine::Image>& image, bool on) {
    if (image) image->Owner().SetActive(on);
}

}  // namespace

// An index out of range takes the nearest end of the table: -1 gives the first colour.
engine::Color ChildPortraits::Colour(int colour) { return COLOURS[std::clamp(colour, 0, Family::COLOUR_COUNT - 1)]; }

void ChildPortraits::Draw(const View& view, const ChildPortrait& portrait, bool playing) {
    if (engine::Image* ring = view.ring.Get()) ring->color = Colour(portrait.colour);
    if (engine::Image* animal = view.animal.Get())
        animal->sprite = App().GetGraphics().Sprites().Get(ChildAnimalSprite(portrait.animal));
    SetShown(view.halo, playing);
}

void ChildPortraits::Update() {
    if (Family::Instance().Revision() != shownRevision) Refresh();
}

void ChildPortraits::Refresh() {
    const Family& family = Family::Instance();
    shownRevision = family.Revision();
    // With one child the menu is as it always was: no portrait to tap.
    SetShown(current.target, family.Count() >= 2);
    Draw(current, family.Portrait(family.Current()), false);
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        SetShown(children[i].target, i < family.Count());
        // Portrait is asked only for indices below Count; spare views are just hidden.
        if (i < family.Count()) Draw(children[i], family.Portrait(i), i == family.Current());
    }
    if (engine::RectTransform* add = addChild.Get()) {
        add->Owner().SetActive(family.CanAdd());
        // Places count from 0, so with two children the button takes places[2]; once every place
        // is taken it stays where it was.
        if (family.Count() < static_cast<int>(places.size())) add->SetAnchoredPosition(places[family.Count()]);
    }
}

}  // namespace game
