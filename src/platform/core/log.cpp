#include "platform/core/log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

std::string NumberText(float value) {
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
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
    if (echoStderr) std::fprintf(stderr, "%s: %.*s\n", name, length, text.data());
    if (echoStdout) {
        std::fprintf(stdout, "%s: %.*s\n", name, length, text.data());
        std::fflush(stdout);  // another program may be reading the log line by line
    }
    if (capture) captured.push_back({level, std::string(text)});
}

}  // namespace engine
