/*
 * Follows one note file through its states: absent, just written, expired, dated in the future,
 * and with no folder to hold it. Ages are faked by rewriting the file's modification time, so
 * nothing has to wait a week.
 */
#include "platform/render/renderer_memory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

TEST(RendererMemory, TheNoteHoldsForAWeekAndIsCheckedAgainAfter) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("zr-renderer-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const RendererMemory memory(folder / "sub" / "gl-draws-on-cpu");
    EXPECT_FALSE(memory.SoftwareKnownBetter()) << "no note yet";
    memory.RememberSoftwareBetter();
    EXPECT_TRUE(memory.SoftwareKnownBetter());
    const auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(folder / "sub" / "gl-draws-on-cpu", now - RendererMemory::RECHECK_AFTER - std::chrono::hours(1));
    EXPECT_FALSE(memory.SoftwareKnownBetter()) << "a week on, GL is tried again";
    // A time 48 hours ahead gives a negative age, which a plain "older than RECHECK_AFTER"
    // comparison would take for a fresh note.
    std::filesystem::last_write_time(folder / "sub" / "gl-draws-on-cpu", now + std::chrono::hours(48));
    EXPECT_FALSE(memory.SoftwareKnownBetter()) << "a note from the future (a clock set back) is not trusted";
    EXPECT_FALSE(RendererMemory({}).SoftwareKnownBetter()) << "no cache folder: nothing kept";
    // With an empty path, remembering must simply return without throwing.
    RendererMemory({}).RememberSoftwareBetter();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
