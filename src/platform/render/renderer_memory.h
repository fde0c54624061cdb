#pragma once
// Remembers, per machine, that the system's GL rasterises on the CPU, so that later starts open
// SDL's software renderer at once: no GL start-up (a faster first frame) and no GL driver in
// memory. The note is a file in the cache folder; it is checked again after a week, in case a
// real driver was installed since. Losing it costs one slower start, nothing else.
#include <chrono>
#include <filesystem>

namespace engine {

class RendererMemory {
public:
    /// `file`: where the note lives; empty keeps nothing.
    explicit RendererMemory(std::filesystem::path file) : file(std::move(file)) {}

    /// True when a note younger than RECHECK_AFTER says the software renderer is the better one.
    bool SoftwareKnownBetter() const;
    /// Notes that it is (errors are ignored: the note only saves time).
    void RememberSoftwareBetter() const;

    static constexpr std::chrono::hours RECHECK_AFTER{24 * 7};

private:
    std::filesystem::path file;
};

}  // namespace engine
