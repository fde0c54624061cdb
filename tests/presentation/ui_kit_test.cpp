#include <gtest/gtest.h>

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "presentation/ui_kit.h"
#include "support/pointer_driver.h"
#include "test_app.h"

using namespace game;

namespace {

// A button keeps the face its image was given (the gate's green OK, a cream key) through every
// state; a press only darkens it a little.
TEST(UiKitButton, KeepsItsFaceAndDarkensItWhilePressed) {
    auto app = testing_support::MakeTestApp();
    app->Start();
    engine::SceneObject& canvas = ui::Canvas(app->GetWorld(), "Canvas", 0);
    engine::SceneObject& o = ui::At(canvas, "Ok", {960, 540}, {200, 200});
    const engine::Color face = engine::Color::FromHex(0x7BC96F);
    engine::Image& image = ui::AddImage(o, {}, face);
    ui::AddButton(o, image, {});
    testing_support::RunFrames(*app, 2);
    EXPECT_EQ(image.color, face);
    testing_support::PointerDriver pointer(*app);
    pointer.Press(pointer.CentreOf(o));
    EXPECT_LT(image.color.g, face.g);
    EXPECT_GT(image.color.g, face.g * 0.7f) << "a little darker, still the same face";
    pointer.Release();
    EXPECT_EQ(image.color, face);
}

}  // namespace
