/*
 * Checks the report of texts too large for their boxes. Each test builds text fields under one
 * canvas in a test application, then hands DescribeOverflowingTexts a list of window sizes and
 * compares the whole report. The results depend on real glyph widths, so nothing runs without a
 * font.
 */
#include "platform/app/text_fit_check.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/font_library.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "test_app.h"

namespace engine {
namespace {

constexpr const char* SIZES_NOTE = "checked at two window sizes";

class TextFitCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip returns from SetUp at once, and the test body is then not run either.
        if (!app->GetGraphics().Fonts().Available()) GTEST_SKIP() << "no font installed";
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
    }
    // The box is centred on its anchor and its size is in canvas units. The returned reference
    // lets a test change the field before the check.
    Text& Field(const std::string& name, const std::string& words, Vec2 size) {
        SceneObject& o = canvas.CreateChild(name);
        o.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, size);
        Text& text = o.AddComponent<Text>();
        text.text = words;
        text.fontSize = 40;
        return text;
    }

    // Must stay above canvas, which refers to an object in this application's world; members are
    // initialised in the order they are declared.
    std::unique_ptr<Application> app = testing_support::MakeTestApp();
    SceneObject& canvas = app->GetWorld().CreateObject("Canvas");
};

// One field and two sizes give two lines, in the order of the sizes passed in. The cramped field
// is switched off to show that hidden texts are checked too.
TEST_F(TextFitCheckTest, NamesEveryFieldThatDoesNotFitAtEachSizeShownOrNot) {
    Field("Roomy", "Play", {400, 80});
    Field("Cramped", "Forget this child's zoo", {60, 30}).Owner().SetActive(false);
    const std::string report = DescribeOverflowingTexts(*app, {{1280, 720}, {1080, 1920}});
    EXPECT_EQ(report,
              "overflow: Canvas/Cramped \"Forget this child's zoo\" language en at 1280x720\n"
              "overflow: Canvas/Cramped \"Forget this child's zoo\" language en at 1080x1920\n")
        << SIZES_NOTE;
}

// With wrap off, the first field can fit its 150 units only by shrinking from size 40; the second
// may break its words over several lines.
TEST_F(TextFitCheckTest, ATextThatFitsOnlyShrunkOrWrappedIsNoOverflow) {
    Field("Shrunk", "Grown-ups", {150, 80}).wrap = false;
    Field("Wrapped", "Tap the panda that is different", {300, 200});
    EXPECT_EQ(DescribeOverflowingTexts(*app, {{1920, 1080}, {1024, 768}}), "") << SIZES_NOTE;
}

}  // namespace
}  // namespace engine
