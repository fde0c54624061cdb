#pragma once
// Remembers, per machine, whether the system's GL draws on the graphics card or on the CPU, so that
// later starts open the right renderer at once, with no probe: SDL's software renderer where GL
// rasterises on the CPU (a faster first frame, no GL driver in memory). The note is a file in the
// cache folder; it is checked again after a week, in case a driver was installed or removed since.
// Losing it costs one slower start, nothing else.
#include <chrono>
#include <filesystem>

#include "platform/render/backend/gl_probe.h"

namespace engine {

class RendererMemory {
public:
    /// `folder`: where the note lives; empty keeps nothing.
    explicit RendererMemory(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// The verdict noted less than RECHECK_AFTER ago; Unknown when there is none.
    GlVerdict Known() const;
    /// Notes the verdict in place of any other (Unknown forgets); errors are ignored: the note only
    /// saves time.
    void Remember(GlVerdict verdict) const;

    static constexpr std::chrono::hours RECHECK_AFTER{24 * 7};

private:
    std::filesystem::path NoteFile(GlVerdict verdict) const;
    bool Fresh(GlVerdict verdict) const;

    std::filesystem::path folder;
};

}  // namespace engine
