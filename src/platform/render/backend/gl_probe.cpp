/*
 * Asks a child process whether GL draws on the graphics card or on the CPU, and reads back one
 * word. The constructor starts the child with its standard output on a pipe, so both run side by
 * side; Verdict later waits for the line, reaps the child and turns the word into a GlVerdict.
 * RunGlProbe is the child's side: it opens a hidden window, tests the renderer and prints the
 * word. A missing or unknown word ends as Unknown with a reason.
 */
#include "platform/render/backend/gl_probe.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#define ZR_GL_PROBE_CHILD 1
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* ON_GPU = "gpu";
constexpr const char* ON_CPU = "cpu";

#ifdef ZR_GL_PROBE_CHILD
/// Milliseconds left until `end`, never negative.
int MillisecondsLeft(Clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    // poll takes a negative timeout as no limit, hence 0 once the end has passed. Fractions are
    // dropped: 0.6 ms left gives 0, and poll then checks without waiting.
    return left > 0 ? static_cast<int>(left) : 0;
}

/// The child's first line, read until `end`; empty when it says nothing (`timedOut`: in time).
std::string ReadLine(int fd, Clock::time_point end, bool& timedOut) {
    std::string line;
    char chunk[64];
    for (;;) {
        pollfd waiting{fd, POLLIN, 0};
        // The time left is worked out anew on each pass, so partial or interrupted reads do not
        // extend the deadline. A child that exits also wakes poll, and read then returns 0.
        const int ready = poll(&waiting, 1, MillisecondsLeft(end));
        if (ready < 0 && errno == EINTR) continue;
        timedOut = ready == 0;
        if (ready <= 0) return {};
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return {};  // ended without a whole line
        line.append(chunk, static_cast<std::size_t>(got));
        if (const std::size_t lineEnd = line.find('\n'); lineEnd != std::string::npos) return line.substr(0, lineEnd);
        // More than 64 bytes without a newline is given up on, so a program that is no probe
        // cannot grow the string until the deadline.
        if (line.size() > sizeof chunk) return {};  // not a verdict
    }
}

/// Starts this program as the probe, its standard output the write end of `toParent`, standard
/// input and error the null device; 0 when it cannot start.
pid_t StartChild(std::string program, int toParent, std::string& problem) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The pipe's descriptors are close-on-exec, but the copy made on standard output is not, so it
    // stays open in the new program.
    posix_spawn_file_actions_adddup2(&actions, toParent, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string option = PROBE_OPTION;
    char* argv[] = {program.data(), option.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        problem = std::string("cannot start the probe: ") + std::strerror(error);
        return 0;
    }
    return child;
}
#endif

}  // namespace

GlProbe::GlProbe(const std::string& program) : started(Clock::now()) {
#ifdef ZR_GL_PROBE_CHILD
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        startProblem = std::string("cannot make a pipe for the probe: ") + std::strerror(errno);
        return;
    }
    child = StartChild(program, pipeEnds[1], startProblem);
    // While the parent held its own copy of the write end, read would not see end of file when the
    // child exits.
    close(pipeEnds[1]);
    if (child > 0)
        fromChild = pipeEnds[0];
    else
        close(pipeEnds[0]);
#else
    (void)program;
#endif
}

GlProbe::~GlProbe() { Reap(Clock::now()); }

// Checks about once a millisecond until the child ends or `end` passes, then kills it and waits
// again so that no zombie stays. With `end` at now, as in the destructor, a child still running is
// killed on the first pass. Both fields are reset, so a repeated call does nothing.
void GlProbe::Reap(Clock::time_point end) {
#ifdef ZR_GL_PROBE_CHILD
    if (fromChild >= 0) close(fromChild);
    fromChild = -1;
    if (child <= 0) return;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() >= end) {
            kill(child, SIGKILL);
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
            break;
        }
        usleep(1000);
    }
    child = 0;
#else
    (void)end;
#endif
}

GlVerdict GlProbe::Verdict(std::chrono::milliseconds deadline, std::string& problem) {
    if (!Started()) {
        problem = startProblem;
        return GlVerdict::Unknown;
    }
    std::string verdict;
    bool timedOut = false;
#ifdef ZR_GL_PROBE_CHILD
    // The deadline counts from the child's start: with 500 ms allowed and a call 400 ms after the
    // start, about 100 ms are left to wait.
    verdict = ReadLine(fromChild, started + deadline, timedOut);
#endif
    // A child that answered is ending by itself; one that did not is killed now.
    constexpr std::chrono::milliseconds GRACE{1000};
    Reap(verdict.empty() ? Clock::now() : Clock::now() + GRACE);
    if (verdict == ON_GPU) return GlVerdict::DrawsOnGpu;
    if (verdict == ON_CPU) return GlVerdict::DrawsOnCpu;
    if (!verdict.empty())
        problem = "the probe answered '" + verdict + "'";
    else if (timedOut)
        problem = "the probe gave no answer within " + std::to_string(deadline.count()) + " ms";
    else
        problem = "the probe ended without an answer";
    return GlVerdict::Unknown;
}

void RunGlProbe() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) std::_Exit(1);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    if (!window) std::_Exit(1);
    // No hardware renderer at all: the software one is what would be drawn with anyway.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info{};
    // The order matters: info.name is looked at only after SDL_GetRendererInfo succeeded, and the
    // GL query comes last because it needs the renderer's context.
    const bool onCpu =
        !renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || GlDrawsOnTheCpu(info.name);
    std::printf("%s\n", onCpu ? ON_CPU : ON_GPU);
    // _Exit does not flush stdio, and output to a pipe is not flushed at each newline, so the word
    // would be lost without this.
    std::fflush(stdout);
    std::_Exit(0);
}

bool GlDrawsOnTheCpu(const std::string& rendererName) {
    // Matches by prefix, so "opengles2" passes too; for other names GL is not queried.
    if (rendererName.rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    if (!name) return false;
    const std::string text(reinterpret_cast<const char*>(name));
    return text.find("llvmpipe") != std::string::npos || text.find("softpipe") != std::string::npos ||
           text.find("Software Rasterizer") != std::string::npos || text.find("swrast") != std::string::npos;
}

}  // namespace engine
