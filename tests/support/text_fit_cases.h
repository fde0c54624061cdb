#pragma once
// What the text-fit checks cover: the window sizes players use, and the languages — English, the
// pseudo-language and every language po/LINGUAS lists (read at run time, so a language added
// there is checked without a change to any test).
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace testing_support {

inline const std::vector<engine::Vec2> FIT_WINDOW_SIZES = {
    {1920, 1080}, {1280, 720}, {1024, 768}, {2560, 1080}, {1080, 1920}};

/// The sizes as the fit command takes them: "1920x1080 1280x720 ...".
inline std::string FitWindowSizesArgument() {
    std::string out;
    for (const engine::Vec2 size : FIT_WINDOW_SIZES)
        out += (out.empty() ? "" : " ") + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y));
    return out;
}

inline std::vector<std::string> FitCheckedLanguages() {
    std::vector<std::string> languages{"en", "pseudo"};
    std::ifstream linguas(std::string(ZR_SOURCE_DIR) + "/po/LINGUAS");
    std::string word;
    for (std::string line; std::getline(linguas, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        while (words >> word) languages.push_back(word);
    }
    return languages;
}

}  // namespace testing_support
