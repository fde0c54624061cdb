#include "platform/app/browser_loop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <memory>
#include <sstream>

#include "platform/app/application.h"
#include "platform/app/pause_state.h"
#include "platform/app/script_runner.h"
#include "platform/core/job_system.h"
#include "platform/core/scene.h"
#include "platform/render/backend/browser_canvas.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/browser_storage.h"
#include "platform/store/settings_store.h"

// clang-format off
// The page learns of every frame, what it cost and how much background work (pictures) is still
// queued: its loading screen stays, its bar filling, until the first scene's pictures are in.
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
// The loop is found again by the page's calls that carry no pointer (zr_set_page_paused).
EM_JS(void, zr_page_keep_loop, (void* loop), {
    Module.zrLoop = loop;
});
EM_JS(void*, zr_page_loop, (), {
    return Module.zrLoop || 0;
});
// A hidden page runs no frames, so its pause cannot wait for one: the page says so at once.
EM_JS(void, zr_page_watch_visibility, (), {
    document.addEventListener("visibilitychange", () => Module._zr_page_hidden(document.hidden ? 1 : 0));
});
EM_JS(int, zr_page_is_hidden, (), {
    return document.hidden ? 1 : 0;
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
    bool pageHidden = false;
    bool pageCovers = false;
    double lastFrameAt = 0;  ///< ms, when the last frame ran

    /// What the page says, kept for an application not built yet.
    void SetPaused(PauseReason reason, bool paused) {
        (reason == PauseReason::OutOfSight ? pageHidden : pageCovers) = paused;
        if (app) app->SetPaused(reason, paused);
    }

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
        // A page cannot refuse to start over its address: a wrong ?lang= is logged, and the
        // family's or the browser's language is shown.
        if (!app->LanguageProblem().empty())
            app->GetLog().Warning("The page's lang: " + app->LanguageProblem() +
                                  "; the game speaks the chosen or the browser's language");
        app->SetPaused(PauseReason::OutOfSight, pageHidden);
        app->SetPaused(PauseReason::CoveredByPage, pageCovers);
        for (SettingsStore* store : {&app->Settings(), &app->DeviceSettings()}) {
            if (storage == BrowserStorage::State::Failed) store->SetWritable(false);
            store->SetOnWritten(BrowserStorage::Persist);
        }
        registerGame(*app);
        app->Scenes().SubscribeLoaded([](Scene& scene) { zr_page_scene(scene.Name().c_str()); });
        runner = std::make_unique<ScriptRunner>(*app, commands, true);
        runner->WaitAtEndOfInput();
        zr_page_accept_commands(this);
        return app->OpenWindow();
    }
};

/// Work the screen waits for: queued jobs, and the pictures waiting to be rasterised one after
/// another behind the one being made (which the jobs count as one). Work made ahead of need (the
/// sounds) goes on behind a shown menu.
int PendingWork(Application& app) {
    const JobSystem& jobs = app.Jobs();
    return static_cast<int>(jobs.Pending() - jobs.PendingInBackground()) + app.GetGraphics().Sprites().Pending();
}

/// The page's loop comes at the display's rate; a frame-rate cap (light graphics) skips its calls
/// until the cap's period has passed. The slack keeps a 60 Hz display at 30, not 20: its calls come
/// about 16.7 ms apart and never land exactly on the period.
bool WaitsForTheCap(BrowserLoop& loop, double now) {
    constexpr double SLACK_MS = 4;
    const int cap = loop.started ? loop.app->FrameRateCap() : 0;
    if (cap > 0 && now - loop.lastFrameAt < 1000.0 / cap - SLACK_MS) return true;
    loop.lastFrameAt = now;
    return false;
}

void StepLoop(void* data) {
    auto* loop = static_cast<BrowserLoop*>(data);
    const double begin = emscripten_get_now();
    if (WaitsForTheCap(*loop, begin)) return;
    const bool goOn = loop->Step();
    if (loop->started) zr_page_frame(loop->frame++, emscripten_get_now() - begin, PendingWork(*loop->app));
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
    loop->options.inBrowser = true;
    // The first picture is made at the canvas's own pixels, whatever size was asked for.
    if (const PixelSize canvas = WantedCanvasSize(); canvas.width > 0 && canvas.height > 0) {
        loop->options.width = canvas.width;
        loop->options.height = canvas.height;
    }
    loop->options.sizeGiven = true;  // a size remembered in the profile is not the page's
    loop->pageHidden = zr_page_is_hidden() != 0;
    zr_page_keep_loop(loop);
    zr_page_watch_visibility();
    // The profile goes where the saved copy is mounted, unless the page names a folder itself.
    if (loop->options.profileDir.empty()) loop->options.profileDir = "/persistent/" + game.id;
    BrowserStorage::Mount(loop->options.profileDir, game.title);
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

extern "C" EMSCRIPTEN_KEEPALIVE void zr_page_hidden(int hidden) {
    if (void* loop = zr_page_loop())
        static_cast<engine::BrowserLoop*>(loop)->SetPaused(engine::PauseReason::OutOfSight, hidden != 0);
}

/// 1 when Escape would go somewhere inside the game (out of a minigame, closing a popup), 0 when
/// it would leave it: the page's back gesture stays on the page only for the first.
extern "C" EMSCRIPTEN_KEEPALIVE int zr_can_go_back() {
    auto* loop = static_cast<engine::BrowserLoop*>(zr_page_loop());
    return loop && loop->app && loop->app->Input().BackStaysInside() ? 1 : 0;
}

/// The page covers the game (1) or shows it again (0).
extern "C" EMSCRIPTEN_KEEPALIVE void zr_set_page_paused(int paused) {
    if (void* loop = zr_page_loop())
        static_cast<engine::BrowserLoop*>(loop)->SetPaused(engine::PauseReason::CoveredByPage, paused != 0);
}
#endif
