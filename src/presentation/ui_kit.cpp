/*
 * Makes UI in two stages: some functions create an object with its RectTransform, the others add a
 * component to an object they are given, fill it in and return it. At goes through Element and
 * Fill through Inset, so each kind of placement is written once. AddButton takes its colours from
 * an existing image, so the image must have its final colour first.
 */
#include "presentation/ui_kit.h"

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"

namespace game::ui {

namespace {
/// Buttons stay their own colour, the face their image was given (the art shows states); pressed
/// ones darken a little.
engine::ColorBlock ButtonColours(engine::Color face) {
    engine::ColorBlock c;
    // The disabled colour equals the normal one, so switching a button off does not grey it by
    // tint.
    c.normal = c.highlighted = c.selected = c.disabled = face;
    // The last factor is 1 to keep the face's opacity: {1, 0.8, 0.6, 0.5} becomes {0.85, 0.68,
    // 0.51, 0.5}.
    c.pressed = face * engine::Color{0.85f, 0.85f, 0.85f, 1};
    return c;
}
}  // namespace

engine::SceneObject& Canvas(engine::World& world, const std::string& name, int sortingOrder) {
    engine::SceneObject& o = world.CreateObject(name);
    o.AddComponent<engine::RectTransform>();
    o.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return o;
}

engine::SceneObject& Element(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject& o = parent.CreateChild(name);
    o.AddComponent<engine::RectTransform>().Place(anchor, position, size);
    return o;
}

engine::SceneObject& At(engine::SceneObject& parent, const std::string& name, engine::Vec2 centre, engine::Vec2 size) {
    return Element(parent, name, {0, 0}, centre, size);
}

engine::SceneObject& Fill(engine::SceneObject& parent, const std::string& name) { return Inset(parent, name, 0); }

engine::SceneObject& Inset(engine::SceneObject& parent, const std::string& name, float margin) {
    engine::SceneObject& o = parent.CreateChild(name);
    // The size follows the parent: a margin of 20 inside a 300 x 100 parent leaves 260 x 60.
    o.AddComponent<engine::RectTransform>().Stretch(margin, margin, margin, margin);
    return o;
}

engine::Image& AddImage(engine::SceneObject& o, engine::Sprite sprite, engine::Color color) {
    auto& image = o.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    return image;
}

engine::Text& AddText(engine::SceneObject& o, const engine::Phrase& text, float fontSize, engine::Color color,
                      engine::TextAlign align) {
    auto& t = o.AddComponent<engine::Text>();
    t.Say(text);
    t.fontSize = fontSize;
    t.color = color;
    t.align = align;
    return t;
}

engine::UiGroup& AddGroup(engine::SceneObject& o, float alpha, bool on) {
    auto& g = o.AddComponent<engine::UiGroup>();
    g.alpha = alpha;
    // Both flags follow `on` and neither looks at `alpha`: a group made invisible with `on` true
    // still has them set, so a caller fading it must handle them too.
    g.interactable = on;
    g.blocksPointer = on;
    return g;
}

engine::Button& AddButton(engine::SceneObject& o, engine::Image& image, std::function<void()> onClick) {
    auto& button = o.AddComponent<engine::Button>();
    button.targetGraphic = engine::Ref<engine::Graphic>(&image);
    // The colour is read once, here. A later change to `image.color` does not reach the button's
    // colour block.
    button.colors = ButtonColours(image.color);
    // An empty function is not registered, because calling an empty std::function throws.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace game::ui
