/*
 * Plays the real game headless from a script that taps the exit door, then searches the printed
 * object tree for the gate. Kiosk mode can come from the command line or from a kiosk.conf found
 * through XDG_CONFIG_DIRS, which the tests point at a temporary folder. A broken file must produce
 * a warning and leave the game unlocked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "scenario.h"
#include "support/env_override.h"

using testing_support::EnvOverride;
using testing_support::RunGame;
using testing_support::TempDir;

namespace {

// The exit door on the main menu, then a look at the screen. Without the lock the game has quit by
// then and the tree is never printed.
constexpr const char* TAP_THE_EXIT_DOOR = "wait 2\nclick **/ExitButton\nwait 0.5\ntree\nquit\n";

TEST(KioskScenario, ASchoolsSwitchLocksTheExitDoorBehindTheGate) {
    TempDir dir("kiosk-run");
    const std::filesystem::path config = dir.path / "xdg" / "zoo-rescue";
    std::filesystem::create_directories(config);
    const struct {
        const char* how;
        const char* option;
        const char* file;  // nullptr: no file
        bool locked;
    } cases[] = {
        {"no kiosk", "", nullptr, false},
        {"--kiosk", "--kiosk", nullptr, true},
        {"kiosk.conf", "", "kiosk = on\n", true},
        {"kiosk.conf switched off", "", "kiosk = off\n", false},
    };
    // The game runs as a child process and inherits this variable, so it has to stay set until the
    // last run is over.
    const EnvOverride dirs("XDG_CONFIG_DIRS", (dir.path / "xdg").c_str());
    for (const auto& c : cases) {
        // The cases share one config folder; without this a file from an earlier case could decide
        // a later one.
        std::filesystem::remove(config / "kiosk.conf");
        if (c.file) std::ofstream(config / "kiosk.conf") << c.file;
        // The pointer difference is the case's index, giving profile-0 to profile-3, so no run
        // starts with what another has saved.
        const auto profile = dir.path / (std::string("profile-") + std::to_string(&c - cases));
        const auto r = RunGame("--headless " + std::string(c.option) + " --profile " + profile.string() + " --script -",
                               TAP_THE_EXIT_DOOR);
        // Both ways out end with status 0: leaving through the door, or the script's own quit when
        // the gate holds.
        EXPECT_EQ(r.status, 0) << c.how << "\n" << r.out;
        // The tree lists the question only when the gate is open on screen, so finding it must
        // match the expected lock exactly.
        EXPECT_EQ(r.out.find("GrownUpGate/Panel/GateQuestion") != std::string::npos, c.locked) << c.how << "\n"
                                                                                               << r.out;
    }
}

TEST(KioskScenario, ABrokenKioskFileIsNamedAndTheGamePlaysAsUsual) {
    TempDir dir("kiosk-broken");
    const std::filesystem::path config = dir.path / "zoo-rescue";
    std::filesystem::create_directories(config);
    std::ofstream(config / "kiosk.conf") << "kiosk: yes please\n";
    const EnvOverride dirs("XDG_CONFIG_DIRS", dir.path.c_str());
    const auto r =
        RunGame("--headless --profile " + (dir.path / "profile").string() + " --script -", TAP_THE_EXIT_DOOR);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("warning: " + (config / "kiosk.conf").string() + " line 1"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("GrownUpGate"), std::string::npos) << "kiosk mode stays off\n" << r.out;
}

}  // namespace
