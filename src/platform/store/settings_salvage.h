#pragma once
// Reading what can be read of a damaged settings file. One bad value (a number beyond a double, a
// bare NaN, a raw byte that is no UTF-8 inside a text), a cut-off end or text after the settings
// makes the whole file invalid JSON, yet every other entry may still hold the player's progress.
// SalvageSettings reads the top-level object one entry at a time: each entry whose value parses on
// its own is kept, every other one is named as dropped, and text after the closing brace is left
// out. A value the end of the file cuts into is dropped too, since it may have lost digits.
//
// Used by the settings store for a file that does not parse as a whole; it includes the JSON
// library's header, so it stays out of headers that many files include.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// Deeper than this is no settings file of ours: refused before writing it back could recurse
/// the stack away.
constexpr int SETTINGS_MAX_NESTING = 64;

/// Parses `text` as one JSON value nested at most `maxDepth` levels below it. Returns why it is
/// none (the JSON library's message, or the nesting), or "" when `parsed` now holds it.
std::string ParseJsonValue(std::string_view text, int maxDepth, nlohmann::json& parsed);

struct SettingsSalvage {
    /// The entries that read cleanly (an object, maybe empty).
    nlohmann::json kept = nlohmann::json::object();
    /// The entries left out, in file order, each named for a log line: its key as a JSON string
    /// ("\"AudioManager.MasterVolume\""), or where it starts when the key itself is unreadable
    /// ("the entry at byte 12").
    std::vector<std::string> dropped;
    /// Text followed the object's closing brace.
    bool trailingText = false;
    /// The text holds no object at all (nothing could be kept).
    bool noObject = false;
};

/// Reads `text` entry by entry as above; never throws.
SettingsSalvage SalvageSettings(std::string_view text);

}  // namespace engine
