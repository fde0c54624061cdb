/*
 * Builds a button that acts on the press: the pointer going down plays the click, swaps and
 * squashes the picture, then runs onPress, and the pointer going up restores the picture. The
 * handlers hold the image by Ref and test it before touching it.
 */
#include "flow/press_button.h"

#include "flow/play_on_click.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/input/pointer_events.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "presentation/effects.h"
#include "presentation/sprite_kit.h"
#include "presentation/ui_kit.h"

namespace game {

namespace {
constexpr engine::Vec2 PRESS_SQUASH{0.08f, 0.1f};
constexpr float PRESS_SQUASH_SECONDS = 0.25f;
}  // namespace

engine::SceneObject& BuildPressButton(engine::SceneObject& canvas, const std::string& name, engine::Vec2 centre,
                                      float size, const std::string& sprite, const std::string& pressedSprite,
                                      std::function<void()> onPress) {
    engine::SpriteLibrary& sprites = Sprites(canvas.App());
    engine::SceneObject& o = ui::At(canvas, name, centre, {size, size});
    // The picture sits on a child, so the squash moves that child and not the object holding the
    // button.
    engine::Image& image = ui::AddImage(ui::Fill(o, "Picture"), sprites.Get(sprite));
    // The click action is empty because onPress runs from onDown; AddClickButton also adds the
    // PointerEvents fetched below.
    engine::Button& button = AddClickButton(o, image, {});
    button.colors.pressed = {1, 1, 1, 1};  // the pressed picture shows the press
    auto* events = o.GetComponent<engine::PointerEvents>();
    const engine::Sprite rest = image.sprite;
    // The click handler is captured before onDown is overwritten; without calling it the button
    // would be silent.
    events->onDown = [click = events->onDown, imageRef = engine::Ref<engine::Image>(&image),
                      pressed = sprites.Get(pressedSprite),
                      onPress = std::move(onPress)](const engine::PointerEvent& e) {
        if (click) click(e);
        if (engine::Image* picture = imageRef.Get()) {
            picture->sprite = pressed;
            Squash(picture->Owner(), PRESS_SQUASH, PRESS_SQUASH_SECONDS);
        }
        if (onPress) onPress();
    };
    events->onUp = [imageRef = engine::Ref<engine::Image>(&image), rest](const engine::PointerEvent&) {
        if (engine::Image* picture = imageRef.Get()) picture->sprite = rest;
    };
    return o;
}

}  // namespace game
