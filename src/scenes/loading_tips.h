#pragma once
// The tips the loading screen picks from, one per load: how to play, for children and the grown-ups
// beside them. Keep them short enough for two lines of the tip field.
#include <array>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 11> LOADING_TIPS{
    "Every little game first shows what to do. Tap anywhere to start at once!",
    "Pandas: tap the side panda that is not like the one in the middle.",
    "Bird song: listen to the bird, then press the notes in the same order.",
    "Egg: rub the egg with your finger until the baby inside hatches.",
    "Snake: drag the snake with your finger until it reaches its goal.",
    "Turtles: tap every turtle before the time runs out.",
    "Owl: press left and right to keep the owl standing up.",
    "Crab: move the crab up and down to dodge what comes its way.",
    "Crocodile: drag the toothbrush over the spots until the teeth shine.",
    "Jumping turtles: tap a turtle when the arrow points straight up.",
    "Grown-ups: every finished round opens one more animal to play on its own.",
};

}  // namespace game
