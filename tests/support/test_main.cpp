// The main of the test binary. CTest runs every test in a process of its own; each one points the
// per-user folders at a fresh temporary folder and the language at English before any test runs,
// and child game processes inherit them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/test_folders.h"

namespace testing_support {

namespace {
std::filesystem::path processFolder;
}

const std::filesystem::path& ProcessFolder() { return processFolder; }

}  // namespace testing_support

int main(int argc, char** argv) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zr-tests-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("zr_tests: cannot create a private cache folder");
        return 1;
    }
    const std::filesystem::path folder = pattern;
    testing_support::processFolder = folder;
    setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    // The game starts in the system's language: the tests, which read its English, run in none.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(variable);
    setenv("LANG", "C.UTF-8", 1);

    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return result;
}
