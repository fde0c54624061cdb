#include "scenes/zoo_pens.h"

#include <string>

#include "flow/minigame_launcher.h"
#include "flow/player.h"
#include "flow/zoo_mending.h"
#include "minigames/minigame_catalog.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/ui/image.h"
#include "presentation/sprite_renderer_animator.h"
#include "presentation/ui_kit.h"

namespace game {

namespace {

using engine::Vec2;

constexpr const char* RUNDOWN_GROUNDS = "menu/zoo_grounds_rundown";
constexpr const char* MENDED_GROUNDS = "menu/zoo_grounds_mended";
constexpr const char* FESTIVE_GROUNDS = "menu/zoo_grounds_festive";

// Pen centres on the 1920 x 1080 reference screen (y up), in unlock order: a column over each pair
// of launchers, the lower pen first; all clear of the Play button and the launcher row. The grounds
// are drawn for these eight: a launcher beyond them gets no pen until it is given a place here.
constexpr Vec2 PEN_CENTRES[] = {{330, 430},  {330, 660},  {640, 430},  {640, 660},
                                {1280, 430}, {1280, 660}, {1590, 430}, {1590, 660}};
constexpr Vec2 PEN_SIZE{300, 230};
constexpr Vec2 ANIMAL_OFFSET{0, -5};  // standing on the pen's ground, in front of its habitat
constexpr float ANIMAL_SIZE = 160;
constexpr float ANIMAL_SECONDS_PER_FRAME = 0.5f;  // a calm breath, not a dance

/// The pen of the launcher of `type`, as its catalog row gives it; nullptr for none.
const ZooPen* PenOf(MinigameType type) {
    for (const MinigameCatalogRow& row : MinigameCatalog())
        if (row.type == type && row.launcherBadge && row.pen.habitat) return &row.pen;
    return nullptr;
}

engine::Image& Picture(engine::SceneObject& o, const std::string& sprite) {
    engine::Image& image = ui::AddImage(o, o.App().GetGraphics().Sprites().Get(sprite));
    image.raycastTarget = false;  // scenery: a tap goes to what is under it, as on the background
    return image;
}

void AddAnimal(engine::SceneObject& mended, const char* sequence) {
    engine::SceneObject& o = ui::Element(mended, "Animal", {0.5f, 0.5f}, ANIMAL_OFFSET, {ANIMAL_SIZE, ANIMAL_SIZE});
    const std::vector<engine::Sprite> frames = o.App().GetGraphics().Sprites().Sequence(sequence);
    engine::Image& image = ui::AddImage(o, frames.empty() ? engine::Sprite() : frames[0]);
    image.raycastTarget = false;
    image.preserveAspect = true;
    auto& breath = o.AddComponent<SpriteRendererAnimator>();
    breath.sprites = frames;
    breath.image = engine::Ref<engine::Image>(&image);
    breath.secondsForOneSprite = ANIMAL_SECONDS_PER_FRAME;
    breath.decoration = true;
}

}  // namespace

engine::SceneObject& BuildZooGrounds(engine::SceneObject& menu) {
    engine::SceneObject& grounds = ui::Fill(menu, "ZooGrounds");
    Picture(ui::Fill(grounds, "Background"), RUNDOWN_GROUNDS);
    Picture(ui::Fill(grounds, "MendedGrounds"), MENDED_GROUNDS).color.a = 0;
    engine::SceneObject& festive = ui::Fill(grounds, "Festive");
    Picture(festive, FESTIVE_GROUNDS);
    festive.SetActive(false);
    return grounds;
}

ZooMending& AddZooPens(engine::SceneObject& grounds, const std::vector<MinigameLauncher*>& launchers, Player& player) {
    auto& mending = grounds.AddComponent<ZooMending>();
    mending.player = engine::Ref<Player>(&player);
    if (engine::SceneObject* m = grounds.FindChild("MendedGrounds"))
        mending.mendedGrounds = engine::Ref<engine::Image>(m->GetComponent<engine::Image>());
    mending.festive = engine::Ref<engine::SceneObject>(grounds.FindChild("Festive"));
    const size_t slots = sizeof(PEN_CENTRES) / sizeof(PEN_CENTRES[0]);
    for (size_t i = 0; i < launchers.size() && i < slots; ++i) {
        const ZooPen* look = PenOf(launchers[i]->type);
        if (!look) continue;
        engine::SceneObject& pen =
            ui::At(grounds, std::string("Pen") + MinigameTypeName(launchers[i]->type), PEN_CENTRES[i], PEN_SIZE);
        const std::string picture = std::string("menu/pen_") + look->habitat;
        engine::SceneObject& broken = ui::Fill(pen, "Broken");
        Picture(broken, picture + "_broken");
        engine::SceneObject& mended = ui::Fill(pen, "Mended");
        Picture(mended, picture + "_mended");
        AddAnimal(mended, look->animal);
        mended.SetActive(false);
        mending.pens.push_back({engine::Ref<MinigameLauncher>(launchers[i]), engine::Ref<engine::SceneObject>(&broken),
                                engine::Ref<engine::SceneObject>(&mended)});
    }
    return mending;
}

}  // namespace game
