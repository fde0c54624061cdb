// The sanitizer build's leak check with a real window, on a virtual X display: the leaks of the
// system libraries behind the window are no finding, while a leak of the game's own still ends the
// run with status 1 and a report naming where it was made.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "scenario.h"

using testing_support::PipeReader;
using testing_support::RunCommand;
using testing_support::RunResult;
using testing_support::SecondsFromNow;
using testing_support::TempDir;
using testing_support::WaitForExit;
using testing_support::WriteScript;

namespace {

/// An Xvfb server on a display number it picks itself, stopped by the destructor.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int numberPipe[2];
        if (pipe(numberPipe) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(numberPipe[0]);
            std::freopen("/dev/null", "w", stderr);
            const std::string fd = std::to_string(numberPipe[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(numberPipe[1]);
        // Xvfb writes its display number once it accepts clients; nothing when it cannot start.
        PipeReader reader(numberPipe[0]);
        std::string number;
        if (reader.ReadLine(number, SecondsFromNow(START_SECONDS)) == PipeReader::Got::Late)
            ADD_FAILURE() << "Xvfb gave no display number within " << START_SECONDS << " s";
        else if (!number.empty())
            name = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        WaitForExit(pid, SecondsFromNow(START_SECONDS), "Xvfb after SIGTERM");
    }
    std::string name;  // empty when no server came up

private:
    static constexpr int START_SECONDS = 20;
    pid_t pid = -1;
};

/// Runs `binary` in a window on `display` through the main menu into the game scene.
RunResult RunWindowed(const std::string& binary, const std::string& display) {
    TempDir profile("leak-check");
    const std::string script = WriteScript(profile.path, "frames 5\nclick **/PlayButton\nwait 2.5\nframes 5\nquit\n");
    const std::string command = "DISPLAY=" + display +
                                " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=" +
                                ZR_SOURCE_DIR "/tests/lsan.supp:print_suppressions=0 " + binary + " --profile " +
                                profile.path.string() + " --script " + script + " 2>&1";
    return RunCommand(command);
}

// One display for both runs: Xvfb servers started side by side can race for a display number.
TEST(WindowedLeakCheck, FindsOnlyTheGamesOwnLeaks) {
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the leak check is part of the sanitizer build only";
#endif
    VirtualDisplay display;
    if (display.name.empty()) GTEST_SKIP() << "Xvfb is not installed or did not start (apt install xvfb)";
    const struct {
        const char* binary;
        int status;
        bool leakReported;
    } cases[] = {{ZR_GAME_BINARY, 0, false}, {ZR_LEAK_PROBE_BINARY, 1, true}};
    for (const auto& c : cases) {
        const RunResult r = RunWindowed(c.binary, display.name);
        EXPECT_EQ(r.status, c.status) << c.binary << " on " << display.name << "\n" << r.out;
        EXPECT_NE(r.out.find("renderer: "), std::string::npos) << c.binary << ": the window opened\n" << r.out;
        EXPECT_EQ(r.out.find("detected memory leaks") != std::string::npos, c.leakReported) << c.binary << "\n"
                                                                                            << r.out;
        if (c.leakReported) {
            EXPECT_NE(r.out.find("LeakOnPurpose"), std::string::npos) << "the report names our function\n" << r.out;
        }
    }
}

}  // namespace
