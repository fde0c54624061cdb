#pragma once
// The test main gives every test process cache and data folders of its own, so neither the tests
// nor the game binaries they start read or write the player's real raster cache and progress.
#include <filesystem>

namespace testing_support {

/// This process's private folder: XDG_CACHE_HOME is its cache/, XDG_DATA_HOME its data/. It is
/// removed when the tests have run.
const std::filesystem::path& ProcessFolder();

}  // namespace testing_support
