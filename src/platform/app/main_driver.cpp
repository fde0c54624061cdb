#include "platform/app/main_driver.h"

#include <cstdio>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/app/browser_loop.h"
#include "platform/app/kiosk_config.h"
#include "platform/app/leak_check.h"
#include "platform/app/script_runner.h"
#include "platform/core/log.h"
#include "platform/render/backend/gl_probe.h"

namespace engine {

namespace {

int RunScripted(Application& app, std::istream& commands, bool fromStdin) {
    ScriptRunner runner(app, commands, fromStdin);
    app.Start();
    while (!app.QuitRequested()) {
        if (!runner.BeforeFrame()) break;
        const bool goOn = app.RunFrame();
        runner.AfterFrame();
        app.PaceFrame();
        if (!goOn) break;
    }
    if (runner.Failed()) return 2;
    if (runner.ScriptEnded() && !app.IsHeadless() && !app.QuitRequested()) return app.Run();  // play on
    return app.ExitStatus();
}

/// Pictures are loaded in bursts of a few megabytes each on worker threads and freed once
/// uploaded. glibc would raise its threshold for mapping large blocks after the first few are
/// freed and then keep the freed memory in its heaps; a fixed threshold hands it back at once.
void ReturnFreedPicturesToTheSystem() {
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

}  // namespace

int RunMain(int argc, char** argv, const GameInfo& game, const std::function<void(Application&)>& registerGame) {
    ReturnFreedPicturesToTheSystem();
    if (const std::string problem = game.Problem(); !problem.empty()) {
        std::fprintf(stderr, "error: the game's start-up facts are unusable: %s\n", problem.c_str());
        return 1;
    }
    const char* program = game.id.c_str();
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (args.size() == 1 && args[0] == PROBE_OPTION) RunGlProbe();  // the game asking itself (gl_probe.h)
    ParsedOptions parsed = ParseOptions(args);
    switch (parsed.action) {
        case ParsedOptions::Action::Help: std::fputs(UsageText(game.id, game.description).c_str(), stdout); return 0;
        case ParsedOptions::Action::Version: std::printf("%s %s\n", program, game.version.c_str()); return 0;
        case ParsedOptions::Action::Error:
            std::fprintf(stderr, "%s: %s\nTry '%s --help' for the options.\n", program, parsed.error.c_str(), program);
            return 2;
        case ParsedOptions::Action::Run: break;
    }
#ifdef __EMSCRIPTEN__
    // A page has no script files or standard input; it sends commands itself (browser_loop.h).
    return RunInBrowser(parsed.options, game, registerGame);
#endif

    std::unique_ptr<std::ifstream> scriptFile;
    if (!parsed.options.script.empty() && parsed.options.script != "-") {
        std::error_code error;
        if (std::filesystem::is_directory(parsed.options.script, error)) {
            std::fprintf(stderr, "%s: the script '%s' is a folder, not a file\n", program,
                         parsed.options.script.c_str());
            return 2;
        }
        scriptFile = std::make_unique<std::ifstream>(parsed.options.script);
        if (!*scriptFile) {
            std::fprintf(stderr, "%s: cannot read the script '%s'\n", program, parsed.options.script.c_str());
            return 2;
        }
    }

    // A school sets kiosk mode once for every user of the machine.
    const KioskConfig kiosk = ReadKioskConfig(KioskConfigFiles(game.id, std::getenv("XDG_CONFIG_DIRS")));
    parsed.options.kiosk = parsed.options.kiosk || kiosk.kiosk;

    const LeakCheckAtEnd leakCheck(!parsed.options.headless);
    Application app(parsed.options, game);
    for (const std::string& problem : kiosk.problems) app.GetLog().Warning(problem);
    if (!app.LanguageProblem().empty()) {
        std::fprintf(stderr, "%s: --lang: %s\n", program, app.LanguageProblem().c_str());
        return 2;
    }
    registerGame(app);
    if (scriptFile) return RunScripted(app, *scriptFile, false);
    if (parsed.options.script == "-") return RunScripted(app, std::cin, true);
    return app.Run();
}

}  // namespace engine
