#pragma once
// Runs the real game binary headless with a script and collects what it printed, for black-box
// scenario tests: all at once (RunGame), or one command at a time (GameProcess).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace testing_support {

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

/// Runs a shell command line and collects its standard output and exit status.
inline RunResult RunCommand(const std::string& command) {
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

/// Runs the game with `args`, feeding `stdinText` to standard input.
inline RunResult RunGame(const std::string& args, const std::string& stdinText = "") {
    const std::filesystem::path input = std::filesystem::temp_directory_path() /
                                        ("zr-stdin-" + std::to_string(::getpid()) + ".txt");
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
/// "done: <command>".
class GameProcess {
public:
    explicit GameProcess(const std::string& args) {
        // A game that quits must not take the test with it when a command is sent after its end.
        signal(SIGPIPE, SIG_IGN);
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            close(toChild[1]);
            close(fromChild[0]);
            // exec: the pid is the game's own, so Kill() reaches the game and not a shell.
            const std::string command = "exec " + std::string(ZR_GAME_BINARY) + " " + args;
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        input = fdopen(toChild[1], "w");
        output = fdopen(fromChild[0], "r");
    }
    ~GameProcess() { Finish(); }

    /// Sends `command` and returns what the game printed while running it.
    std::string Send(const std::string& command) {
        std::string out;
        answered = false;
        if (!input || !output) return out;
        std::fprintf(input, "%s\n", command.c_str());
        std::fflush(input);
        const std::string done = "done: " + command;
        char* line = nullptr;
        size_t size = 0;
        while (getline(&line, &size, output) > 0) {
            std::string text(line);
            if (!text.empty() && text.back() == '\n') text.pop_back();
            if (text == done) {
                answered = true;
                break;
            }
            out += text + "\n";
        }
        std::free(line);
        all += out;
        return out;
    }
    /// Sends `command` without waiting for it to finish.
    void Post(const std::string& command) {
        if (!input) return;
        std::fprintf(input, "%s\n", command.c_str());
        std::fflush(input);
    }
    /// Ends the game at once, as a crash or a power cut would: no chance to tidy up.
    void Kill() {
        if (pid > 0) ::kill(pid, SIGKILL);
    }
    /// Whether the last Send saw its "done:" line; false once the game has ended.
    bool Answered() const { return answered; }
    /// Everything printed so far.
    const std::string& All() const { return all; }
    /// Closes the input and waits for the exit status.
    int Finish() {
        if (input) std::fclose(input);
        input = nullptr;
        if (output) {
            char buffer[4096];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, output)) > 0) all.append(buffer, n);
            std::fclose(output);
            output = nullptr;
        }
        if (pid > 0) {
            int raw = 0;
            waitpid(pid, &raw, 0);
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            pid = -1;
        }
        return status;
    }

private:
    pid_t pid = -1;
    FILE* input = nullptr;
    FILE* output = nullptr;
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
