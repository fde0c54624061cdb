#include "platform/app/application.h"

#include "platform/anim/animator_system.h"
#include "platform/app/pause_state.h"
#include "platform/app/screen.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/clip_library.h"
#include "platform/core/job_system.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/event_pump.h"
#include "platform/input/input_state.h"
#include "platform/input/pointer_dispatcher.h"
#include "platform/locale/language_choice.h"
#include "platform/locale/system_language.h"
#include "platform/locale/translations.h"
#include "platform/physics/physics_system.h"
#include "platform/render/backend/render_device.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/raster_cache.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/routine/routine.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/profile_lock.h"
#include "platform/store/settings_store.h"
#include "platform/tween/tween_system.h"

#include <SDL.h>

#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace engine {

namespace {
Application* current = nullptr;
// Main-thread slices for jobs where there are no threads: a frame's usual share, and a larger
// one while the game waits for pictures (a loading screen up, a new screen held back), when
// nothing moves that a player follows closely; either keeps a slow phone's frame under 50 ms.
constexpr double JOB_BUDGET_SECONDS = 0.004;
constexpr double WAITING_JOB_BUDGET_SECONDS = 0.016;
// A picture rasterised in bands there (SpriteLibrary): a band is the smallest slice, so it fits the
// usual share; while the game waits, a slice takes one or two bands of about this long, as each
// band costs a pass over every shape that reaches it: in bands of 5 ms a phone's menu background
// took twice as long at 4x.
constexpr double WAITING_BAND_SECONDS = 0.012;
constexpr int DEFAULT_REFRESH_HZ = 60;
#ifdef __EMSCRIPTEN__
constexpr bool WINDOW_PAUSES = false;  // see OnWindowChange
#else
constexpr bool WINDOW_PAUSES = true;
#endif

uint64_t ClockSeed() {
    return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

/// assets/ beside the executable (build tree), else the installed share folder.
std::filesystem::path FindAssetFolder(const std::string& gameId) {
    std::filesystem::path base;
    if (char* b = SDL_GetBasePath()) {
        base = b;
        SDL_free(b);
    }
    const std::filesystem::path candidates[] = {base / "assets", base / ".." / "share" / gameId / "assets"};
    std::error_code ec;
    for (const auto& c : candidates)
        if (std::filesystem::is_directory(c / "sprites", ec)) return c;
    return candidates[0];
}

FontChoice ShippedFontFirst(const GameInfo& game, const std::filesystem::path& assetFolder) {
    return {.families = game.fontFamilies,
            .file = game.fontFile.empty() ? std::filesystem::path() : assetFolder / game.fontFile};
}

std::filesystem::path ProfileFolder(const AppOptions& options, const std::string& gameId) {
    if (!options.profileDir.empty()) return options.profileDir;
    char* pref = SDL_GetPrefPath(nullptr, gameId.c_str());
    if (!pref) return std::filesystem::current_path() / (gameId + "-profile");
    std::filesystem::path path = pref;
    SDL_free(pref);
    return path;
}
}  // namespace

Application::Application(AppOptions opts, GameInfo gameInfo)
    : options(std::move(opts)),
      game(std::move(gameInfo)),
      assetFolder(FindAssetFolder(game.id)),
      log(std::make_unique<Log>()),
      time(std::make_unique<Time>()),
      random(std::make_unique<Random>(options.seed ? *options.seed : ClockSeed())),
      translations(std::make_unique<Translations>(CatalogFolder())),
      profileLock(std::make_unique<ProfileLock>()),
      settings(std::make_unique<SettingsStore>(*log)),
      deviceSettings(std::make_unique<SettingsStore>(*log)),
      input(std::make_unique<InputState>()),
      world(std::make_unique<World>(this)),
      tweens(std::make_unique<TweenSystem>(*time, *log)),
      routines(std::make_unique<RoutineScheduler>(*time, *log)),
      // SDL keeps an error text per thread that sets one (a picture that fails to decode on a
      // worker) and frees it only on threads it started itself.
      jobs(std::make_unique<JobSystem>(JobSystem::DefaultWorkerCount(), *log, [] { SDL_TLSCleanup(); })),
      clips(std::make_unique<ClipLibrary>(*log, *jobs)),
      animators(std::make_unique<AnimatorSystem>(*this)),
      pointer(std::make_unique<PointerDispatcher>(*this)),
      screen(std::make_unique<Screen>(*this, *log)),
      scenes(std::make_unique<SceneManager>(*this)),
      pause(std::make_unique<PauseState>()) {
    assert(!current && "only one application may exist at a time");
    current = this;
    log->SetEchoToStdout(options.log || options.headless);
    // A page is the browser's: it cannot hold the screen or stop the browser being closed.
    if (options.inBrowser) options.kiosk = false;
    if (const std::string problem = game.Problem(); !problem.empty()) {
        log->Error("The game's start-up facts are unusable: " + problem);
        assert(false && "the game's start-up facts are unusable (the log says which)");
    }
    graphics = std::make_unique<Graphics>(*log, *jobs, assetFolder / "sprites", RasterCache::DefaultFolder(game.id),
                                          game.background, ShippedFontFirst(game, assetFolder));
    graphics->SetOutputSize(static_cast<float>(options.width), static_cast<float>(options.height));
    audio = std::make_unique<AudioOutput>(*log, options.headless);
    physics = std::make_unique<PhysicsSystem>(*this);
    pointer->worldHitTest = [this](Vec2 p) { return physics->ObjectAt(p); };
    if (!options.inMemorySettings) {
        const std::filesystem::path profile = ProfileFolder(options, game.id);
        dataFolder = profile;
        std::error_code ec;
        std::filesystem::create_directories(profile, ec);
        settings->Open(profile / "settings.json");
        deviceSettings->Open(profile / "device.json");
        if (ec) {
            settings->SetWritable(false);
            deviceSettings->SetWritable(false);
            log->Warning("Cannot create the profile folder " + profile.string() + " (" + ec.message() +
                         "); this run plays without saving");
        } else if (profileLock->Acquire(profile)) {
            screen->Open(profile / "window.json");
        } else if (const std::string& problem = profileLock->FolderProblem(); !problem.empty()) {
            settings->SetWritable(false);
            deviceSettings->SetWritable(false);
            log->Warning("The profile folder " + profile.string() + " cannot be written (" + problem +
                         "); this run plays without saving");
        } else {
            settings->SetWritable(false);
            deviceSettings->SetWritable(false);
            log->Warning("Another copy of the game is using the profile " + profile.string() +
                         "; this one plays without saving, so the other copy's progress is kept");
        }
    }
    ChooseStartLanguage();
    if (options.kiosk) {
        screen->HoldFullscreen();
        log->Info("Kiosk mode: full screen, quitting and the settings locked for grown-ups");
    }
}

void Application::ChooseStartLanguage() {
    // --lang is for this run only (a test, a lesson in another language): the family's stored
    // choice stays as it is.
    if (!options.language.empty() && translations->Use(options.language, &languageProblem)) return;
    StartInChosenLanguage(*translations, *deviceSettings, SystemLanguageWishes(), *log);
}

Application::~Application() {
    Shutdown();
    // Comes after Shutdown because services and objects being taken down may still call Current().
    current = nullptr;
}

Application& Application::Current() {
    assert(current && "no application is running");
    return *current;
}

bool Application::HasCurrent() { return current != nullptr; }

bool Application::IsHeadless() const { return options.headless; }

bool Application::IsPaused() const { return pause->IsPaused(); }

void Application::SetHeadlessFrameTime(float seconds) { options.headlessFrameTime = seconds; }

void Application::ServiceMissing(const char* typeName) {
    log->Error(std::string("Service used before it was created: ") + typeName);
    std::abort();
}

bool Application::OpenWindow() {
    if (windowOpened) return options.headless || graphics->Device();
    windowOpened = true;
    if (!options.headless) {
        RenderDeviceOptions device;
        device.title = game.title;
        device.width = options.width;
        device.height = options.height;
        int w, h;
        bool fullscreen;
        const bool remembered = !options.sizeGiven && screen->Remembered(w, h, fullscreen);
        if (remembered) {
            device.width = w;
            device.height = h;
            device.fullscreen = fullscreen;
        }
        if (options.kiosk) {
            // The whole screen as the desktop has it: no mode change on a classroom's display.
            SDL_DisplayMode desktop;
            if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
                device.width = desktop.w;
                device.height = desktop.h;
            }
            device.fullscreen = true;
        }
        if (!graphics->Open(device)) {
            Quit(1);
            return false;
        }
        // A remembered size the display could not hold was fitted: remember what opened instead.
        if (remembered && !options.kiosk) screen->RememberWindow();
        platform = std::make_unique<EventPump>(graphics->Device()->Window());
        lastCounter = SDL_GetPerformanceCounter();
    }
    return true;
}

void Application::Start() {
    if (started) return;
    started = true;
    if (!OpenWindow()) return;
    for (auto& s : services) s->Initialize();
    if (scenes->SceneCount() > 0) scenes->LoadImmediately(0);
}

float Application::NextFrameTime() {
    if (options.headless) return options.headlessFrameTime;
    const uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter = now;
    // A long stall, such as a heavy load, counts as one frame of MAX_FRAME, so the game slows down
    // instead of leaping ahead.
    return static_cast<float>(std::min(seconds, static_cast<double>(Time::MAX_FRAME)));
}

bool Application::RunFrame() { return RunFrame(NextFrameTime()); }

void Application::SetPaused(PauseReason reason, bool paused) {
    if (!pause->Set(reason, paused)) return;
    audio->SetPaused(pause->IsPaused());
    log->Info(pause->IsPaused() ? "paused (" + pause->Describe() + ")" : std::string("resumed"));
}

void Application::OnWindowChange(WindowChange change) {
    if (!WINDOW_PAUSES || !options.script.empty()) return;  // a scripted run keeps its own time
    switch (change) {
        case WindowChange::Hidden: SetPaused(PauseReason::OutOfSight, true); break;
        case WindowChange::Shown: SetPaused(PauseReason::OutOfSight, false); break;
        case WindowChange::FocusLost: SetPaused(PauseReason::Unfocused, true); break;
        case WindowChange::FocusGained: SetPaused(PauseReason::Unfocused, false); break;
    }
}

void Application::PollPlatform() {
    if (!platform) return;
    if (!platform->Poll(*input)) Quit();
    for (WindowChange change : platform->TakeWindowChanges()) OnWindowChange(change);
    if (platform->TakeRedrawRequest()) graphics->Invalidate();
}

void Application::PumpJobs() {
    const bool waiting = graphics->IsHoldingForPictures() || scenes->IsLoading();
    graphics->Sprites().SetBandSeconds(waiting ? WAITING_BAND_SECONDS : SpriteLibrary::BAND_SECONDS);
    jobs->Pump(waiting ? WAITING_JOB_BUDGET_SECONDS : JOB_BUDGET_SECONDS);
}

bool Application::RunPausedFrame() {
    // Input is taken and dropped: a tap made while paused must not land once the game runs on.
    input->BeginFrame();
    PumpJobs();
    if (graphics->RefreshOutputSize()) screen->RememberWindow();
    settings->Flush();
    deviceSettings->Flush();
    if (!options.headless) graphics->DrawFrame();
    return !quitRequested;
}

bool Application::RunFrame(float seconds) {
    if (!started) Start();
    if (quitRequested) return false;

    // 1. input
    PollPlatform();
    if (pause->IsPaused()) return RunPausedFrame();
    time->BeginFrame(seconds);
    input->BeginFrame();
    PumpJobs();
    if (graphics->RefreshOutputSize()) screen->RememberWindow();

    // 2. fixed steps
    while (time->TakeFixedStep()) {
        time->SetInFixedStep(true);
        world->RunFixedUpdates();
        physics->FixedStep();
        time->SetInFixedStep(false);
    }

    // 3. pointer notifications
    pointer->Dispatch();

    // 4. starts, then updates
    world->RunStarts();
    world->RunUpdates();
    input->EndUpdates();

    // 5. routines
    routines->Resume();

    // 6. tweens
    tweens->Update();

    // 7. animators
    animators->Advance();

    // 8. end of frame
    world->FlushDestroyed(time->Now());
    // A scene built now is drawn as its start steps leave it, never as it was built (menus placed
    // open that their Start puts away).
    if (scenes->Update()) world->RunStarts();
    settings->Flush();
    deviceSettings->Flush();

    // 9. draw
    if (!options.headless) graphics->DrawFrame();
    audio->Advance(seconds);
    return !quitRequested;
}

int Application::Run() {
    // Started here rather than by the first RunFrame, so that OpenWindow has stamped lastCounter
    // before NextFrameTime reads it.
    if (!started) Start();
    while (RunFrame()) PaceFrame();
    Shutdown();
    return exitStatus;
}

void Application::PaceFrame() {
    // Paced by the clock whatever the driver claims: an unchanged frame is not drawn, so nothing
    // waits for the display then, and some drivers report vsync without waiting. Sleeping out the
    // rest of the period keeps an idle menu from spinning; with a vsync that holds, the wait for the
    // display has used the period up already.
    if (options.headless || !graphics->Device()) return;
    int rate = DEFAULT_REFRESH_HZ;
    SDL_DisplayMode mode;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(graphics->Device()->Window()));
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) rate = mode.refresh_rate;
    if (const int cap = FrameRateCap(); cap > 0) rate = std::min(rate, cap);
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastCounter) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    const double rest = 1.0 / rate - elapsed;
    if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
}

int Application::FrameRateCap() const {
    if (!lightGraphics) return options.maxFps;
    return options.maxFps > 0 ? std::min(options.maxFps, LIGHT_FRAMES_PER_SECOND) : LIGHT_FRAMES_PER_SECOND;
}

void Application::Quit(int status) {
    // The first request decides the status: Quit(1) followed by Quit() still exits with 1.
    if (!quitRequested) exitStatus = status;
    quitRequested = true;
}

void Application::Shutdown() {
    if (shutDown) return;
    shutDown = true;
    if (started)
        for (auto it = services.rbegin(); it != services.rend(); ++it) (*it)->Deinitialize();
    world->DestroyEverything();
    settings->Flush();
    deviceSettings->Flush();
    platform.reset();
    jobs->WaitIdle();
    graphics->Close();
}

bool Application::SaveScreenshot(const std::string& file, std::string& error) {
    if (!graphics->Device()) {
        // Headless runs open their off-screen target only when a picture is first asked for.
        RenderDeviceOptions device;
        // The off-screen device stays open afterwards, so later pictures skip this block.
        device.headless = true;
        device.width = options.width;
        device.height = options.height;
        if (!graphics->Open(device)) {
            error = "no renderer could be opened";
            return false;
        }
    }
    return graphics->Screenshot(file, error);
}

Rect Application::ScreenRectOf(const SceneObject& object) const {
    // Components are asked in index order, and the first with a rectangle wins.
    for (size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto rect = object.ComponentAt(i).ScreenRect()) return *rect;
    const Vec2 p = graphics->WorldToScreen().Apply(object.GetTransform().Position().XY());
    return {p.x, p.y, 0, 0};
}

}  // namespace engine
