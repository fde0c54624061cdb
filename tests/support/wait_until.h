#pragma once
// A bounded wait for another thread: a test that waits on a flag fails, instead of hanging, when
// the flag never comes.
#include <chrono>
#include <thread>

namespace testing_support {

/// Polls `condition` every millisecond until it holds (true) or `seconds` have passed (false).
template <typename Condition>
bool WaitUntil(Condition condition, double seconds = 10.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testing_support
