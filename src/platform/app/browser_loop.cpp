#include "platform/app/browser_loop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <memory>
#include <sstream>

#include "platform/app/application.h"
#include "platform/app/script_runner.h"
#include "platform/core/scene.h"
#include "platform/store/browser_storage.h"

// clang-format off
// The page learns of every frame, what it cost and how much background work (pictures) is still
// queued: its loading screen stays until the first scene's pictures are in.
EM_JS(void, zr_page_frame, (int frame, double milliseconds, int pendingJobs), {
    if (Module.onGameFrame) Module.onGameFrame(frame, milliseconds, pendingJobs);
});
// The page names the screen for screen readers: it learns of every scene loaded.
EM_JS(void, zr_page_scene, (const char* name), {
    if (Module.onGameScene) Module.onGameScene(UTF8ToString(name));
});
// A page cannot close itself: when the game ends (its exit button) the page offers to start again.
EM_JS(void, zr_page_game_ended, (int status), {
    if (Module.onGameEnd) Module.onGameEnd(status);
});
// Commands go in through zr_command; their answers come back on standard output ("done: ..."
// or an error line), which the page's print hook matches to the waiting caller.
EM_JS(void, zr_page_accept_commands, (void* loop), {
    Module.zrCommand = (line) => new Promise((resolve, reject) => {
        (Module.zrWaiting = Module.zrWaiting || []).push({ line: line.trim(), resolve, reject });
        Module.ccall('zr_command', null, ['number', 'string'], [loop, line]);
    });
});
// clang-format on
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

struct BrowserLoop {
    AppOptions options;
    GameInfo game;
    std::function<void(Application&)> registerGame;
    std::unique_ptr<Application> app;
    std::stringstream commands;
    std::unique_ptr<ScriptRunner> runner;
    bool started = false;
    int frame = 0;

    /// One step of the page's loop; false once the game has ended.
    bool Step() {
        if (!app) return Build();
        if (!started) {
            started = true;
            app->Start();
            return !app->QuitRequested();
        }
        if (!runner->BeforeFrame()) return false;
        const bool goOn = app->RunFrame();
        runner->AfterFrame();
        return goOn;
    }

    bool Build() {
        const BrowserStorage::State storage = BrowserStorage::Loaded();
        if (storage == BrowserStorage::State::Loading) return true;
        app = std::make_unique<Application>(options, game);
        if (storage == BrowserStorage::State::Failed) app->Settings().SetWritable(false);
        app->Settings().SetOnWritten(BrowserStorage::Persist);
        registerGame(*app);
        app->Scenes().SubscribeLoaded([](Scene& scene) { zr_page_scene(scene.Name().c_str()); });
        runner = std::make_unique<ScriptRunner>(*app, commands, true);
        runner->WaitAtEndOfInput();
        zr_page_accept_commands(this);
        return app->OpenWindow();
    }
};

void StepLoop(void* data) {
    auto* loop = static_cast<BrowserLoop*>(data);
    const double begin = emscripten_get_now();
    const bool goOn = loop->Step();
    if (loop->started)
        zr_page_frame(loop->frame++, emscripten_get_now() - begin, static_cast<int>(loop->app->Jobs().Pending()));
    if (!goOn) {
        emscripten_cancel_main_loop();
        zr_page_game_ended(loop->app ? loop->app->ExitStatus() : 1);
    }
}

}  // namespace

int RunInBrowser(const AppOptions& options, const GameInfo& game, std::function<void(Application&)> registerGame) {
    auto* loop = new BrowserLoop();  // lives as long as the page
    loop->options = options;
    loop->game = game;
    loop->registerGame = std::move(registerGame);
    // The profile goes where the saved copy is mounted, unless the page names a folder itself.
    if (loop->options.profileDir.empty()) loop->options.profileDir = "/persistent/" + game.id;
    BrowserStorage::Mount(loop->options.profileDir);
    emscripten_set_main_loop_arg(StepLoop, loop, 0, true);
    return 0;
}

#else

int RunInBrowser(const AppOptions&, const GameInfo&, std::function<void(Application&)>) { return 1; }

#endif

}  // namespace engine

#ifdef __EMSCRIPTEN__
extern "C" EMSCRIPTEN_KEEPALIVE void zr_command(void* loop, const char* line) {
    static_cast<engine::BrowserLoop*>(loop)->commands << line << '\n';
}
#endif
