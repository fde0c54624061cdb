#pragma once
// Which typeface to draw text in, as the game asks for it (see FontLibrary for how it is found).
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// Which font to use: file when it exists, else the first installed family of families.
struct FontChoice {
    std::vector<std::string> families = {"DejaVu Sans"};  // a common family; the game names its own
    std::filesystem::path file = {};  // a shipped font, used by path when present; nothing is searched then
};

}  // namespace engine
