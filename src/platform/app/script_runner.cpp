#include "platform/app/script_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/app/application.h"
#include "platform/app/object_query.h"

namespace engine {

namespace {

std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string t;
    while (in >> t) out.push_back(t);
    return out;
}

// A script is outside input: numbers that would never end a command (nan, inf, a year of frames)
// are refused like any other malformed argument.
constexpr double MAX_SECONDS = 24 * 60 * 60;
constexpr double MAX_FRAMES = 10'000'000;
constexpr double MAX_PIXELS = 100'000;

bool ParseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && std::isfinite(out);
}

bool ParseBounded(const std::string& text, double low, double high, double& out) {
    return ParseNumber(text, out) && out >= low && out <= high;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

/// Everything after the first word, trimmed: a path may contain spaces.
std::string Rest(const std::string& line) {
    const size_t space = line.find_first_of(" \t");
    return space == std::string::npos ? "" : Trim(line.substr(space));
}

bool KeyFromName(const std::string& name, Key& key) {
    static const struct {
        const char* name;
        Key key;
    } KEYS[] = {{"escape", Key::Escape}, {"space", Key::Space}, {"left", Key::Left},     {"right", Key::Right},
                {"up", Key::Up},         {"down", Key::Down},   {"return", Key::Return}};
    for (const auto& k : KEYS)
        if (name == k.name) {
            key = k.key;
            return true;
        }
    return false;
}

}  // namespace

ScriptRunner::ScriptRunner(Application& a, std::istream& in, bool announce) : app(a), input(in), announceDone(announce) {}

bool ScriptRunner::Fail(const std::string& message) {
    app.GetLog().Error("script: " + message);
    failed = true;
    app.Quit(2);
    return false;
}

void ScriptRunner::Finish() {
    if (announceDone) {
        std::printf("done: %s\n", line.c_str());
        std::fflush(stdout);
    }
    kind = Kind::None;
}

void ScriptRunner::FeedPointer(int type, Vec2 at) {
    InputEvent e;
    e.type = static_cast<InputEvent::Type>(type);
    e.position = at;
    app.Input().Feed(e);
}

bool ScriptRunner::ResolveCentre(const std::string& path, Vec2& out) {
    if (path.empty()) return Fail("'" + line + "' needs an object path");
    SceneObject* object = FindObjectByPath(app, path);
    if (!object) return Fail("no active object matches '" + path + "'");
    out = app.ScreenRectOf(*object).Center();
    return true;
}

bool ScriptRunner::BeforeFrame() {
    if (failed || app.QuitRequested()) return false;
    while (kind == Kind::None) {
        if (waitAtEnd && input.peek() == std::istream::traits_type::eof()) {
            input.clear();
            return true;
        }
        if (!StartNext()) return false;
    }
    using T = InputEvent::Type;
    switch (kind) {
        case Kind::Click:
            if (step == 0) {
                FeedPointer(int(T::PointerMove), from);
                FeedPointer(int(T::PointerDown), from);
            } else {
                FeedPointer(int(T::PointerUp), from);
            }
            break;
        case Kind::Drag: {
            if (step == 0) {
                FeedPointer(int(T::PointerMove), from);
                FeedPointer(int(T::PointerDown), from);
            } else if (dragElapsed < dragSeconds) {
                dragElapsed += app.Options().headless ? app.Options().headlessFrameTime : 1.0 / 60.0;
                const double f = std::min(1.0, dragSeconds > 0 ? dragElapsed / dragSeconds : 1.0);
                FeedPointer(int(T::PointerMove), from + delta * static_cast<float>(f));
            } else {
                FeedPointer(int(T::PointerUp), from + delta);
            }
            break;
        }
        default: break;
    }
    return true;
}

void ScriptRunner::AfterFrame() {
    switch (kind) {
        case Kind::Wait:
            remainingSeconds -= app.GetTime().DeltaTime();
            if (remainingSeconds <= 1e-6) Finish();
            break;
        case Kind::Frames:
            if (--remainingFrames <= 0) Finish();
            break;
        case Kind::Click:
            if (++step == 2) Finish();
            break;
        case Kind::Drag:
            if (step > 0 && dragElapsed >= dragSeconds && app.Input().PointerReleased()) {
                Finish();
                break;
            }
            ++step;
            break;
        case Kind::Down:
        case Kind::Up:
        case Kind::Move:
        case Kind::Key: Finish(); break;
        case Kind::None: break;
    }
}

bool ScriptRunner::StartNext() {
    std::string raw;
    if (!std::getline(input, raw)) {
        ended = true;
        return false;
    }
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (raw.find('\0') != std::string::npos) {
        line = Trim(raw.substr(0, raw.find('\0')));
        return Fail("a line holds a NUL byte: '" + line + "...'");
    }
    const std::string trimmed = Trim(raw);
    if (trimmed.empty() || trimmed[0] == '#') return true;
    line = trimmed;
    return StartCommand(trimmed);
}

bool ScriptRunner::StartCommand(const std::string& command) {
    const std::vector<std::string> t = Tokens(command);
    const std::string& verb = t[0];
    using T = InputEvent::Type;
    step = 0;
    double number = 0;

    if (verb == "wait") {
        if (t.size() != 2 || !ParseBounded(t[1], 0, MAX_SECONDS, number))
            return Fail("'" + command + "': wait needs SECONDS, from 0 to " + std::to_string(int(MAX_SECONDS)));
        remainingSeconds = number;
        kind = Kind::Wait;
        if (number <= 0) Finish();
    } else if (verb == "frames") {
        if (t.size() != 2 || !ParseBounded(t[1], 0, MAX_FRAMES, number) || number != std::floor(number))
            return Fail("'" + command + "': frames needs a whole number N, at most " + std::to_string(long(MAX_FRAMES)));
        remainingFrames = static_cast<long>(number);
        kind = Kind::Frames;
        if (remainingFrames == 0) Finish();
    } else if (verb == "click" || verb == "down") {
        if (!ResolveCentre(Rest(command), from)) return false;
        if (verb == "click") {
            kind = Kind::Click;
        } else {
            FeedPointer(int(T::PointerMove), from);
            FeedPointer(int(T::PointerDown), from);
            kind = Kind::Down;
        }
    } else if (verb == "up") {
        FeedPointer(int(T::PointerUp), app.Input().PointerPosition());
        kind = Kind::Up;
    } else if (verb == "move") {
        double x, y;
        Vec2 to;
        if (t.size() == 3 && ParseBounded(t[1], -MAX_PIXELS, MAX_PIXELS, x) && ParseBounded(t[2], -MAX_PIXELS, MAX_PIXELS, y))
            to = {static_cast<float>(x), static_cast<float>(y)};
        else if (!ResolveCentre(Rest(command), to))
            return false;
        FeedPointer(int(T::PointerMove), to);
        kind = Kind::Move;
    } else if (verb == "drag") {
        double dx, dy, seconds;
        if (t.size() < 5 || !ParseBounded(t[t.size() - 3], -MAX_PIXELS, MAX_PIXELS, dx) ||
            !ParseBounded(t[t.size() - 2], -MAX_PIXELS, MAX_PIXELS, dy) || !ParseBounded(t.back(), 0, MAX_SECONDS, seconds))
            return Fail("'" + command + "': drag needs PATH DX DY SECONDS");
        std::string path = Rest(command);
        for (int i = 0; i < 3; ++i) path = Trim(path.substr(0, path.find_last_of(" \t")));
        if (!ResolveCentre(path, from)) return false;
        delta = {static_cast<float>(dx), static_cast<float>(dy)};
        dragSeconds = seconds;
        dragElapsed = 0;
        kind = Kind::Drag;
    } else if (verb == "key") {
        Key key;
        if (t.size() != 2 || !KeyFromName(t[1], key))
            return Fail("'" + command + "': key needs one of escape, space, left, right, up, down, return");
        InputEvent down;
        down.type = T::KeyDown;
        down.key = key;
        app.Input().Feed(down);
        InputEvent up = down;
        up.type = T::KeyUp;
        app.Input().Feed(up);
        kind = Kind::Key;
    } else if (verb == "screenshot") {
        const std::string file = Rest(command);
        if (file.empty()) return Fail("'" + command + "': screenshot needs FILE");
        std::string error;
        if (!app.SaveScreenshot(file, error)) return Fail("screenshot " + file + " failed: " + error);
        Finish();
    } else if (verb == "tree") {
        if (t.size() != 1) return Fail("'" + command + "': tree takes no arguments");
        std::fputs(DescribeTree(app).c_str(), stdout);
        std::fflush(stdout);
        Finish();
    } else if (verb == "quit") {
        if (t.size() != 1) return Fail("'" + command + "': quit takes no arguments");
        Finish();
        app.Quit(0);
        return false;
    } else {
        return Fail("unknown command '" + verb + "' in '" + command + "'");
    }
    return true;
}

}  // namespace engine
