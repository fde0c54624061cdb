/*
 * Turns one line of an automation script into a ScriptLine: a command with its checked arguments,
 * or an error text that quotes the line. ParseScriptLine trims the line and splits it into words,
 * then ReadArguments picks the verb by the first word. Numbers are taken from the words, but paths
 * are cut from the trimmed text itself, so that spaces inside them survive. No object is looked up
 * here, so a path is only known to be non-empty.
 */
#include "platform/app/script_command.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace engine {

namespace {

using Verb = ScriptCommand::Verb;

// Numbers that would never let a command end (nan, inf, a year of frames) are refused like any
// other malformed argument.
constexpr double MAX_SECONDS = 24 * 60 * 60;
constexpr double MAX_FRAMES = 10'000'000;
constexpr double MAX_PIXELS = 100'000;

std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string t;
    while (in >> t) out.push_back(t);
    return out;
}

// The whole text must be a number: strtod stops at the first character it cannot use, so "5s"
// fails because `end` points at the 's'. An overflow such as "1e999" becomes infinite and is
// refused as well.
bool ParseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && std::isfinite(out);
}

bool ParseBounded(const std::string& text, double low, double high, double& out) {
    return ParseNumber(text, out) && out >= low && out <= high;
}

// What splits words: the same characters as the stream that splits tokens, so a line that trims to
// something always has a first word.
constexpr const char* SPACE = " \t\n\v\f\r";

// Returns an empty string for text that is all space; otherwise a first non-space character
// exists, so the search for the last one cannot fail.
std::string Trim(std::string_view s) {
    const size_t a = s.find_first_not_of(SPACE);
    if (a == std::string_view::npos) return "";
    const size_t b = s.find_last_not_of(SPACE);
    return std::string(s.substr(a, b - a + 1));
}

/// Everything after the first word, trimmed: a path may contain spaces.
std::string Rest(const std::string& line) {
    const size_t space = line.find_first_of(SPACE);
    return space == std::string::npos ? "" : Trim(std::string_view(line).substr(space));
}

bool KeyFromName(const std::string& name, Key& key) {
    static const struct {
        const char* name;
        Key key;
    } KEYS[] = {{"escape", Key::Escape}, {"space", Key::Space}, {"left", Key::Left},
                {"right", Key::Right},   {"up", Key::Up},       {"down", Key::Down},
                {"return", Key::Return}, {"tab", Key::Tab},     {"backspace", Key::Backspace}};
    for (const auto& k : KEYS)
        if (name == k.name) {
            key = k.key;
            return true;
        }
    // A digit key is named by its one character: "7" gives DigitKey(7), while "10" is no key.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        key = DigitKey(name[0] - '0');
        return true;
    }
    return false;
}

/// A gamepad button, as the key it stands for (see event_pump.h).
bool PadButtonFromName(const std::string& name, Key& key) {
    static const struct {
        const char* name;
        Key key;
    } BUTTONS[] = {{"a", Key::Return},  {"b", Key::Escape},    {"up", Key::Up},       {"down", Key::Down},
                   {"left", Key::Left}, {"right", Key::Right}, {"start", Key::Return}};
    for (const auto& b : BUTTONS)
        if (name == b.name) {
            key = b.key;
            return true;
        }
    return false;
}

/// The command's object path, which must not be empty, or a screen point "X Y" in its place, so a
/// tap can land anywhere; false with `error` set when there is neither.
bool TakePath(ScriptLine& out, std::string path) {
    if (path.empty()) {
        out.error = "'" + out.command.text + "' needs an object path or X Y";
        return false;
    }
    const std::vector<std::string> t = Tokens(path);
    double x, y;
    // Exactly two numbers within range make a point. Anything else, such as "10 200000", stays an
    // object path and is not an error here.
    if (t.size() == 2 && ParseBounded(t[0], -MAX_PIXELS, MAX_PIXELS, x) &&
        ParseBounded(t[1], -MAX_PIXELS, MAX_PIXELS, y))
        out.command.at = Vec2{static_cast<float>(x), static_cast<float>(y)};
    // The path is kept even when a point was read from it.
    out.command.path = std::move(path);
    return true;
}

/// A window size WIDTHxHEIGHT, each side within what a screen can be.
bool ParseWindowSize(const std::string& text, Vec2& size) {
    const size_t x = text.find('x');
    double w, h;
    if (x == std::string::npos || !ParseBounded(text.substr(0, x), 1, MAX_PIXELS, w) ||
        !ParseBounded(text.substr(x + 1), 1, MAX_PIXELS, h))
        return false;
    // Fractions are dropped after the range check: "1280.9x720" becomes 1280 x 720. As each side
    // was at least 1 before, it cannot drop to 0.
    size = {static_cast<float>(std::floor(w)), static_cast<float>(std::floor(h))};
    return true;
}

/// Reads the arguments of `c.text`, whose first word is `verb`; false with `out.error` set when
/// they are wrong.
bool ReadArguments(ScriptLine& out, const std::string& verb, const std::vector<std::string>& t) {
    ScriptCommand& c = out.command;
    const auto fail = [&](const std::string& why) {
        out.error = "'" + c.text + "': " + why;
        return false;
    };
    double number = 0;
    if (verb == "wait") {
        if (t.size() != 2 || !ParseBounded(t[1], 0, MAX_SECONDS, number))
            return fail("wait needs SECONDS, from 0 to " + std::to_string(int(MAX_SECONDS)));
        c.verb = Verb::Wait;
        c.seconds = number;
    } else if (verb == "frames") {
        // The comparison with floor refuses "2.5", while "1e3" passes as 1000.
        if (t.size() != 2 || !ParseBounded(t[1], 0, MAX_FRAMES, number) || number != std::floor(number))
            return fail("frames needs a whole number N, at most " + std::to_string(long(MAX_FRAMES)));
        c.verb = Verb::Frames;
        c.frames = static_cast<long>(number);
    } else if (verb == "click" || verb == "down") {
        c.verb = verb == "click" ? Verb::Click : Verb::Down;
        return TakePath(out, Rest(c.text));
    } else if (verb == "up") {
        c.verb = Verb::Up;
    } else if (verb == "move") {
        double x, y;
        // Two numbers within range are a screen point; any other arguments fall through and are
        // read as an object path.
        if (t.size() == 3 && ParseBounded(t[1], -MAX_PIXELS, MAX_PIXELS, x) &&
            ParseBounded(t[2], -MAX_PIXELS, MAX_PIXELS, y)) {
            c.verb = Verb::MoveTo;
            c.point = {static_cast<float>(x), static_cast<float>(y)};
            return true;
        }
        c.verb = Verb::MoveToObject;
        return TakePath(out, Rest(c.text));
    } else if (verb == "drag") {
        double dx, dy, seconds;
        // The three numbers are counted from the end because the path before them may hold spaces.
        // Five words at least means the verb, one word of path and the numbers.
        if (t.size() < 5 || !ParseBounded(t[t.size() - 3], -MAX_PIXELS, MAX_PIXELS, dx) ||
            !ParseBounded(t[t.size() - 2], -MAX_PIXELS, MAX_PIXELS, dy) ||
            !ParseBounded(t.back(), 0, MAX_SECONDS, seconds))
            return fail("drag needs PATH (or X Y) DX DY SECONDS");
        std::string path = Rest(c.text);
        // Cuts one number off the end each time: "My Item 10 -5 0.5" shrinks to "My Item 10 -5",
        // "My Item 10" and then "My Item". The word count checked above guarantees that a space is
        // found each time.
        for (int i = 0; i < 3; ++i) path = Trim(std::string_view(path).substr(0, path.find_last_of(SPACE)));
        c.verb = Verb::Drag;
        c.point = {static_cast<float>(dx), static_cast<float>(dy)};
        c.seconds = seconds;
        return TakePath(out, std::move(path));
    } else if (verb == "key" || verb == "pad") {
        // An optional SECONDS holds the key down that long (steering), else it is one press.
        const bool pad = verb == "pad";
        const bool named = t.size() >= 2 && (pad ? PadButtonFromName(t[1], c.key) : KeyFromName(t[1], c.key));
        // Without a third word `c.seconds` keeps its initial value.
        if (!named || t.size() > 3 || (t.size() == 3 && !ParseBounded(t[2], 0, MAX_SECONDS, c.seconds)))
            return fail(pad ? "pad needs one of a, b, up, down, left, right, start, and may add SECONDS to hold it"
                            : "key needs one of escape, space, left, right, up, down, return, tab, backspace, 0 to "
                              "9, and may add SECONDS to hold it");
        c.verb = Verb::Key;
        c.fromPad = pad;
    } else if (verb == "screenshot") {
        c.path = Rest(c.text);
        if (c.path.empty()) return fail("screenshot needs FILE");
        c.verb = Verb::Screenshot;
    } else if (verb == "fit") {
        // The verb is always the first word, so the subtraction cannot wrap; "fit" alone gives no
        // sizes and is refused after the loop.
        c.sizes.resize(t.size() - 1);
        for (size_t i = 1; i < t.size(); ++i)
            if (!ParseWindowSize(t[i], c.sizes[i - 1])) return fail("fit needs window sizes WxH, e.g. 1280x720");
        if (c.sizes.empty()) return fail("fit needs window sizes WxH, e.g. 1280x720");
        c.verb = Verb::Fit;
    } else if (verb == "tree" || verb == "quit") {
        if (t.size() != 1) return fail(verb + " takes no arguments");
        c.verb = verb == "tree" ? Verb::Tree : Verb::Quit;
    } else {
        out.error = "unknown command '" + verb + "' in '" + c.text + "'";
        return false;
    }
    return true;
}

}  // namespace

ScriptLine ParseScriptLine(std::string_view line) {
    ScriptLine out;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A NUL would end the text early for strtod, which reads C strings, so the line is refused
    // before any number is parsed. Only the part before the NUL is quoted in the error.
    if (const size_t nul = line.find('\0'); nul != std::string_view::npos) {
        out.command.text = Trim(line.substr(0, nul));
        out.error = "a line holds a NUL byte: '" + out.command.text + "...'";
        return out;
    }
    out.command.text = Trim(line);
    // Blank lines and '#' comments come back without an error.
    if (out.command.text.empty() || out.command.text[0] == '#') return out;
    const std::vector<std::string> t = Tokens(out.command.text);
    // ReadArguments may set the verb before it finds a mistake, as "click" without a path does, so
    // the verb is reset and a refused line carries no half-read command.
    if (!ReadArguments(out, t[0], t)) out.command.verb = Verb::Nothing;
    return out;
}

}  // namespace engine
