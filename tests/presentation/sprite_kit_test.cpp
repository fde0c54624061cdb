/*
 * Compares a frame sequence with the one it switches from, in the three possible length relations.
 * A sequence at least as long comes back unchanged; a shorter one is reported in the log and the
 * other sequence is returned.
 */
#include <gtest/gtest.h>

#include "platform/app/application.h"
#include "platform/render/pictures/sprite_library.h"
#include "presentation/sprite_kit.h"
#include "test_app.h"

using namespace game;

namespace {

TEST(SwitchableFrames, ASequenceShorterThanTheOneItSwitchesFromIsReportedAndReplaced) {
    auto app = testing_support::MakeTestApp();
    engine::SpriteLibrary& sprites = Sprites(*app);
    const std::vector<engine::Sprite> three = {sprites.Get("minigame/sparkle"), sprites.Get("minigame/heart_full"),
                                               sprites.Get("minigame/sparkle")};
    // A prefix of the longer sequence, so the two differ in length and not in their shared frames.
    const std::vector<engine::Sprite> two(three.begin(), three.begin() + 2);
    EXPECT_EQ(SwitchableFrames(*app, three, two, "Egg", "sprites1"), three) << "longer is fine";
    EXPECT_EQ(SwitchableFrames(*app, two, two, "Egg", "sprites1"), two);
    // Guards the boundary: equal lengths, 2 against 2, must not count as fewer.
    EXPECT_FALSE(testing_support::Logged(
        *app, "Egg: sprites1 has 2 frames, fewer than the 2 it switches from; it shows those instead"));
    EXPECT_EQ(SwitchableFrames(*app, two, three, "Egg", "sprites2"), three);
    EXPECT_TRUE(testing_support::Logged(
        *app, "Egg: sprites2 has 2 frames, fewer than the 3 it switches from; it shows those instead"));
}

}  // namespace
