#pragma once
// One copy of the game per profile: an advisory lock on a file in the profile folder, held for the
// life of the process. The system drops it when the process ends, however it ends, so a crash or a
// kill never leaves a stale lock behind. Where the platform has no such locks (the browser) every
// copy gets it.
#include <filesystem>

namespace engine {

class ProfileLock {
public:
    ProfileLock() = default;
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    /// Takes the lock of `folder`; false when another copy holds it (or the lock file cannot be made).
    bool Acquire(const std::filesystem::path& folder);
    bool Held() const { return held; }

private:
    int fd = -1;
    bool held = false;
};

}  // namespace engine
