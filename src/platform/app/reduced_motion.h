#pragma once
// Whether the person at the screen has asked their system for less motion.
//
// In a browser this is the page's `prefers-reduced-motion` media query. On the desktop the engine
// asks no desktop service and runs no command (each desktop keeps the switch somewhere else, and
// reaching it means starting programs the game does not control); the environment variable
// REDUCE_MOTION stands in for it there: set to anything but empty or "0", it asks for less motion.
namespace engine {

/// True when the system asks for reduced motion; false when it does not or cannot say.
bool SystemPrefersReducedMotion();

/// The environment variable's reading: true for any value but none, "" or "0".
bool ReducedMotionFromEnvironment(const char* value);

}  // namespace engine
