#pragma once
// The folders a game keeps its players' files in: listing, making and removing them, each step
// checked, for a game that keeps more than one profile under its data folder.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// The names of the folders directly inside `folder`, sorted; empty when it has none or is missing.
std::vector<std::string> SubfolderNames(const std::filesystem::path& folder);
/// Makes `folder` and its parents. False, with `error` saying why, when it is not there afterwards.
bool MakeFolder(const std::filesystem::path& folder, std::string& error);
/// Removes `folder` and everything in it. False, with `error` saying why, when any of it is left.
bool RemoveFolder(const std::filesystem::path& folder, std::string& error);

}  // namespace engine
