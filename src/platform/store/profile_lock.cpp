/*
 * Opens a lock file in the folder, takes an exclusive flock on it without waiting, and keeps the
 * descriptor open until destruction.
 */
#include "platform/store/profile_lock.h"

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#define ZR_PROFILE_LOCKS 1
#endif

namespace engine {

namespace {
constexpr const char* LOCK_FILE = ".lock";
}

ProfileLock::~ProfileLock() {
#ifdef ZR_PROFILE_LOCKS
    if (fd >= 0) ::close(fd);  // closing drops the lock
#endif
}

bool ProfileLock::Acquire(const std::filesystem::path& folder) {
#ifdef ZR_PROFILE_LOCKS
    // Opening the file again would give a second descriptor, whose flock conflicts with the one
    // already held here.
    if (held) return true;
    const std::string file = (folder / LOCK_FILE).string();
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        fd = -1;
        return false;
    }
#else
    (void)folder;
#endif
    held = true;
    return true;
}

}  // namespace engine
