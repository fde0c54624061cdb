// A game started by a test without --profile must keep its pictures and progress in the test
// process's own folder, never in the player's.
#include <gtest/gtest.h>

#include <filesystem>

#include "scenario.h"
#include "support/test_folders.h"

using testing_support::ProcessFolder;
using testing_support::RunGame;

namespace {

TEST(TestFoldersScenario, AGameStartedWithoutAProfileWritesIntoTheTestsOwnFolder) {
    namespace fs = std::filesystem;
    // Drawing the menu for the screenshot rasterises its pictures through the cache.
    const fs::path shot = ProcessFolder() / "menu.png";
    const auto run = RunGame("--headless --script -", "frames 3\nscreenshot " + shot.string() + "\nquit\n");
    ASSERT_EQ(run.status, 0) << run.out;

    const fs::path raster = ProcessFolder() / "cache" / "zoo-rescue" / "raster";
    ASSERT_TRUE(fs::is_directory(raster)) << raster;
    EXPECT_FALSE(fs::is_empty(raster)) << raster;
    EXPECT_TRUE(fs::is_directory(ProcessFolder() / "data" / "zoo-rescue")) << "the default profile folder";
}

}  // namespace
