/*
 * Reads the command-line words from left to right into a ParsedOptions, and builds the help text.
 * A value is stored as soon as it is read, so a repeated option overrides the earlier one. The
 * pass stops at a help or version request or at a mistake, whichever comes first; reaching the end
 * leaves the action at Run. Nothing is printed here: the action and the error text tell the caller
 * what to do.
 */
#include "platform/app/options.h"

#include <cstdlib>

namespace engine {

namespace {

// Takes decimal digits only, so a sign, a space or a hex prefix is refused; `out` is written only
// on success.
bool ParseUnsigned(const std::string& text, uint64_t& out) {
    // Nineteen digits reach at most 9,999,999,999,999,999,999, below the 64-bit limit of
    // 18,446,744,073,709,551,615, so strtoull cannot overflow.
    if (text.empty() || text.size() > 19) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::strtoull(text.c_str(), nullptr, 10);
    return true;
}

// Splits at the first 'x': "1280x720" gives 1280 and 720, "1280x" fails on its empty second half
// and "100x200x300" on the 'x' left in it. The outputs are written last, so a refused size leaves
// the caller's values as they were.
bool ParseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    uint64_t pw, ph;
    if (!ParseUnsigned(text.substr(0, x), pw) || !ParseUnsigned(text.substr(x + 1), ph)) return false;
    constexpr uint64_t MIN_SIDE = 64, MAX_SIDE = 16384;
    if (pw < MIN_SIDE || ph < MIN_SIDE || pw > MAX_SIDE || ph > MAX_SIDE) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    AppOptions& o = result.options;
    // Hands back a copy of the result, so a mistake ends the parse with `return fail(...)`;
    // options read before it are still set in that copy.
    auto fail = [&](std::string message) {
        result.action = ParsedOptions::Action::Error;
        result.error = std::move(message);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option's value never starts with "--": "--profile --log" is a missing folder, not a
        // folder called "--log".
        auto value = [&](std::string& out) {
            // A single dash is a value, which lets "--script -" through.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
            // Stepping `i` keeps the loop from reading the value as an option of its own.
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // Later words are not looked at: "--help --bogus" shows the help, while "--bogus
            // --help" is an error.
            result.action = ParsedOptions::Action::Help;
            return result;
        } else if (arg == "--version") {
            result.action = ParsedOptions::Action::Version;
            return result;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--log") {
            o.log = true;
        } else if (arg == "--developer") {
            o.developer = true;
        } else if (arg == "--kiosk") {
            o.kiosk = true;
        } else if (arg == "--seed") {
            uint64_t seed;
            if (!value(v)) return fail("--seed needs a number");
            if (!ParseUnsigned(v, seed)) return fail("--seed needs a non-negative whole number, not '" + v + "'");
            o.seed = seed;
        } else if (arg == "--profile") {
            // An empty argument passes value(), so options that take text refuse it themselves.
            if (!value(v) || v.empty()) return fail("--profile needs a folder");
            o.profileDir = v;
        } else if (arg == "--script") {
            if (!value(v) || v.empty()) return fail("--script needs a file, or - for standard input");
            o.script = v;
        } else if (arg == "--size") {
            if (!value(v)) return fail("--size needs WIDTHxHEIGHT, e.g. 1280x720");
            if (!ParseSize(v, o.width, o.height))
                return fail("--size needs WIDTHxHEIGHT with sides from 64 to 16384, not '" + v + "'");
            // Tells a requested 1280x720 from the same size left as the default.
            o.sizeGiven = true;
        } else if (arg == "--fps") {
            uint64_t fps;
            if (!value(v)) return fail("--fps needs a number of frames a second");
            // ParseUnsigned must come first: `fps` holds no value until it succeeds. 0 is refused
            // here because maxFps uses it for the display's own rate.
            if (!ParseUnsigned(v, fps) || fps < 1 || fps > 1000)
                return fail("--fps needs a whole number of frames a second from 1 to 1000, not '" + v + "'");
            o.maxFps = static_cast<int>(fps);
        } else if (arg == "--lang") {
            // Whether the language is shipped is known once the catalogs are found (RunMain).
            if (!value(v) || v.empty()) return fail("--lang needs a language code, e.g. de or pt_BR");
            o.language = v;
        } else {
            return fail("unknown option '" + arg + "'");
        }
    }
    return result;
}

std::string UsageText(const std::string& program, const std::string& description) {
    // The program name also forms the kiosk.conf paths below, so it has to be the same id that
    // RunMain gives to KioskConfigFiles.
    return "Usage: " + program + " [OPTIONS]\n" + (description.empty() ? "" : description + "\n") +
           "\n"
           "  --headless        run without a window or sound (for automation)\n"
           "  --seed N          seed the random generator, for repeatable runs\n"
           "  --profile DIR     keep progress and settings in DIR instead of the user's data folder\n"
           "  --log             also print the game's log to standard output\n"
           "  --script FILE     run automation commands from FILE, or from standard input with -\n"
           "  --size WxH        window size (headless: picture size), e.g. 1920x1080\n"
           "  --fps N           draw at most N frames a second (weak machines; default: the display's rate)\n"
           "  --lang LL         show the game in language LL for this run (e.g. de, pt_BR; en is\n"
           "                    English); the language chosen in the settings stays stored\n"
           "  --developer       show the developer controls (for testers; not for players)\n"
           "  --kiosk           for schools: full screen for good, quitting and the settings locked for\n"
           "                    grown-ups (not in a browser); for every user of the machine put\n"
           "                    'kiosk = on' in /etc/" +
           program + "/kiosk.conf or $XDG_CONFIG_DIRS/" + program +
           "/kiosk.conf\n"
           "  --help            show this help and exit\n"
           "  --version         show the version and exit\n";
}

}  // namespace engine
