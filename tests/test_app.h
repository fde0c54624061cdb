#pragma once
// A fresh headless application per test, with the game's facts (fonts, background): no window, no
// audio device, settings in memory, the log captured instead of printed.
#include <memory>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "scenes/game_info.h"

namespace testing_support {

struct TestAppOptions {
    float frameTime = 1.0f / 64.0f;  // exact in binary, so sums of frames are exact
    std::string profileDir;          // empty: settings only in memory
    uint64_t seed = 1234;
    int width = 1280, height = 720;  // the headless picture, which sets the canvas's scale
    bool inBrowser = false;          // as the browser build's page runs it
    bool kiosk = false;              // as --kiosk
    std::string catalogFolder;       // empty: the build's catalogs
};

inline TestAppOptions WindowSize(int width, int height) {
    TestAppOptions o;
    o.width = width;
    o.height = height;
    return o;
}

inline TestAppOptions FrameTime(float seconds) {
    TestAppOptions o;
    o.frameTime = seconds;
    return o;
}

inline TestAppOptions Profile(std::string dir) {
    TestAppOptions o;
    o.profileDir = std::move(dir);
    return o;
}

inline std::unique_ptr<engine::Application> MakeTestApp(const TestAppOptions& o = {}) {
    engine::AppOptions options;
    options.headless = true;
    options.seed = o.seed;
    options.headlessFrameTime = o.frameTime;
    options.inMemorySettings = o.profileDir.empty();
    options.profileDir = o.profileDir;
    options.width = o.width;
    options.height = o.height;
    options.inBrowser = o.inBrowser;
    options.kiosk = o.kiosk;
    options.catalogFolder = o.catalogFolder;
    auto app = std::make_unique<engine::Application>(options, game::ZooRescueInfo());
    app->GetLog().SetEchoToStdout(false);
    app->GetLog().SetEchoToStderr(false);
    app->GetLog().SetCapture(true);
    return app;
}

/// Runs `count` frames of the application's headless frame time.
inline void RunFrames(engine::Application& app, int count) {
    for (int i = 0; i < count; ++i) app.RunFrame();
}

/// Runs frames until `seconds` of game time have passed.
inline void RunFor(engine::Application& app, double seconds) {
    const double end = app.GetTime().Now() + seconds - 1e-9;
    while (app.GetTime().Now() < end) app.RunFrame();
}

/// Texts of every captured log line, in order.
inline std::vector<std::string> LogTexts(engine::Application& app) {
    std::vector<std::string> out;
    for (const auto& e : app.GetLog().Captured()) out.push_back(e.text);
    return out;
}

inline bool Logged(engine::Application& app, const std::string& text) {
    for (const auto& e : app.GetLog().Captured())
        if (e.text == text) return true;
    return false;
}

}  // namespace testing_support
