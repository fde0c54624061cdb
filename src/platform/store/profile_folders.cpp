/*
 * Wraps std::filesystem calls in their error_code forms, so failures come back as values instead
 * of exceptions.
 */
#include "platform/store/profile_folders.h"

#include <algorithm>

namespace engine {

std::vector<std::string> SubfolderNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // is_directory follows links, hence the second test. A failed step ends the walk with the
    // names found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec)) names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool MakeFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // An existing folder is a success too, so the result of create_directories is not consulted.
    if (!ec && std::filesystem::is_directory(folder, ec)) return true;
    error = ec ? ec.message() : "it is not a folder";
    return false;
}

bool RemoveFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (!ec) return true;
    error = ec.message();
    return false;
}

}  // namespace engine
