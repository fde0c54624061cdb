#include "scenes/how_to_play_pages.h"

namespace game {

namespace {

// The pictures are the launcher badges (and the flipper's happy turtle, which has no launcher)
// until the how-to pictures named at each line's end are drawn; then the picture is that name.
constexpr HowToPlayPage PAGES[] = {
    {"PandaMinigame", "launchers/panda_0_0", "Odd panda out", "Tap the panda that is different"},  // howto/pandas
    {"BirdSongMinigame", "launchers/bird_0_0", "Bird song", "Listen to the bird,\nthen tap its notes in the same order"},  // howto/bird
    {"EggHatchMinigame", "launchers/chick_0_0", "Hatch the egg", "Rub the egg until it hatches"},  // howto/egg
    {"SnakeMinigame", "launchers/snake_0_0", "Hungry snake", "Drag the snake to the apple"},  // howto/snake
    {"TurtleTupperMinigame", "launchers/turtle_0_0", "Sleepy turtles", "Tap the sleeping turtles to wake them"},  // howto/turtletap
    {"OwlMinigame", "launchers/owl_0_0", "Wobbly owl", "Keep the owl standing\nwith the left and right buttons"},  // howto/owl
    {"CrabMinigame", "launchers/crab_0_0", "Crab run", "Move the crab up and down\npast the beach toys"},  // howto/crab
    {"CrocoMinigame", "launchers/crocodile_0_0", "Clean teeth", "Brush every sugar bug\noff the crocodile's teeth"},  // howto/croco
    {"TurtleFlipperMinigame", "flipper/turtle_happy_0_0", "Turtle flip",
     "Tap a turtle when the arrow points up\nso it lands on its feet"},  // howto/flipper
};

}  // namespace

std::span<const HowToPlayPage> HowToPlayPages() { return PAGES; }

}  // namespace game
