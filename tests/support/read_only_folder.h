#pragma once
// A folder nothing may be written into for the life of this object, even by root (tests often run
// as root, where permission bits stop nothing): the bits are cleared and, where the file system
// offers it, the folder is marked immutable. The destructor puts both back, so the folder can be
// removed. A test checks Made() and skips where neither works.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <linux/fs.h>

#include <filesystem>
#include <fstream>

namespace testing_support {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder(std::move(folder)) {
        std::filesystem::permissions(this->folder,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        if (::geteuid() == 0) SetImmutable(true);
        made = !Writable();
    }
    ~ReadOnlyFolder() {
        if (immutable) SetImmutable(false);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    /// Writing into the folder fails now.
    bool Made() const { return made; }

private:
    void SetImmutable(bool on) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0) immutable = on;
        }
        ::close(fd);
    }
    bool Writable() const {
        const std::filesystem::path probe = folder / ".write-probe";
        const bool wrote = static_cast<bool>(std::ofstream(probe));
        std::error_code ec;
        std::filesystem::remove(probe, ec);
        return wrote;
    }

    std::filesystem::path folder;
    bool immutable = false;
    bool made = false;
};

}  // namespace testing_support
