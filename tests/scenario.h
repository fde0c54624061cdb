#pragma once
// Runs the real game binary headless with a script and collects what it printed, for black-box
// scenario tests: all at once (RunGame), or one command at a time (GameProcess). Every wait on the
// game has a deadline: a game that stops answering fails the test, naming what it waited for, and
// is killed, instead of holding the suite until CI gives up.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>

namespace testing_support {

using Clock = std::chrono::steady_clock;

// Far beyond what a working game needs, even a sanitizer build on a busy two-core machine, and
// well inside the CTest timeout, so the failure names the wait.
inline constexpr int COMMAND_SECONDS = 30;  // one command of a script sent with GameProcess
inline constexpr int RUN_SECONDS = 60;      // a whole command line run by RunCommand

inline Clock::time_point SecondsFromNow(int seconds) { return Clock::now() + std::chrono::seconds(seconds); }

struct RunResult {
    int status = -1;
    std::string out;  // standard output (the log echo, tree listings, done lines)
};

/// A fresh profile folder under the temp directory, removed by the destructor.
class TempDir {
public:
    explicit TempDir(const std::string& tag) {
        path = std::filesystem::temp_directory_path() / ("zr-" + tag + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

/// A fresh profile whose player has seen the intro and, with `level`, reached that level (the
/// stored "Difficulty", which also opens that many launchers).
class ProfileAtLevel : public TempDir {
public:
    explicit ProfileAtLevel(const std::string& tag, std::optional<int> level = std::nullopt) : TempDir(tag) {
        std::ofstream settings(path / "settings.json");
        settings << R"({"GameMenu.isCinematicShowed": 1)";
        if (level) settings << R"(, "Difficulty": )" << *level;
        settings << "}";
    }
};

/// A child's output pipe, read with a deadline on every read. Owns the descriptor.
class PipeReader {
public:
    enum class Got { Line, End, Late };

    explicit PipeReader(int fd_ = -1) : fd(fd_) {}
    ~PipeReader() { Close(); }
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

    /// The next line, without its newline, into `line`; End once the writer closed its end (the
    /// last unfinished line is then in `line`); Late when `deadline` passed first.
    Got ReadLine(std::string& line, Clock::time_point deadline) {
        for (;;) {
            const size_t newline = pending.find('\n');
            if (newline != std::string::npos) {
                line = pending.substr(0, newline);
                pending.erase(0, newline + 1);
                return Got::Line;
            }
            const Got got = Fill(deadline);
            if (got == Got::Line) continue;
            line = std::move(pending);
            pending.clear();
            return got;
        }
    }
    /// Everything up to the end of the output, appended to `out`; false when `deadline` passed first.
    bool ReadToEnd(std::string& out, Clock::time_point deadline) {
        Got got;
        while ((got = Fill(deadline)) == Got::Line) {}
        out += pending;
        pending.clear();
        return got == Got::End;
    }
    void Close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }

private:
    // One read into `pending`: Line when bytes came, End at the end of the output, Late.
    Got Fill(Clock::time_point deadline) {
        if (fd < 0) return Got::End;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return Got::Late;
            pollfd p{fd, POLLIN, 0};
            const int ready = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 1000)));
            if (ready < 0 && errno != EINTR) return Got::End;
            if (ready <= 0) continue;
            std::array<char, 4096> buffer;
            const ssize_t n = ::read(fd, buffer.data(), buffer.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return Got::End;
            pending.append(buffer.data(), static_cast<size_t>(n));
            return Got::Line;
        }
    }

    int fd;
    std::string pending;
};

/// Starts `command` with /bin/sh as the leader of a new process group (so a stuck run can be
/// killed whole), its standard output on a pipe returned in `out`; with `in`, its standard input
/// on another pipe, and its standard error to /dev/null. Returns the pid, or -1.
inline pid_t StartShell(const std::string& command, int& out, int* in = nullptr) {
    int fromChild[2], toChild[2] = {-1, -1};
    if (pipe2(fromChild, O_CLOEXEC) != 0) return -1;
    if (in && pipe2(toChild, O_CLOEXEC) != 0) {
        close(fromChild[0]);
        close(fromChild[1]);
        return -1;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        dup2(fromChild[1], 1);
        close(fromChild[0]);
        close(fromChild[1]);
        if (in) {
            dup2(toChild[0], 0);
            close(toChild[0]);
            close(toChild[1]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
        }
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fromChild[1]);
    out = fromChild[0];
    if (in) {
        close(toChild[0]);
        *in = toChild[1];
    }
    if (pid < 0) {
        close(out);
        if (in) close(*in);
        return -1;
    }
    setpgid(pid, pid);  // also here, so a kill right after the fork finds the group
    return pid;
}

/// Kills `pid` at once, with the process group it leads if it leads one.
inline void KillGroup(pid_t pid) {
    if (pid <= 0) return;
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
}

/// Waits for `pid` to end and returns its exit status (-1 after a signal). Past `deadline` the
/// test fails, naming `what`, and the process group is killed.
inline int WaitForExit(pid_t pid, Clock::time_point deadline, const std::string& what) {
    int raw = 0;
    while (waitpid(pid, &raw, WNOHANG) == 0) {
        if (Clock::now() >= deadline) {
            ADD_FAILURE() << what << " did not end in time; killed it";
            KillGroup(pid);
            waitpid(pid, &raw, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

/// Runs a shell command line and collects its standard output and exit status. A run that has
/// not ended after `seconds` fails the test and is killed.
inline RunResult RunCommand(const std::string& command, int seconds = RUN_SECONDS) {
    RunResult result;
    int out = -1;
    const pid_t pid = StartShell(command, out);
    if (pid < 0) {
        ADD_FAILURE() << "could not start `" << command << "`";
        return result;
    }
    const auto deadline = SecondsFromNow(seconds);
    PipeReader reader(out);
    if (!reader.ReadToEnd(result.out, deadline)) {
        ADD_FAILURE() << "`" << command << "` printed no end of its output within " << seconds << " s; killed it\n"
                      << result.out;
        KillGroup(pid);
        waitpid(pid, nullptr, 0);
        return result;
    }
    result.status = WaitForExit(pid, deadline, "`" + command + "`");
    return result;
}

/// Runs the game with `args`, feeding `stdinText` to standard input.
inline RunResult RunGame(const std::string& args, const std::string& stdinText = "") {
    const std::filesystem::path input =
        std::filesystem::temp_directory_path() / ("zr-stdin-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(input) << stdinText;
    RunResult result = RunCommand(std::string(ZR_GAME_BINARY) + " " + args + " < " + input.string() + " 2>/dev/null");
    std::filesystem::remove(input);
    return result;
}

/// Writes a script file and returns its path.
inline std::string WriteScript(const std::filesystem::path& dir, const std::string& text) {
    const auto file = dir / "script.txt";
    std::ofstream(file) << text;
    return file.string();
}

/// The game with `--script -`: each command is sent alone and answered once the game prints
/// "done: <command>". A command not answered within `commandSeconds` fails the test and ends the
/// game, so every later command returns at once, unanswered.
class GameProcess {
public:
    explicit GameProcess(const std::string& args, int commandSeconds_ = COMMAND_SECONDS)
        : commandSeconds(commandSeconds_) {
        // A game that quits must not take the test with it when a command is sent after its end.
        signal(SIGPIPE, SIG_IGN);
        // exec: the pid is the game's own, so Kill() reaches the game and not a shell.
        int out = -1, in = -1;
        pid = StartShell("exec " + std::string(ZR_GAME_BINARY) + " " + args, out, &in);
        if (pid < 0) {
            ADD_FAILURE() << "could not start the game with " << args;
            return;
        }
        output = std::make_unique<PipeReader>(out);
        input = fdopen(in, "w");
    }
    ~GameProcess() { Finish(); }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// Sends `command` and returns what the game printed while running it.
    std::string Send(const std::string& command) {
        std::string out;
        answered = false;
        if (!input || !output) return out;
        Post(command);
        const std::string done = "done: " + command;
        const auto deadline = SecondsFromNow(commandSeconds);
        std::string line;
        PipeReader::Got got;
        while ((got = output->ReadLine(line, deadline)) == PipeReader::Got::Line) {
            if (line == done) {
                answered = true;
                break;
            }
            out += line + "\n";
        }
        if (got != PipeReader::Got::Line) out += line;
        if (got == PipeReader::Got::Late) {
            ADD_FAILURE() << "the game did not answer `" << command << "` within " << commandSeconds
                          << " s; killed it. It printed:\n"
                          << out;
            Kill();
        }
        all += out;
        return out;
    }
    /// From now on a command not answered within `seconds` fails the test.
    void SetCommandSeconds(int seconds) { commandSeconds = seconds; }
    /// Sends `command` without waiting for it to finish.
    void Post(const std::string& command) {
        if (!input) return;
        std::fprintf(input, "%s\n", command.c_str());
        std::fflush(input);
    }
    /// Ends the game at once, as a crash or a power cut would: no chance to tidy up.
    void Kill() { KillGroup(pid); }
    /// Whether the last Send saw its "done:" line; false once the game has ended.
    bool Answered() const { return answered; }
    /// Everything printed so far.
    const std::string& All() const { return all; }
    /// Closes the input and waits for the game to end and return its exit status.
    int Finish() {
        if (input) std::fclose(input);
        input = nullptr;
        const auto deadline = SecondsFromNow(commandSeconds);
        if (output && !output->ReadToEnd(all, deadline)) {
            ADD_FAILURE() << "the game did not end within " << commandSeconds
                          << " s of the end of its script; killed it";
            Kill();
        }
        output.reset();
        if (pid > 0) status = WaitForExit(pid, deadline, "the game after its output ended");
        pid = -1;
        return status;
    }

private:
    int commandSeconds;
    pid_t pid = -1;
    FILE* input = nullptr;
    std::unique_ptr<PipeReader> output;
    std::string all;
    int status = -1;
    bool answered = false;
};

/// From the start into the game scene, as a player goes: the main menu's Play, then the loading
/// screen's random 0.5 to 1.5 s and the load itself. The main menu is up after the first frame.
inline constexpr const char* ENTER_GAME = "frames 2\nclick **/PlayButton\nwait 2.5\n";
inline void EnterGame(GameProcess& game) {
    game.Send("frames 2");
    game.Send("click **/PlayButton");
    game.Send("wait 2.5");
}

/// The end of a game's output, where a failed scenario usually shows why.
inline std::string Tail(const std::string& out, size_t chars = 4000) {
    return out.size() > chars ? out.substr(out.size() - chars) : out;
}

/// Expects `out`, what the game printed, to show `minigame` won and, later, lost, with no error.
inline void ExpectWonThenLost(const std::string& out, const std::string& minigame) {
    const size_t win = out.find("Win Animation minigame " + minigame);
    const size_t lose = out.find("Lose Animation minigame " + minigame);
    ASSERT_NE(win, std::string::npos) << "never won:\n" << Tail(out);
    ASSERT_NE(lose, std::string::npos) << "never lost:\n" << Tail(out);
    EXPECT_LT(win, lose) << "lost before it won";
    EXPECT_EQ(out.find("error:"), std::string::npos) << Tail(out);
}

/// The answer to the grown-up gate's question in a tree listing; -1 when no question is shown.
inline int GateAnswer(const std::string& tree) {
    std::smatch m;
    if (!std::regex_search(tree, m, std::regex("GateQuestion .*\"[^\"0-9]*([0-9]+) \u00D7 ([0-9]+)"))) return -1;
    return std::stoi(m[1]) * std::stoi(m[2]);
}

/// Steps the game in quarter seconds until the bird waits for the first note of its first song,
/// read from the tree (its state line asks to repeat, its debug line names the note). Returns that
/// note, or -1 if the bird is not waiting within `seconds`.
inline int FirstNoteTheBirdWaitsFor(GameProcess& game, double seconds) {
    static const std::regex firstNote(R"re(BirdSongMinigame/\S+ \[.*"Curr Id: 0/1 Seq len: 1/\d+ CurrNote: (\d+)")re");
    static const std::regex repeating(R"re(BirdSongMinigame/\S+ \[.*"Repeat bird sounds")re");
    for (double waited = 0; waited <= seconds; waited += 0.25) {
        const std::string tree = game.Send("tree");
        std::smatch note;
        if (std::regex_search(tree, repeating) && std::regex_search(tree, note, firstNote)) return std::stoi(note[1]);
        game.Send("wait 0.25");
    }
    return -1;
}

}  // namespace testing_support
