#pragma once
// Writing a whole file and knowing that it landed. A write to a full disk can look fine until the
// buffered bytes are flushed or the file is closed, so every step is checked, and the error names
// the step's cause ("No space left on device"). A failed write may leave a partial file behind:
// callers write to a temporary and rename it into place only on success.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace engine {

/// Whether the bytes must also be on the disk itself (survive a power cut) before the call returns.
enum class FileSync { No, ToDisk };

/// Writes `bytes` as the whole of `file`, replacing what it held. False, with `error` set, when any
/// byte may not have been stored.
bool WriteFileBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, FileSync sync,
                    std::string& error);

/// A writer with WriteFileBytes's contract, for callers that let tests stand in for the disk.
using FileWriter = std::function<bool(const std::filesystem::path&, std::span<const std::uint8_t>, std::string& error)>;

}  // namespace engine
