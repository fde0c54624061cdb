#include "platform/render/backend/gl_probe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

/// A probe child that is a shell script, for the answers the game never gives.
std::string ScriptChild(const std::string& name, const std::string& body) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zr-probe-" + std::to_string(::getpid()) + "-" + name);
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    ::chmod(file.c_str(), 0700);
    return file.string();
}

TEST(GlProbeScenario, TheGameAnswersWithoutAGpuThatSoftwareDrawsBetter) {
    // CTest's video driver is the dummy one: no hardware renderer at all.
    GlProbe probe(ZR_GAME_BINARY);
    ASSERT_TRUE(probe.Started());
    std::string problem;
    EXPECT_EQ(probe.Verdict(std::chrono::seconds(30), problem), GlVerdict::DrawsOnCpu) << problem;
    EXPECT_EQ(probe.Verdict(std::chrono::seconds(30), problem), GlVerdict::Unknown) << "the verdict is taken once";
}

TEST(GlProbeScenario, AChildThatAnswersWrongHangsOrCannotRunGivesNoVerdictAndIsNotKeptWaitingFor) {
    struct Case {
        std::string program;
        std::string problem;
    };
    const Case cases[] = {
        {ScriptChild("gpu", "echo gpu"), ""},
        {ScriptChild("odd", "echo maybe"), "the probe answered 'maybe'"},
        {ScriptChild("silent", "exit 3"), "the probe ended without an answer"},
        {ScriptChild("hangs", "exec sleep 60"), "the probe gave no answer within 300 ms"},
        {ScriptChild("half", "printf gp; exec sleep 60"), "the probe gave no answer within 300 ms"},
        {"/nonexistent/zoo-rescue", "cannot start the probe: No such file or directory"},
    };
    for (const Case& c : cases) {
        const bool hangs = c.problem.find("300 ms") != std::string::npos;
        const auto begun = std::chrono::steady_clock::now();
        std::string problem;
        GlVerdict verdict;
        {
            GlProbe probe(c.program);
            verdict = probe.Verdict(std::chrono::milliseconds(hangs ? 300 : 5000), problem);
        }
        EXPECT_EQ(verdict, c.problem.empty() ? GlVerdict::DrawsOnGpu : GlVerdict::Unknown) << c.program;
        EXPECT_EQ(problem, c.problem) << c.program;
        // A hung child is killed at the deadline, not waited for (it would sleep a minute).
        EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(20)) << c.program;
        std::filesystem::remove(c.program);
    }
}

}  // namespace
}  // namespace engine
