/*
 * Shows the win picture once in lively and once in calm motion and follows the scale of its badge
 * frame by frame. Both must settle at scale 1, but only the lively one may grow past it on the
 * way.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/minigame_screen.h"
#include "minigames/minigame_catalog.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "test_app.h"

using namespace game;
using testing_support::MakeTestApp;
using testing_support::RunFrames;

namespace {

TEST(EndPicture, TheWinBadgeSpringsPastItsSizeOnlyOutsideCalmMotion) {
    for (const bool calm : {false, true}) {
        SCOPED_TRACE(calm ? "calm" : "lively");
        auto app = MakeTestApp();
        app->Clips().AddRecipes(GameSounds());  // the jingle
        app->SetCalmMotion(calm);
        engine::SceneObject& root = app->GetWorld().CreateObject("Minigame");
        const MinigameScreen screen =
            BuildMinigameScreen(root, {"minigame/gesture_tap_0", "TAP!", "", "", ""}, false, EndAnimal{});
        RunFrames(*app, 1);
        screen.ShowEndPicture(true);
        const engine::SceneObject* badge = screen.winAnimation->FindChild("Badge");
        ASSERT_NE(badge, nullptr);
        // The overshoot lasts just part of the pop, so the largest scale over all the frames is
        // kept; the final scale alone would look the same in both modes.
        float largest = 0;
        for (int frame = 0; frame < 64; ++frame) {  // a second: the pop is over
            RunFrames(*app, 1);
            largest = std::max(largest, badge->GetTransform().LocalScale().x);
        }
        EXPECT_FLOAT_EQ(badge->GetTransform().LocalScale().x, 1);
        if (calm) {
            EXPECT_LE(largest, 1.0f);
        } else {
            EXPECT_GT(largest, 1.05f);
        }
    }
}

}  // namespace
