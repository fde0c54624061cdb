// The install step of ./play and ./test, run while another program holds the package manager's
// lock (a system update in the background): it must wait, say what it waits for, and go on with
// the install once the lock is free, or after its time is up, instead of failing at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "scenario.h"

using testing_support::RunCommand;
using testing_support::TempDir;

namespace {

constexpr auto NOT_FOUND = std::string::npos;

TEST(AptGetWaiting, WaitsForAHeldPackageLockAndSaysWhoHoldsIt) {
    const struct {
        const char* name;
        double holdSeconds;  // 0: nobody holds the lock
        int waitSeconds;
        bool waits, givesUp;
    } cases[] = {
        {"free lock", 0, 20, false, false},
        {"released in time", 3, 20, true, false},
        {"held too long", 10, 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("apt-wait");
        const std::filesystem::path lock = dir.path / "lock-frontend";
        std::ofstream(lock).flush();
        // A stand-in for apt-get: prints its arguments and whether the lock is free by then.
        std::filesystem::create_directories(dir.path / "bin");
        const std::filesystem::path fake = dir.path / "bin" / "apt-get";
        std::ofstream(fake) << "#!/bin/sh\necho \"apt-get $*\"\nflock -n " << lock.string()
                            << " true && echo 'lock free' || echo 'lock held'\n";
        std::filesystem::permissions(fake, std::filesystem::perms::owner_all);

        std::string command = "cd " + dir.path.string() + " && ";
        if (c.holdSeconds > 0)
            // Started in the background; the run begins once the lock is taken, however busy the machine.
            command += "{ flock " + lock.string() + " sleep " + std::to_string(c.holdSeconds) +
                       " >/dev/null 2>&1 & } && " + "for i in $(seq 200); do flock -n " + lock.string() +
                       " true || break; sleep 0.05; done && ";
        command += "PATH=" + (dir.path / "bin").string() + ":$PATH ZR_APT_LOCKS=" + lock.string() +
                   " ZR_APT_LOCK_WAIT=" + std::to_string(c.waitSeconds) +
                   " " ZR_SOURCE_DIR "/tools/apt-get-waiting install -y some-package 2>&1";
        const auto run = RunCommand(command);

        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.out.find("Waiting for the package manager") != NOT_FOUND, c.waits) << run.out;
        if (c.waits) {
            EXPECT_NE(run.out.find("(flock) holds " + lock.string()), NOT_FOUND) << "names the holder\n" << run.out;
        }
        EXPECT_EQ(run.out.find("still busy after") != NOT_FOUND, c.givesUp) << run.out;
        EXPECT_NE(run.out.find("install -y some-package"), NOT_FOUND) << "the install runs in the end\n" << run.out;
        EXPECT_NE(run.out.find(c.givesUp ? "lock held" : "lock free"), NOT_FOUND) << run.out;
        // apt-get itself waits out the rest of the time, for a lock taken between the look and the install.
        std::smatch timeout;
        ASSERT_TRUE(std::regex_search(run.out, timeout, std::regex(R"(DPkg::Lock::Timeout=(\d+) )"))) << run.out;
        const int left = std::stoi(timeout[1]);
        EXPECT_TRUE(c.givesUp ? left == 0 : left > 0 && left <= c.waitSeconds) << run.out;
    }
}

}  // namespace
