// The sanitizer build's leak check with a real window, on a virtual X display: the leaks of the
// system libraries behind the window are no finding, while a leak of the game's own still ends the
// run with status 1 and a report naming where it was made.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

#include "scenario.h"

using testing_support::TempDir;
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
        std::array<char, 16> number{};
        const ssize_t n = read(numberPipe[0], number.data(), number.size() - 1);
        close(numberPipe[0]);
        if (n > 0) name = ":" + std::string(number.data(), static_cast<size_t>(n - (number[n - 1] == '\n')));
    }
    ~VirtualDisplay() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    std::string name;  // empty when no server came up

private:
    pid_t pid = -1;
};

struct WindowedRun {
    const char* binary;
    int status;
    bool leakReported;
};

void PrintTo(const WindowedRun& c, std::ostream* out) { *out << c.binary; }

class WindowedLeakCheck : public ::testing::TestWithParam<WindowedRun> {};

TEST_P(WindowedLeakCheck, FindsOnlyTheGamesOwnLeaks) {
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the leak check is part of the sanitizer build only";
#endif
    const WindowedRun& c = GetParam();
    VirtualDisplay display;
    if (display.name.empty()) GTEST_SKIP() << "Xvfb is not installed or did not start (apt install xvfb)";
    TempDir profile("leak-check");
    // Through the main menu and the loading screen into the game scene, in a window.
    const std::string script = WriteScript(profile.path, "frames 5\nclick **/PlayButton\nwait 2.5\nframes 5\nquit\n");
    const std::string command = "DISPLAY=" + display.name + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=" +
                                ZR_SOURCE_DIR "/tests/lsan.supp:print_suppressions=0 " + c.binary + " --profile " +
                                profile.path.string() + " --script " + script + " 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    const int raw = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(raw)) << out;
    EXPECT_EQ(WEXITSTATUS(raw), c.status) << out;
    EXPECT_NE(out.find("renderer: "), std::string::npos) << "the window opened\n" << out;
    EXPECT_EQ(out.find("detected memory leaks") != std::string::npos, c.leakReported) << out;
    if (c.leakReported) {
        EXPECT_NE(out.find("LeakOnPurpose"), std::string::npos) << "the report names our function\n" << out;
    }
}

INSTANTIATE_TEST_SUITE_P(Binaries, WindowedLeakCheck,
                         ::testing::Values(WindowedRun{ZR_GAME_BINARY, 0, false}, WindowedRun{ZR_LEAK_PROBE_BINARY, 1, true}),
                         [](const ::testing::TestParamInfo<WindowedRun>& info) {
                             return std::string(info.param.leakReported ? "WithALeakOfOurs" : "TheGame");
                         });

}  // namespace
