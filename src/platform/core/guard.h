#pragma once
// Runs game code called from an engine loop so that a failure (an exception) is logged as an error
// naming what failed, and the loop goes on with the next step: a child never sees a crash, and one
// broken component does not stop the frame.
#include <exception>
#include <string>

#include "platform/core/log.h"

namespace engine {

template <class F, class Describe>
void Guarded(Log& log, Describe&& describe, F&& step) noexcept {
    try {
        step();
    } catch (const std::exception& e) {
        try {
            log.Error(describe() + " failed: " + e.what());
        } catch (...) {}
    } catch (...) {
        try {
            log.Error(describe() + " failed");
        } catch (...) {}
    }
}

}  // namespace engine
