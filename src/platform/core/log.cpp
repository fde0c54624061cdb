#include "platform/core/log.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string NumberText(float value) {
    char text[32];
    int digits = 1;
    for (; digits < 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    // Whole numbers up to 15 digits are written out (600, not 6e+02); %g would give an exponent
    // once the number has more digits than the precision.
    const int exponent =
        value == 0 || !std::isfinite(value) ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
    if (exponent >= digits && exponent < 16) digits = exponent + 1;
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    return text;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    const char* name = LevelName(level);
    const int length = static_cast<int>(text.size());
    // The precision of %.*s has to be an int, and it bounds the read because a string_view need
    // not end in a null.
    if (echoStderr) std::fprintf(stderr, "%s: %.*s\n", name, length, text.data());
    if (echoStdout) {
        std::fprintf(stdout, "%s: %.*s\n", name, length, text.data());
        std::fflush(stdout);  // another program may be reading the log line by line
    }
    if (capture) captured.push_back({level, std::string(text)});
}

}  // namespace engine
