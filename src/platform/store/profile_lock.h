#pragma once
// One copy of the game per profile: an advisory lock on a file in the profile folder, held for the
// life of the process. The system drops it when the process ends, however it ends, so a crash or a
// kill never leaves a stale lock behind. Where the platform has no such locks (the browser) every
// copy gets it.
#include <filesystem>
#include <string>

namespace engine {

class ProfileLock {
public:
    ProfileLock() = default;
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    /// Takes the lock of `folder`; false when another copy holds it, or when the lock file cannot
    /// be made there (FolderProblem() then says why).
    bool Acquire(const std::filesystem::path& folder);
    bool Held() const { return held; }
    /// After a failed Acquire: what is wrong with the folder ("it is on a read-only file system"),
    /// or empty when it is fine and another copy holds the lock.
    const std::string& FolderProblem() const { return folderProblem; }

private:
    int fd = -1;
    bool held = false;
    std::string folderProblem;
};

}  // namespace engine
