#include "platform/app/reduced_motion.h"

#include <cstdlib>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {
// 0 where the page cannot say (no matchMedia): the ordinary motion.
// The body is JavaScript, which clang-format would break ("===" becomes "== =").
// clang-format off
EM_JS(int, zr_prefers_reduced_motion, (), {
    if (typeof window === "undefined" || !window.matchMedia) return 0;
    return window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});
// clang-format on
}  // namespace
#endif

namespace engine {

bool ReducedMotionFromEnvironment(const char* value) {
    return value != nullptr && value[0] != '\0' && std::strcmp(value, "0") != 0;
}

bool SystemPrefersReducedMotion() {
#ifdef __EMSCRIPTEN__
    return zr_prefers_reduced_motion() != 0;
#else
    return ReducedMotionFromEnvironment(std::getenv("REDUCE_MOTION"));
#endif
}

}  // namespace engine
