#pragma once
// The screen as the game sees it: supported full-screen resolutions (smallest first), the current
// resolution, and switching size and full screen. The window's size and mode are remembered between
// runs in window.json in the profile folder (the game's own settings stay in settings.json).
// Headless there is no window: the picture size at 60 Hz stands in for the one resolution, unless
// a list was handed in (SetHeadlessResolutions) to stand in for a display's.
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "platform/render/backend/device_values.h"
#include "platform/store/settings_store.h"

namespace engine {

class Application;

class Screen {
public:
    Screen(Application& app, Log& log) : app(app), store(log) {}

    /// Reads the remembered window (no file: nothing remembered).
    void Open(const std::filesystem::path& file) { store.Open(file); }
    /// The remembered window size and mode, if any.
    bool Remembered(int& width, int& height, bool& fullscreen) const;

    /// The supported full-screen modes, smallest first.
    std::vector<DisplayMode> Resolutions() const;
    PixelSize CurrentResolution() const;
    bool IsFullscreen() const;
    /// Whether the game picks its window's size; false in a browser, where the page sizes the canvas.
    static bool CanChooseSize();
    /// Applies a size (0 x 0 keeps the present size) and the full-screen state, and remembers them.
    void SetResolution(int width, int height, bool fullscreen);
    /// Remembers a size the player gave the window by dragging its border.
    void RememberWindow();
    /// Kiosk mode: full screen from now on, whatever is asked; the window's mode and size are no
    /// longer remembered, so the machine's next ordinary run opens as it did before.
    void HoldFullscreen();
    bool HoldsFullscreen() const { return holdFullscreen; }
    /// What Resolutions() reports headless, as given (may be empty); windowed runs ignore it.
    void SetHeadlessResolutions(std::vector<DisplayMode> modes) { headlessResolutions = std::move(modes); }

private:
    Application& app;
    SettingsStore store;
    bool headlessFullscreen = false;
    bool holdFullscreen = false;
    std::optional<std::vector<DisplayMode>> headlessResolutions;
};

}  // namespace engine
