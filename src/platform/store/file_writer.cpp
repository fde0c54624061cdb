/*
 * Writes a buffer through C stdio as a chain of steps in which a failure after opening skips the
 * rest except the close.
 */
#include "platform/store/file_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace engine {

bool WriteFileBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, FileSync sync,
                    std::string& error) {
    // Returns false so it can end an || chain, and reads errno before a later call changes it.
    const auto failed = [&](const char* step) {
        error = std::string(step) + ": " + std::strerror(errno);
        return false;
    };
    FILE* f = std::fopen(file.string().c_str(), "wb");
    if (!f) return failed("cannot open");
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() || failed("cannot write");
    ok = ok && (std::fflush(f) == 0 || failed("cannot write"));
#if defined(__unix__) || defined(__APPLE__)
    // fsync sees only what has left the stdio buffer, so the flush must come first.
    ok = ok && (sync == FileSync::No || fsync(fileno(f)) == 0 || failed("cannot store"));
#else
    (void)sync;
#endif
    // Closing can be the first to hear of a full disk; the file is closed whatever came before.
    const bool closed = std::fclose(f) == 0;
    if (ok && !closed) return failed("cannot close");
    return ok;
}

}  // namespace engine
