// Whatever its text, a text field draws nothing outside its own rectangle: a text that fits is
// shrunk or wrapped into it, and one that does not fit even so is drawn smaller still.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/backend/render_device.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/font_library.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/test_folders.h"
#include "test_app.h"

namespace engine {
namespace {

struct Inked {
    int inside = 0, outside = 0;
};

/// Draws one text field and counts the pixels that differ from the background, inside its screen
/// rectangle (a pixel of filtering around it included) and outside.
Inked DrawField(const std::string& words, Vec2 size, bool wrap) {
    std::unique_ptr<Application> app = testing_support::MakeTestApp();
    if (!app->GetGraphics().Fonts().Available()) return {};
    SceneObject& canvas = app->GetWorld().CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    SceneObject& field = canvas.CreateChild("Field");
    field.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, size);
    Text& text = field.AddComponent<Text>();
    text.text = words;
    text.fontSize = 60;
    text.wrap = wrap;
    text.color = {1, 0, 0, 1};
    app->RunFrame();
    std::string error;
    const std::string shot = (testing_support::ProcessFolder() / "text-bounds.png").string();
    EXPECT_TRUE(app->SaveScreenshot(shot, error)) << error;
    const PixelImage frame = app->GetGraphics().Device()->ReadFrame();
    const Rect r = app->ScreenRectOf(field);
    const Rgba8 background = frame.At(0, 0);
    Inked inked;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            if (frame.At(x, y) == background) continue;
            const bool inside = x >= std::floor(r.x) - 1 && x <= std::ceil(r.x + r.w) + 1 && y >= std::floor(r.y) - 1 &&
                                y <= std::ceil(r.y + r.h) + 1;
            ++(inside ? inked.inside : inked.outside);
        }
    return inked;
}

TEST(TextBounds, NothingIsDrawnOutsideTheFieldWhateverTheText) {
    const struct {
        const char* words;
        Vec2 size;
        bool wrap;
    } cases[] = {
        {"Play", {400, 100}, false},                                            // fits as it is
        {"Forget this child's zoo", {400, 100}, false},                         // shrinks
        {"Tap the panda that is different, then the next", {500, 240}, true},   // wraps
        {"Unterwasserschildkrötenrettungsstation", {300, 240}, true},           // a word broken
        {"Forget this child's zoo? The story seen is lost.", {120, 40}, true},  // does not fit at all
        {"Forget this child's zoo", {90, 30}, false},                           // nor on one line
    };
    for (const auto& c : cases) {
        const Inked inked = DrawField(c.words, c.size, c.wrap);
        EXPECT_GT(inked.inside, 0) << c.words << ": nothing drawn";
        EXPECT_EQ(inked.outside, 0) << c.words << ": drawn outside its field";
    }
}

}  // namespace
}  // namespace engine
