/*
 * A fixed table of page texts and picture names, handed out as a read-only view. The array and its
 * string literals have static storage, so the span and the pointers in it stay valid for the whole
 * run and callers need not copy them.
 */
#include "scenes/how_to_play_pages.h"

namespace game {

namespace {

// Each picture shows the animal and the gesture at once, for a child who cannot read the line.
constexpr HowToPlayPage PAGES[] = {
    {"PandaMinigame", "howto/pandas", "Odd panda out", "Tap the panda that is different"},
    {"BirdSongMinigame", "howto/bird", "Bird song", "Listen to the bird,\nthen tap its notes in the same order"},
    {"EggHatchMinigame", "howto/egg", "Hatch the egg", "Rub the egg until it hatches"},
    {"SnakeMinigame", "howto/snake", "Hungry snake", "Drag the snake to the apple"},
    {"TurtleTupperMinigame", "howto/turtletap", "Sleepy turtles", "Tap the sleeping turtles to wake them"},
    {"OwlMinigame", "howto/owl", "Wobbly owl", "Keep the owl standing\nwith the left and right buttons"},
    {"CrabMinigame", "howto/crab", "Crab run", "Move the crab up and down\npast the beach toys"},
    {"CrocoMinigame", "howto/croco", "Clean teeth", "Brush every sugar bug\noff the crocodile's teeth"},
    {"TurtleFlipperMinigame", "howto/flipper", "Turtle flip",
     "Tap a turtle when the arrow points up\nso it lands on its feet"},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed here.
std::span<const HowToPlayPage> HowToPlayPages() { return PAGES; }

}  // namespace game
