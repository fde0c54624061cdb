/*
 * Checks what a path leads to before reading its bytes in one go, so a failure can be told in
 * words.
 */
#include "platform/store/file_reader.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> ReadFileText(const std::filesystem::path& file, std::string& problem) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) {
        problem = "is missing";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        problem = "is not a regular file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file marks only `text` as failed, not `in`, so it gives an empty string, not
    // nullopt.
    if (!in) {
        problem = "cannot be read";
        return std::nullopt;
    }
    return text.str();
}

}  // namespace engine
