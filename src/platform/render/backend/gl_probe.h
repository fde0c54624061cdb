#pragma once
// Finds out, once per machine, whether the system's GL draws on the graphics card or on the CPU
// (Mesa's llvmpipe, softpipe, swrast), without loading the GL driver into the game: a GL driver
// once loaded stays mapped until exit (tens of megabytes), even when the game then draws with
// SDL's software renderer. So the question is asked in a short-lived child: this very program run
// with PROBE_OPTION, which opens a hidden window with the hardware renderer, prints its verdict as
// one word and exits. The child is started without a shell, with a fixed argument list, and runs
// while the game starts up.
//
// Desktop Linux only; elsewhere (and when the child cannot be run or does not answer in time)
// the verdict is Unknown and the caller finds out in its own process, as before.
#include <chrono>
#include <string>

namespace engine {

enum class GlVerdict {
    Unknown,     // not found out: try the hardware renderer in this process
    DrawsOnGpu,  // the hardware renderer is a real one
    DrawsOnCpu,  // GL rasterises on the CPU, or there is no hardware renderer: SDL's software one is better
};

/// The hidden option that makes the program a probe (main_driver.cpp).
inline constexpr const char* PROBE_OPTION = "--probe-gl";

/// One run of the probe child. Main thread; the child is killed and reaped by the destructor
/// at the latest, so none outlives the probe.
class GlProbe {
public:
    /// Starts the child (`program` run with PROBE_OPTION: this program unless tests say otherwise);
    /// Started() is false, and Verdict says why, when it cannot be started.
    explicit GlProbe(const std::string& program = "/proc/self/exe");
    ~GlProbe();
    GlProbe(const GlProbe&) = delete;
    GlProbe& operator=(const GlProbe&) = delete;

    /// True while a child was started and its verdict not yet taken.
    bool Started() const { return child > 0; }
    /// Waits for the child's verdict until `deadline` after it started (then kills it) and reaps
    /// it. Unknown, with the reason in `problem`, when it gave none; Unknown again after the first call.
    GlVerdict Verdict(std::chrono::milliseconds deadline, std::string& problem);

private:
    void Reap(std::chrono::steady_clock::time_point end);

    int child = 0;       // the child's process id; 0: none
    int fromChild = -1;  // the read end of its standard output
    std::chrono::steady_clock::time_point started;
    std::string startProblem;
};

/// The probe child's own work: prints the verdict's word on standard output and ends the process
/// without tearing GL down (the system frees it all at once); prints nothing when video fails.
[[noreturn]] void RunGlProbe();

/// True when the current GL context (SDL's renderer named `rendererName`) rasterises on the CPU.
bool GlDrawsOnTheCpu(const std::string& rendererName);

}  // namespace engine
