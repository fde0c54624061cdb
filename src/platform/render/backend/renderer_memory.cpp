/*
 * Keeps a GL verdict as a note file: the file's name carries the answer and its modification time
 * the age, while the text inside is never read back here. Known asks Fresh about the CPU note
 * first, then the GPU one, and Remember clears the opposite note before writing its own. With an
 * empty folder both return at once and no file is touched.
 */
#include "platform/render/backend/renderer_memory.h"

#include <fstream>

namespace engine {

std::filesystem::path RendererMemory::NoteFile(GlVerdict verdict) const {
    // The CPU note's name is the one earlier versions wrote, so their notes still hold.
    return folder / (verdict == GlVerdict::DrawsOnCpu ? "gl-draws-on-cpu" : "gl-draws-on-gpu");
}

bool RendererMemory::Fresh(GlVerdict verdict) const {
    std::error_code error;
    const std::filesystem::path file = NoteFile(verdict);
    if (!std::filesystem::is_regular_file(file, error)) return false;
    const auto written = std::filesystem::last_write_time(file, error);
    if (error) return false;
    // A note from the future (a clock set back) is not trusted.
    const auto age = std::filesystem::file_time_type::clock::now() - written;
    // RECHECK_AFTER is 168 hours: a note 167 hours old still counts, one of exactly 168 does not.
    return age >= std::filesystem::file_time_type::duration::zero() && age < RECHECK_AFTER;
}

GlVerdict RendererMemory::Known() const {
    if (folder.empty()) return GlVerdict::Unknown;
    if (Fresh(GlVerdict::DrawsOnCpu)) return GlVerdict::DrawsOnCpu;
    if (Fresh(GlVerdict::DrawsOnGpu)) return GlVerdict::DrawsOnGpu;
    return GlVerdict::Unknown;
}

void RendererMemory::Remember(GlVerdict verdict) const {
    if (folder.empty()) return;
    std::error_code error;
    // Unknown equals neither value, so both notes go; an error for a note that cannot be removed
    // is dropped.
    for (GlVerdict other : {GlVerdict::DrawsOnCpu, GlVerdict::DrawsOnGpu})
        if (other != verdict) std::filesystem::remove(NoteFile(other), error);
    if (verdict == GlVerdict::Unknown) return;
    std::filesystem::create_directories(folder, error);
    // Writing again renews the file's time, so noting the same verdict restarts its week.
    std::ofstream(NoteFile(verdict), std::ios::trunc)
        << (verdict == GlVerdict::DrawsOnCpu ? "The system's GL draws on the CPU: the software renderer is used.\n"
                                             : "The system's GL draws on the graphics card: it is used.\n");
}

}  // namespace engine
