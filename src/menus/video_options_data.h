#pragma once
// The video options the settings menu shows and changes: full screen, and the resolution chosen
// from the screen's supported full-screen modes. The record is stored under "VideoOptionsData" as
// compact JSON with exactly two members, in this order:
//
//   {"isFullscreen":true,"avaliableResolutionsStr":["1280 X 720 (60 Hz)","1920 X 1080 (60 Hz)"]}
//
// The chosen resolution is not stored, so a record read back has 0 x 0 at 0 Hz until the menu takes
// the mode that matches the screen; applying 0 x 0 keeps the present size and sets only full screen.
//
// Stored text that does not make a record (not JSON, not an object, members of the wrong kind) is
// logged as a warning and counts as nothing stored; it stays in the store until the next Save.
#include <optional>
#include <string>
#include <vector>

#include "platform/locale/phrase.h"
#include "platform/render/backend/device_values.h"

namespace engine {
class Application;
}

namespace game {

struct VideoOptionsData {
    static constexpr const char* VIDEO_OPTIONS_SAVE_KEY = "VideoOptionsData";
    static constexpr const char* NO_SAVED_DATA_WARNING = "No saved Video options data. Use default";

    bool isFullscreen = false;
    engine::DisplayMode resolution;
    /// The screen's supported full-screen modes, smallest first.
    std::vector<engine::DisplayMode> avaliableResolutions;
    /// One DisplayString per entry of avaliableResolutions, same order.
    std::vector<std::string> avaliableResolutionsStr;

    /// Reads the stored record, then the screen's modes. With nothing usable stored: full screen at
    /// the largest mode (the current window size when the screen lists none), and a warning.
    void Load(engine::Application& app);
    /// Stores ToJson() under VIDEO_OPTIONS_SAVE_KEY, replacing any earlier text.
    void Save(engine::Application& app) const;
    /// Sets the screen to `resolution` (0 x 0 keeps the size) and `isFullscreen` (the refresh rate
    /// is left to the system), then raises OnScreenResolutionChange with no payload.
    void ApplyResolutionSettings(engine::Application& app) const;

    /// "1920 X 1080 (60 Hz)": stored, so always English.
    static std::string DisplayString(const engine::DisplayMode& mode);
    /// "1280 X 720": a size that is none of the listed modes (a window).
    static std::string DisplayString(const engine::PixelSize& size);
    /// The same, as the player reads it in the current language.
    static engine::Phrase DisplayPhrase(const engine::DisplayMode& mode);
    static engine::Phrase DisplayPhrase(const engine::PixelSize& size);
    /// The stored text (see the top of this file).
    std::string ToJson() const;
    /// The record `text` holds (missing members keep their zero values, unknown ones are ignored),
    /// or none with `error` saying what is wrong.
    static std::optional<VideoOptionsData> FromJson(const std::string& text, std::string& error);
};

}  // namespace game
