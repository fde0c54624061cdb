/*
 * Holds a profile through an open descriptor on a lock file: Acquire() opens and locks it, and the
 * destructor closes it. The file itself stays behind, since the lock and not its presence marks
 * the profile as taken.
 */
#include "platform/store/profile_lock.h"

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/file.h>
#include <unistd.h>
#define ZR_PROFILE_LOCKS 1
#endif

namespace engine {

namespace {
constexpr const char* LOCK_FILE = ".lock";

#ifdef ZR_PROFILE_LOCKS
/// What an error making a file in a folder says about the folder.
std::string FolderProblemOf(int error) {
    switch (error) {
        case EROFS: return "it is on a read-only file system";
        case EACCES:
        case EPERM: return "the game may not write in it";
        case ENOENT: return "it does not exist";
        case ENOTDIR: return "it is not a folder";
        case ENOSPC:
        case EDQUOT: return "its disk is full";
        default: return ::strerror(error);
    }
}
#endif
}  // namespace

ProfileLock::~ProfileLock() {
#ifdef ZR_PROFILE_LOCKS
    if (fd >= 0) ::close(fd);  // closing drops the lock
#endif
}

bool ProfileLock::Acquire(const std::filesystem::path& folder) {
#ifdef ZR_PROFILE_LOCKS
    // A second open would make a separate lock owner, which flock refuses even within one process.
    if (held) return true;
    const std::string file = (folder / LOCK_FILE).string();
    folderProblem.clear();
    // O_CLOEXEC keeps a program started from the game from inheriting the descriptor and holding
    // the lock on.
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        folderProblem = FolderProblemOf(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        // Back to -1, or the destructor would close a number that may by then belong to another
        // file.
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
