#pragma once
// Runs the real game binary headless with a script and collects what it printed, for black-box
// scenario tests.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

/// Runs the game with `args`, feeding `stdinText` to standard input.
inline RunResult RunGame(const std::string& args, const std::string& stdinText = "") {
    const std::filesystem::path input = std::filesystem::temp_directory_path() /
                                        ("zr-stdin-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(input) << stdinText;
    const std::string command = std::string(ZR_GAME_BINARY) + " " + args + " < " + input.string() + " 2>/dev/null";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::filesystem::remove(input);
    return result;
}

/// Writes a script file and returns its path.
inline std::string WriteScript(const std::filesystem::path& dir, const std::string& text) {
    const auto file = dir / "script.txt";
    std::ofstream(file) << text;
    return file.string();
}

}  // namespace testing_support
