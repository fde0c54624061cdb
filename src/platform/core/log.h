#pragma once
// The engine's log: three levels, one line per message. Every line goes to standard error; with
// echo to standard output on (--log, and always headless) it also goes to standard output as
// "info: TEXT", "warning: TEXT" or "error: TEXT".
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// A number for a message, as the shortest decimal that reads back as exactly `value`: 0.1f is
/// "0.1" and 1.0000001f "1.0000001" (never rounded to look like a value it is not).
std::string NumberText(float value);

class Log {
public:
    struct Entry {
        LogLevel level;
        std::string text;
    };

    /// Writes one message; the text is written exactly as given.
    void Write(LogLevel level, std::string_view text);
    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }

    /// Standard output echo (--log, headless).
    void SetEchoToStdout(bool on) { echoStdout = on; }
    /// Standard error copy; tests turn it off to keep their output readable.
    void SetEchoToStderr(bool on) { echoStderr = on; }
    /// Keeps every entry in memory so tests can read what was logged.
    void SetCapture(bool on) { capture = on; }
    const std::vector<Entry>& Captured() const { return captured; }
    void ClearCaptured() { captured.clear(); }

    /// "info", "warning" or "error".
    static const char* LevelName(LogLevel level);

private:
    bool echoStdout = false;
    bool echoStderr = true;
    bool capture = false;
    std::vector<Entry> captured;
};

}  // namespace engine
