/*
 * Turns a game id and a folder list into candidate paths, then reads one small text file into a
 * KioskConfig. The two public functions are used in sequence: the list from KioskConfigFiles is
 * what ReadKioskConfig walks. Nothing throws for a bad line; complaints gather in `problems` while
 * the flag keeps its last good value.
 */
#include "platform/app/kiosk_config.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

constexpr std::uintmax_t MAX_FILE_BYTES = 64 * 1024;  // a few lines; anything bigger is not ours

std::string Trim(const std::string& text) {
    // '\r' is trimmed too, because getline leaves it on lines that end in CRLF.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

/// 1 for on, 0 for off, -1 for neither.
int Switch(const std::string& value) {
    const std::string v = Lower(value);
    if (v == "on" || v == "yes" || v == "true" || v == "1") return 1;
    if (v == "off" || v == "no" || v == "false" || v == "0") return 0;
    return -1;
}

void ReadLines(std::istream& in, KioskConfig& config) {
    const std::string name = config.file.string();
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The comment is cut before trimming, so "Kiosk = ON # lab" becomes "Kiosk = ON", then key
        // "kiosk" and value "ON", which Switch takes as 1. Without a '#', find gives npos and the
        // whole line stays.
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const std::string where = name + " line " + std::to_string(number);
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            config.problems.push_back(where + " is not 'key = value': '" + line + "'");
            continue;
        }
        const std::string key = Lower(Trim(line.substr(0, equals)));
        const std::string value = Trim(line.substr(equals + 1));
        if (key != "kiosk") {
            config.problems.push_back(where + ": unknown setting '" + key + "' (the one setting is kiosk)");
            continue;
        }
        // A later valid line overrides an earlier one; an unusable value leaves the flag as it
        // was.
        const int on = Switch(value);
        if (on < 0)
            config.problems.push_back(where + ": kiosk is on or off, not '" + value + "'");
        else
            config.kiosk = on == 1;
    }
}

}  // namespace

std::vector<std::filesystem::path> KioskConfigFiles(const std::string& gameId, const char* xdgConfigDirs) {
    std::vector<std::filesystem::path> files;
    // An empty value counts as unset. With "/a::b:/c" the candidates are under /a, /c and finally
    // /etc.
    std::stringstream dirs(xdgConfigDirs && *xdgConfigDirs ? xdgConfigDirs : "/etc/xdg");
    std::string dir;
    // Relative entries are not allowed in XDG_CONFIG_DIRS: a stray one must not make the working
    // folder decide.
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && dir[0] == '/') files.push_back(std::filesystem::path(dir) / gameId / "kiosk.conf");
    files.push_back(std::filesystem::path("/etc") / gameId / "kiosk.conf");
    return files;
}

KioskConfig ReadKioskConfig(const std::vector<std::filesystem::path>& files) {
    KioskConfig config;
    for (const std::filesystem::path& file : files) {
        std::error_code ec;
        const std::filesystem::file_status status = std::filesystem::status(file, ec);
        // Only a missing file passes the turn to the next candidate. One that exists but is
        // refused below ends the search, so a less important file cannot decide instead.
        if (status.type() == std::filesystem::file_type::not_found) continue;
        config.file = file;
        if (!std::filesystem::is_regular_file(status)) {
            config.problems.push_back(file.string() + " is not a file; kiosk mode stays off");
            return config;
        }
        // On failure file_size returns the largest uintmax_t, so a file of unknown size is refused
        // here too.
        if (std::filesystem::file_size(file, ec) > MAX_FILE_BYTES) {
            config.problems.push_back(file.string() + " is larger than a settings file can be; kiosk mode stays off");
            return config;
        }
        std::ifstream in(file);
        if (!in) {
            config.problems.push_back(file.string() + " cannot be read; kiosk mode stays off");
            return config;
        }
        ReadLines(in, config);
        return config;
    }
    return config;
}

}  // namespace engine
