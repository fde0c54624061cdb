#pragma once
// Kiosk mode, set once for every user of a machine (a school's classroom computer) in a small
// system-wide file instead of on each command line. The first of these files that exists is read:
//   $XDG_CONFIG_DIRS/<game id>/kiosk.conf, for each folder of XDG_CONFIG_DIRS (/etc/xdg when unset)
//   /etc/<game id>/kiosk.conf
// It holds `key = value` lines; `#` starts a comment. The one key is `kiosk`, with on/off (also
// yes/no, true/false, 1/0). A line the game cannot use is named with its file and line number and
// left out; a file that cannot be read is named and the defaults are kept. There is no such file
// in a browser, where kiosk mode does not apply.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct KioskConfig {
    bool kiosk = false;
    std::filesystem::path file;         ///< the file read; empty when none was found
    std::vector<std::string> problems;  ///< what was wrong, each naming the file
};

/// The files looked for, most important first; `xdgConfigDirs` is XDG_CONFIG_DIRS's value (null:
/// unset).
std::vector<std::filesystem::path> KioskConfigFiles(const std::string& gameId, const char* xdgConfigDirs);
/// Reads the first of `files` that exists.
KioskConfig ReadKioskConfig(const std::vector<std::filesystem::path>& files);

}  // namespace engine
