/*
 * Fills a world with one fixed picture of the engine's drawing and controls. World sprites come
 * first: a camera, a backdrop and four animals that each vary position, rotation and scale. A
 * canvas follows with a title, a panel of controls and a wrapped paragraph. Two helpers make the
 * placed UI objects and their text, and pictures are fetched by name from the application's sprite
 * library, so the world must already belong to an application with graphics. Controls get their
 * parts first and their value last, without notifying listeners.
 */
#include "support/showcase_scene.h"

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/render/sprite_view.h"
#include "platform/render/viewport.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_group.h"

namespace testing_support {

using namespace engine;

namespace {
const Color INK = Color::FromHex(0x2B2D42);
const Color CREAM = Color::FromHex(0xFFF5E1);

// `at` counts from the parent's corner anchor {0, 0}. The controls inside the panel move their
// anchors to its middle afterwards, which turns the same numbers into offsets from the centre.
SceneObject& UiChild(SceneObject& parent, const char* name, Vec2 at, Vec2 size) {
    SceneObject& o = parent.CreateChild(name);
    o.AddComponent<RectTransform>().Place({0, 0}, at, size);
    return o;
}

// The text sits on a child stretched over `parent`, so its area follows the parent's size. The
// component is returned so a caller can adjust it or hand it to a control.
Text& Label(SceneObject& parent, const char* text, float size) {
    SceneObject& o = parent.CreateChild("Label");
    o.AddComponent<RectTransform>().Stretch();
    auto& t = o.AddComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.color = INK;
    return t;
}
}  // namespace

void BuildShowcaseScene(World& world) {
    Application& app = world.App();
    SpriteLibrary& sprites = app.GetGraphics().Sprites();

    SceneObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<Camera>();

    SceneObject& background = world.CreateObject("Background");
    auto& bg = background.AddComponent<SpriteView>();
    bg.sprite = sprites.Get("panda/background");
    // Dividing the reference width in pixels by the pixels per unit gives world units, so the
    // backdrop spans the reference view from side to side.
    bg.size = {Viewport::REFERENCE_WIDTH / Viewport::PIXELS_PER_UNIT, 10};
    // The negative order keeps the backdrop behind the animals.
    bg.sortingOrder = -10;

    const char* animals[] = {"panda/panda0_0_0", "panda/panda1_0_0", "bird/bird_0_0", "egg/egg_1_0"};
    for (int i = 0; i < 4; ++i) {
        SceneObject& o = world.CreateObject(std::string("Animal") + std::to_string(i));
        // The four animals stand 3.2 units apart, at x = -6, -2.8, 0.4 and 3.6.
        o.GetTransform().SetLocalPosition({-6.0f + 3.2f * i, 1.0f});
        // Gives -18, -6, 6 and 18 degrees, so both directions of rotation appear.
        o.GetTransform().SetLocalRotation(i * 12.0f - 18);
        // Only the width grows, from 1.0 to 1.6, which shows uneven scaling together with
        // rotation.
        o.GetTransform().SetLocalScale({1.0f + 0.2f * i, 1.0f, 1});
        auto& view = o.AddComponent<SpriteView>();
        view.sprite = sprites.Get(animals[i]);
        // One case each: only the second animal is mirrored, and only the last is tinted and
        // partly transparent.
        view.flipX = i == 1;
        view.color = i == 3 ? Color{0.7f, 0.8f, 1.0f, 0.8f} : Color{};
    }

    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();

    SceneObject& title = UiChild(canvas, "Title", {960, 1000}, {1600, 120});
    Label(title, "Zoo Rescue — engine showcase", 72);

    SceneObject& panel = UiChild(canvas, "Panel", {960, 250}, {1800, 400});
    auto& panelImage = panel.AddComponent<Image>();
    panelImage.sprite = sprites.Get("ui/panel");
    panel.AddComponent<UiGroup>().alpha = 0.95f;

    SceneObject& button = UiChild(panel, "PlayButton", {-600, 0}, {240, 240});
    auto& buttonImage = button.AddComponent<Image>();
    buttonImage.sprite = sprites.Get("menu/play_button");
    button.AddComponent<Button>().targetGraphic = Ref<Graphic>(&buttonImage);
    // With centre anchors, x = -600 in the 1800 wide panel lies 300 from its left edge. The other
    // controls in the panel are anchored the same way.
    button.GetComponent<RectTransform>()->anchorMin = button.GetComponent<RectTransform>()->anchorMax = {0.5f, 0.5f};

    SceneObject& slider = UiChild(panel, "Slider", {-150, 60}, {500, 50});
    auto& sliderRect = *slider.GetComponent<RectTransform>();
    sliderRect.anchorMin = sliderRect.anchorMax = {0.5f, 0.5f};
    slider.AddComponent<Image>().color = Color::FromHex(0xB5793E);
    SceneObject& fill = slider.CreateChild("Fill");
    auto& fillRect = fill.AddComponent<RectTransform>();
    // Both anchors have x = 0 and the size delta is zero, so the fill starts with no width but the
    // slider's full height. Its width is left to the slider, which receives this rect below.
    fillRect.anchorMin = {0, 0};
    fillRect.anchorMax = {0, 1};
    fillRect.sizeDelta = {0, 0};
    fill.AddComponent<Image>().color = Color::FromHex(0xFFD23F);
    auto& sliderControl = slider.AddComponent<Slider>();
    sliderControl.fillRect = Ref<RectTransform>(&fillRect);
    sliderControl.SetValueWithoutNotify(0.65f);

    SceneObject& toggle = UiChild(panel, "Toggle", {-150, -80}, {80, 80});
    auto& toggleRect = *toggle.GetComponent<RectTransform>();
    toggleRect.anchorMin = toggleRect.anchorMax = {0.5f, 0.5f};
    toggle.AddComponent<Image>().color = CREAM;
    SceneObject& check = toggle.CreateChild("Check");
    // An inset of 14 on each side leaves a 52 by 52 mark inside the 80 by 80 box.
    check.AddComponent<RectTransform>().Stretch(14, 14, 14, 14);
    check.AddComponent<Image>().color = Color::FromHex(0x3FA34D);
    auto& toggleControl = toggle.AddComponent<Toggle>();
    toggleControl.graphic = Ref<SceneObject>(&check);
    toggleControl.SetIsOnWithoutNotify(true);

    SceneObject& dropdown = UiChild(panel, "Dropdown", {400, 60}, {420, 90});
    auto& dropdownRect = *dropdown.GetComponent<RectTransform>();
    dropdownRect.anchorMin = dropdownRect.anchorMax = {0.5f, 0.5f};
    dropdown.AddComponent<Image>().color = CREAM;
    auto& dropdownControl = dropdown.AddComponent<Dropdown>();
    dropdownControl.options = {"1280 x 720", "1920 x 1080"};
    dropdownControl.captionText = Ref<Text>(&Label(dropdown, "", 40));
    // The value is a zero-based index into the options, so 1 selects "1920 x 1080". Options and
    // caption are assigned first so the selection has something to refer to.
    dropdownControl.SetValueWithoutNotify(1);

    SceneObject& bar = UiChild(panel, "TimerBar", {400, -80}, {500, 50});
    auto& barRect = *bar.GetComponent<RectTransform>();
    barRect.anchorMin = barRect.anchorMax = {0.5f, 0.5f};
    bar.AddComponent<Image>().sprite = sprites.Get("minigame/timer_back");
    SceneObject& barFill = bar.CreateChild("Fill");
    barFill.AddComponent<RectTransform>().Stretch();
    auto& barImage = barFill.AddComponent<Image>();
    barImage.sprite = sprites.Get("minigame/timer_fill");
    // Unlike the slider's fill, this rect keeps the bar's full size and the image itself draws
    // only 0.4 of its picture.
    barImage.fillAmount = 0.4f;

    SceneObject& wrapped = UiChild(canvas, "Wrapped", {1650, 650}, {420, 300});
    // The text has both an explicit line break and a line too long for the 420 wide box, so both
    // ways of starting a new line are visible.
    Label(wrapped, "Progress through game\nto unlock, and a long line that wraps to the width", 36).wrap = true;
}

}  // namespace testing_support
