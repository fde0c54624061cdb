/*
 * Covers the two halves of reading the kiosk switch: KioskConfigFiles turns a folder list into
 * candidate paths in order of preference, and ReadKioskConfig takes the first of its paths that
 * exists. Lines or files it cannot use are reported in problems and do not stop the reading, so
 * kiosk mode stays off unless a usable line turns it on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/app/kiosk_config.h"
#include "scenario.h"

using engine::KioskConfigFiles;
using engine::ReadKioskConfig;
using testing_support::TempDir;

namespace {

TEST(KioskConfig, LooksInEveryXdgConfigFolderThenInEtc) {
    using P = std::filesystem::path;
    const struct {
        // The value of XDG_CONFIG_DIRS, split at colons. Null and empty both fall back to
        // /etc/xdg, and the plain /etc path comes last in every case.
        const char* dirs;
        std::vector<P> files;
    } cases[] = {
        {nullptr, {"/etc/xdg/zoo-rescue/kiosk.conf", "/etc/zoo-rescue/kiosk.conf"}},
        {"", {"/etc/xdg/zoo-rescue/kiosk.conf", "/etc/zoo-rescue/kiosk.conf"}},
        {"/opt/school:/etc/xdg",
         {"/opt/school/zoo-rescue/kiosk.conf", "/etc/xdg/zoo-rescue/kiosk.conf", "/etc/zoo-rescue/kiosk.conf"}},
        {"relative:/a::",
         {"/a/zoo-rescue/kiosk.conf", "/etc/zoo-rescue/kiosk.conf"}},  // relative entries are not allowed
    };
    for (const auto& c : cases)
        EXPECT_EQ(KioskConfigFiles("zoo-rescue", c.dirs), c.files) << (c.dirs ? c.dirs : "unset");
}

TEST(KioskConfig, ReadsTheSwitchAndNamesEveryLineItCannotUse) {
    TempDir dir("kiosk-conf");
    const struct {
        const char* text;
        bool kiosk;
        size_t problems;
    } cases[] = {
        {"kiosk = on\n", true, 0},
        {"# the classroom machines\n  Kiosk=YES  # for every pupil\n\n", true, 0},
        {"kiosk = off\n", false, 0},
        {"kiosk = maybe\n", false, 1},
        {"kiosk on\nsound = off\nkiosk = 1\n", true, 2},  // what it can use still counts
        {"\x01\x02\xff\n", false, 1},
        {"", false, 0},
    };
    const std::filesystem::path file = dir.path / "kiosk.conf";
    for (const auto& c : cases) {
        // Opening the stream truncates the file, so nothing of the previous case is left in it.
        std::ofstream(file) << c.text;
        // The missing path in front must be skipped without a problem, or the counts below would
        // be one too high.
        const engine::KioskConfig config = ReadKioskConfig({dir.path / "missing.conf", file});
        EXPECT_EQ(config.kiosk, c.kiosk) << c.text;
        EXPECT_EQ(config.file, file);
        ASSERT_EQ(config.problems.size(), c.problems) << c.text;
        for (const std::string& p : config.problems)
            EXPECT_NE(p.find(file.string() + " line "), std::string::npos) << p;
    }
}

TEST(KioskConfig, AFileThatCannotBeReadIsNamedAndKioskStaysOff) {
    TempDir dir("kiosk-unreadable");
    const std::filesystem::path folder = dir.path / "kiosk.conf";
    // A folder under the file's name exists but cannot be read as a file, whatever rights the user
    // running the test has.
    std::filesystem::create_directory(folder);
    const engine::KioskConfig config = ReadKioskConfig({folder, dir.path / "later.conf"});
    EXPECT_FALSE(config.kiosk);
    ASSERT_EQ(config.problems.size(), 1u);
    EXPECT_NE(config.problems[0].find(folder.string()), std::string::npos);
}

TEST(KioskConfig, NoFileMeansNoKioskAndNothingToSay) {
    const engine::KioskConfig config = ReadKioskConfig({"/nonexistent/zoo-rescue/kiosk.conf"});
    EXPECT_FALSE(config.kiosk);
    EXPECT_TRUE(config.file.empty());
    EXPECT_TRUE(config.problems.empty());
}

}  // namespace
