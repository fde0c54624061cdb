#pragma once
// Small builders for the game's UI elements, so scene and template builders read as layout.
// Positions and sizes are in reference pixels (1920 x 1080, y up).
#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/locale/phrase.h"
#include "platform/render/pictures/sprite.h"
#include "platform/render/pictures/text_rasterizer.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class UiGroup;
class World;
}  // namespace engine

namespace game::ui {

/// A root canvas object.
engine::SceneObject& Canvas(engine::World& world, const std::string& name, int sortingOrder = 0);
/// A fixed-size element whose centre sits at `position` from `anchor` (fractions of the parent).
engine::SceneObject& Element(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size);
/// An element centred at `centre`, measured from the parent's bottom-left corner.
engine::SceneObject& At(engine::SceneObject& parent, const std::string& name, engine::Vec2 centre, engine::Vec2 size);
/// An element that fills its parent.
engine::SceneObject& Fill(engine::SceneObject& parent, const std::string& name);
/// An element that fills its parent but for `margin` on every side: a button's label, kept off
/// its rim however long its word is in a language.
engine::SceneObject& Inset(engine::SceneObject& parent, const std::string& name, float margin);
engine::Image& AddImage(engine::SceneObject& o, engine::Sprite sprite, engine::Color color = {});
/// A text field showing `text` (a marked text, or a phrase with a context or values).
engine::Text& AddText(engine::SceneObject& o, const engine::Phrase& text, float fontSize, engine::Color color,
                      engine::TextAlign align = engine::TextAlign::Center);
engine::UiGroup& AddGroup(engine::SceneObject& o, float alpha, bool on);
/// A silent button on the element's Image, in the colour the image was given, that runs `onClick` (the game's
/// buttons click through AddClickButton in flow/play_on_click.h).
engine::Button& AddButton(engine::SceneObject& o, engine::Image& image, std::function<void()> onClick);

}  // namespace game::ui
