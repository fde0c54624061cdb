/*
 * Builds world pictures by looking sprites up in the application's library and putting them on
 * sprite views. Frame lists can pass two guards, one against an empty sequence and one against a
 * switch target that is too short, so an animator that keeps its index still finds a frame there.
 */
#include "presentation/sprite_kit.h"

#include <string>

#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/render/sprite_view.h"

namespace game {

engine::SpriteLibrary& Sprites(engine::Application& app) { return app.GetGraphics().Sprites(); }

engine::SpriteView& AddView(engine::SceneObject& o, engine::Sprite sprite, engine::Vec2 size, int sortingOrder) {
    auto& view = o.AddComponent<engine::SpriteView>();
    view.sprite = sprite;
    view.size = size;
    view.sortingOrder = sortingOrder;
    return view;
}

std::vector<engine::Sprite> Frames(engine::Application& app, const std::string& base) {
    std::vector<engine::Sprite> frames = Sprites(app).Sequence(base);
    if (frames.empty()) frames.push_back(Sprites(app).Get(base + "_0"));  // logged, and shows the placeholder
    return frames;
}

std::vector<engine::Sprite> SwitchableFrames(engine::Application& app, std::vector<engine::Sprite> frames,
                                             const std::vector<engine::Sprite>& from, const std::string& who,
                                             const std::string& field) {
    // Equal lengths pass. If `from` has 4 frames the kept index can be 3, which a list of 4 covers
    // and a list of 3 does not.
    if (frames.size() >= from.size()) return frames;
    app.GetLog().Error(who + ": " + field + " has " + std::to_string(frames.size()) + " frames, fewer than the " +
                       std::to_string(from.size()) + " it switches from; it shows those instead");
    return from;
}

engine::SpriteView& AddBackground(engine::SceneObject& root, const std::string& sprite) {
    return AddView(root.CreateChild("Background"), Sprites(root.App()).Get(sprite), WORLD_SIZE, BACKGROUND_ORDER);
}

}  // namespace game
