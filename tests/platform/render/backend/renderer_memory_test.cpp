/*
 * Tests that a verdict on the system's GL outlives the call that stored it, as a note in a folder,
 * and is forgotten once the note's age is out of range. The tests go through Remember and Known,
 * and reach into the folder itself to age a note or plant one by hand. The folder is removed
 * before and after each test, so no note leaks from one into the next.
 */
#include "platform/render/backend/renderer_memory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

struct RendererMemoryTest : ::testing::Test {
    // The process id keeps test runs at the same time apart. Nothing creates "sub" or its parent
    // in SetUp, so Remember has to make both. It must stay above memory, which is initialised from
    // it.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zr-renderer-" + std::to_string(::getpid())) / "sub";
    const RendererMemory memory{folder};
    void SetUp() override { std::filesystem::remove_all(folder.parent_path()); }
    void TearDown() override { std::filesystem::remove_all(folder.parent_path()); }
};

TEST_F(RendererMemoryTest, TheNoteHoldsForAWeekAndIsCheckedAgainAfter) {
    EXPECT_EQ(memory.Known(), GlVerdict::Unknown) << "no note yet";
    memory.Remember(GlVerdict::DrawsOnCpu);
    EXPECT_EQ(memory.Known(), GlVerdict::DrawsOnCpu);
    const auto now = std::filesystem::file_time_type::clock::now();
    // One hour past the limit, set through the file's write time, which spares the test a real
    // wait.
    std::filesystem::last_write_time(folder / "gl-draws-on-cpu",
                                     now - RendererMemory::RECHECK_AFTER - std::chrono::hours(1));
    EXPECT_EQ(memory.Known(), GlVerdict::Unknown) << "a week on, GL is tried again";
    std::filesystem::last_write_time(folder / "gl-draws-on-cpu", now + std::chrono::hours(48));
    EXPECT_EQ(memory.Known(), GlVerdict::Unknown) << "a note from the future (a clock set back) is not trusted";
    EXPECT_EQ(RendererMemory({}).Known(), GlVerdict::Unknown) << "no cache folder: nothing kept";
    // Nothing to compare here: the call passes by returning without a throw.
    RendererMemory({}).Remember(GlVerdict::DrawsOnGpu);
}

TEST_F(RendererMemoryTest, EachVerdictReplacesTheOtherAndANoteOfAnEarlierVersionHolds) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "gl-draws-on-cpu") << "The system's GL draws on the CPU: the software renderer is used.\n";
    EXPECT_EQ(memory.Known(), GlVerdict::DrawsOnCpu);
    memory.Remember(GlVerdict::DrawsOnGpu);
    EXPECT_EQ(memory.Known(), GlVerdict::DrawsOnGpu) << "a driver installed since";
    memory.Remember(GlVerdict::DrawsOnCpu);
    EXPECT_EQ(memory.Known(), GlVerdict::DrawsOnCpu) << "a driver removed since";
    memory.Remember(GlVerdict::Unknown);
    EXPECT_EQ(memory.Known(), GlVerdict::Unknown);
}

}  // namespace
}  // namespace engine
