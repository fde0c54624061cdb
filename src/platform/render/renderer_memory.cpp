/*
 * The note's age comes from the file's modification time and its text is not read back: writing
 * the file again restarts the week.
 */
#include "platform/render/renderer_memory.h"

#include <fstream>

namespace engine {

bool RendererMemory::SoftwareKnownBetter() const {
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) return false;
    const auto written = std::filesystem::last_write_time(file, error);
    if (error) return false;
    const auto age = std::filesystem::file_time_type::clock::now() - written;
    // A time stamp in the future, as after the clock was set back, gives a negative age and counts
    // as no note.
    return age >= std::filesystem::file_time_type::duration::zero() && age < RECHECK_AFTER;
}

void RendererMemory::RememberSoftwareBetter() const {
    if (file.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream(file, std::ios::trunc) << "The system's GL draws on the CPU: the software renderer is used.\n";
}

}  // namespace engine
