/*
 * Loads, stores and applies the full-screen choice and the display mode. Load has FromJson turn
 * the stored text into a record, then refills the mode list and its strings from the screen, so
 * only isFullscreen survives from storage. Defaults are chosen only when no record came back. Save
 * writes ToJson under the same key, and ApplyResolutionSettings sets the screen before it raises
 * the event.
 */
#include "menus/video_options_data.h"

#include <algorithm>
#include <cassert>

#include <nlohmann/json.hpp>

#include "platform/app/application.h"
#include "platform/app/screen.h"
#include "platform/core/log.h"
#include "platform/locale/text_marker.h"
#include "platform/store/settings_store.h"
#include "services/event_manager.h"
#include "services/game_manager.h"

namespace game {

namespace {

constexpr const char* FULLSCREEN_MEMBER = "isFullscreen";
constexpr const char* RESOLUTIONS_MEMBER = "avaliableResolutionsStr";

/// The stored text, or none when nothing usable is stored (the store reports a value that is not text).
std::optional<std::string> ReadStoredText(const engine::SettingsStore& store) {
    const char* key = VideoOptionsData::VIDEO_OPTIONS_SAVE_KEY;
    if (!store.HasKey(key)) return std::nullopt;
    const std::string text = store.GetString(key, "");
    // Empty text counts as nothing stored, so Load skips the unreadable warning and goes straight
    // to its defaults.
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

void VideoOptionsData::Load(engine::Application& app) {
    std::optional<VideoOptionsData> stored;
    if (const std::optional<std::string> text = ReadStoredText(app.Settings())) {
        std::string error;
        stored = FromJson(*text, error);
        if (!stored)
            app.GetLog().Warning(std::string("Stored ") + VIDEO_OPTIONS_SAVE_KEY + " is unreadable (" + error +
                                 "); using the defaults");
    }
    // Replaces every field, the mode list and resolution included, so it has to run before the
    // screen's modes are filled in below.
    if (stored) *this = *stored;

    engine::Screen& screen = app.GetScreen();
    avaliableResolutions = screen.Resolutions();
    avaliableResolutionsStr.clear();
    for (const engine::DisplayMode& mode : avaliableResolutions) avaliableResolutionsStr.push_back(DisplayString(mode));
    if (stored) return;

    isFullscreen = true;
    if (!avaliableResolutions.empty()) {
        // The modes run from smallest to largest: of 1280 x 720 and 1920 x 1080, the second is
        // taken.
        resolution = avaliableResolutions.back();
    } else {
        // Some systems list no full-screen mode; the window's own size is always a valid choice.
        const engine::PixelSize now = screen.CurrentResolution();
        resolution = {now.width, now.height, 0};
    }
    // Also logged after an unreadable record, which therefore leaves two warnings.
    app.GetLog().Warning(NO_SAVED_DATA_WARNING);
}

void VideoOptionsData::Save(engine::Application& app) const {
    app.Settings().SetString(VIDEO_OPTIONS_SAVE_KEY, ToJson());
}

void VideoOptionsData::ApplyResolutionSettings(engine::Application& app) const {
    app.GetScreen().SetResolution(resolution.width, resolution.height, isFullscreen);
    EventManager* events = GameManager::Instance().Events();
    // Without an event manager a debug build stops here; with asserts compiled out, the screen has
    // already been set and only the event is skipped.
    assert(events && "video options applied before GameManager.Initialize");
    if (events) events->CallOnScreenResolutionChange(nullptr);
}

// The placeholders are numbered, so a translation may reorder them, while the With calls must stay
// in this order.
engine::Phrase VideoOptionsData::DisplayPhrase(const engine::DisplayMode& mode) {
    // TRANSLATORS: a screen mode in the settings' list: width, height and refresh rate in hertz.
    return engine::Phrase(N_("%1$d X %2$d (%3$d Hz)")).With(mode.width).With(mode.height).With(mode.refreshRate);
}

engine::Phrase VideoOptionsData::DisplayPhrase(const engine::PixelSize& size) {
    // TRANSLATORS: the size of the game's window in the settings' list: width and height in pixels.
    return engine::Phrase(N_("%1$d X %2$d")).With(size.width).With(size.height);
}

std::string VideoOptionsData::DisplayString(const engine::DisplayMode& mode) { return DisplayPhrase(mode).English(); }

std::string VideoOptionsData::DisplayString(const engine::PixelSize& size) { return DisplayPhrase(size).English(); }

std::string VideoOptionsData::ToJson() const {
    // ordered_json keeps the members in the stored order instead of sorting them by name.
    nlohmann::ordered_json record;
    record[FULLSCREEN_MEMBER] = isFullscreen;
    record[RESOLUTIONS_MEMBER] = avaliableResolutionsStr;
    return record.dump();
}

// Checks each member's kind before get, so a mismatch returns an error text instead of throwing;
// the first fault ends the reading, and error is left alone on success.
std::optional<VideoOptionsData> VideoOptionsData::FromJson(const std::string& text, std::string& error) {
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        error = std::string("not JSON: ") + e.what();
        return std::nullopt;
    } catch (const nlohmann::json::out_of_range& e) {
        error = std::string("holds a number too large to read: ") + e.what();
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    // Starts from the member defaults, so {} is a valid record with isFullscreen false, and Load
    // does not then switch to its full-screen default.
    VideoOptionsData record;
    if (auto it = parsed.find(FULLSCREEN_MEMBER); it != parsed.end()) {
        if (!it->is_boolean()) {
            error = std::string("\"") + FULLSCREEN_MEMBER + "\" is not true or false";
            return std::nullopt;
        }
        record.isFullscreen = it->get<bool>();
    }
    if (auto it = parsed.find(RESOLUTIONS_MEMBER); it != parsed.end()) {
        // An empty list passes, since all_of holds for no elements; one number among the texts
        // rejects the whole record, isFullscreen included.
        const bool strings =
            it->is_array() && std::all_of(it->begin(), it->end(), [](const auto& e) { return e.is_string(); });
        if (!strings) {
            error = std::string("\"") + RESOLUTIONS_MEMBER + "\" is not a list of texts";
            return std::nullopt;
        }
        record.avaliableResolutionsStr = it->get<std::vector<std::string>>();
    }
    return record;
}

}  // namespace game
