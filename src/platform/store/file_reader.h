#pragma once
// Reading a whole file, and saying plainly why not: for data files the game reads at start-up,
// where a clear line in the log beats a silent default.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The whole of `file` as text, or nullopt with `problem` set: "is missing", "is not a regular
/// file" (a folder, a device) or "cannot be read".
std::optional<std::string> ReadFileText(const std::filesystem::path& file, std::string& problem);

}  // namespace engine
