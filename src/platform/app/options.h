#pragma once
// Command-line options of the game binary.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
    bool headless = false;
    std::optional<uint64_t> seed;    ///< none: seeded from the clock
    std::string profileDir;          ///< empty: SDL's per-user data folder
    bool inMemorySettings = false;   ///< tests: the store never touches the disk
    bool log = false;                ///< echo the log to standard output (always on headless)
    bool developer = false;          ///< show the game's developer controls (never a player's)
    bool kiosk = false;              ///< a school's machine: full screen for good, the grown-up lock on
    std::string script;              ///< automation script file, "-" for standard input
    int width = 1280, height = 720;  ///< window (or headless picture) size
    bool sizeGiven = false;
    bool inBrowser = false;     ///< run by a page (browser_loop.h), which cannot close itself
    int maxFps = 0;             ///< 0: the display's refresh; otherwise frames a second at most
    std::string language;       ///< --lang: a shipped language's code; empty leaves the choice to the game
    std::string catalogFolder;  ///< tests: the catalogs' folder; empty: beside the assets
    float headlessFrameTime = 1.0f / 60.0f;
};

struct ParsedOptions {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    AppOptions options;
    std::string error;  ///< what was wrong, for Action::Error
};

/// Parses argv (without the program name). Never exits; the caller prints and picks the status.
ParsedOptions ParseOptions(const std::vector<std::string>& args);
/// The --help text: the usage line, the game's one-paragraph description (when not empty), the options.
std::string UsageText(const std::string& programName, const std::string& description);

}  // namespace engine
