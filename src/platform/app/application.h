#pragma once
// The application: owns every engine facility, the services and the scenes, and runs one frame at
// a time in a fixed order (RunFrame). No code owns a blocking loop; Run() is the native driver and a
// browser build calls RunFrame() from its own loop.
//
// Frame order:
//   1. input: platform events, pointer and key state; window changes may pause the game, and a
//      paused frame ends here (draw and settings only): game time, fixed steps, updates,
//      routines, tweens, animators and scene loads wait, and the sound device is stopped
//   2. fixed steps (0.02 s each, as many as the clock owes): FixedUpdate, physics, triggers
//   3. pointer notifications (UI first, topmost first, then world colliders)
//   4. Start of components created since the last frame, then every Update in creation order
//      (the screens' back offers are then taken: InputState::OfferBack)
//   5. timed routines resumed
//   6. tweens and delayed calls advanced, completions run
//   7. animators advanced, their events run
//   8. objects marked for destruction removed; pending scene load applied, and the new scene's
//      Start steps run, so it is never drawn as it was built; settings flushed
//   9. draw (headless only when a picture is asked for): only what changed since the frame on
//      screen, nothing when nothing did (frame_presenter.h); a new scene is shown only once its
//      pictures are in (Graphics::HoldUntilPicturesAreIn)
//
// The game's facts (title, folder id, background colour, fonts: GameInfo) come in with the
// constructor; the engine holds none of its own.
//
// Application::Current() is the one process-wide pointer: the live application, so services can
// offer Instance(). Only one application exists at a time.
//
// Each facility is held by pointer and only declared here, so that a file including this header
// pulls in no facility's header: it includes the ones it uses.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/app/game_info.h"
#include "platform/app/options.h"
#include "platform/app/service.h"
#include "platform/core/math.h"

namespace engine {

class AnimatorSystem;
class AudioOutput;
class ClipLibrary;
class EventPump;
class Graphics;
class InputState;
class JobSystem;
class Log;
class PauseState;
class PhysicsSystem;
class PointerDispatcher;
class ProfileLock;
class Random;
class RoutineScheduler;
class SceneManager;
class SceneObject;
class Screen;
class SettingsStore;
class Time;
class Translations;
class TweenSystem;
class World;
enum class PauseReason : std::uint8_t;
enum class WindowChange : std::uint8_t;

class Application {
public:
    /// Builds every facility for the game described by `game`; asserts that its facts are usable.
    Application(AppOptions options, GameInfo game);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The live application. Asserts that there is one.
    static Application& Current();
    static bool HasCurrent();

    const AppOptions& Options() const { return options; }
    /// The facts of the game being run, as handed in.
    const GameInfo& Game() const { return game; }
    bool IsHeadless() const;

    Log& GetLog() { return *log; }
    Time& GetTime() { return *time; }
    Random& GetRandom() { return *random; }
    /// The language the game's texts are shown in: --lang, else the family's stored choice, else
    /// the system's (language_choice.h).
    Translations& GetTranslations() { return *translations; }
    const Translations& GetTranslations() const { return *translations; }
    /// Why --lang could not be taken (the run is then in the stored or the system's language);
    /// empty when it was, or when none was given.
    const std::string& LanguageProblem() const { return languageProblem; }
    World& GetWorld() { return *world; }
    TweenSystem& Tweens() { return *tweens; }
    RoutineScheduler& Routines() { return *routines; }
    InputState& Input() { return *input; }
    SettingsStore& Settings() { return *settings; }
    /// What every profile of this machine shares (device.json in the data folder), kept with the
    /// same atomic writes, damage handling and one-copy lock as Settings().
    SettingsStore& DeviceSettings() { return *deviceSettings; }
    SceneManager& Scenes() { return *scenes; }
    JobSystem& Jobs() { return *jobs; }
    Graphics& GetGraphics() { return *graphics; }
    const Graphics& GetGraphics() const { return *graphics; }
    AudioOutput& Audio() { return *audio; }
    ClipLibrary& Clips() { return *clips; }
    PhysicsSystem& Physics() { return *physics; }
    AnimatorSystem& Animators() { return *animators; }
    PointerDispatcher& Pointer() { return *pointer; }
    Screen& GetScreen() { return *screen; }
    /// The folder the player's files live in (--profile, else the per-user data folder); empty
    /// when the settings live only in memory (tests).
    const std::filesystem::path& DataFolder() const { return dataFolder; }
    /// The folder that holds sprites/, data/ and audio/.
    const std::filesystem::path& AssetFolder() const { return assetFolder; }
    /// The folder of the compiled catalogs (LL.mo), beside the asset folder: the build makes them,
    /// so they cannot sit in the build tree's assets, which are the source folder itself.
    std::filesystem::path CatalogFolder() const {
        return options.catalogFolder.empty() ? assetFolder.parent_path() / "locale"
                                             : std::filesystem::path(options.catalogFolder);
    }

    /// Creates a service (before Start); services initialise in creation order and are reached
    /// through T::Instance().
    template <class T, class... Args>
    T& AddService(Args&&... args) {
        auto service = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *service;
        service->app = this;
        services.push_back(std::move(service));
        return ref;
    }

    /// Opens the window and shows the background colour (Start does it too). A page calls it on
    /// its own and returns to the browser once, so something shows before Start's heavy work.
    /// False (and quit with status 1) when no window could be opened.
    bool OpenWindow();
    /// Opens the window when not yet open, initialises the services and loads scene 0. Call once,
    /// after registering scenes and services.
    void Start();
    /// Runs one frame; returns false once the application wants to end.
    bool RunFrame();
    /// Runs one frame of exactly `seconds` (tests and automation).
    bool RunFrame(float seconds);
    /// Native driver: frames until quit; returns the process exit status.
    int Run();
    /// Sleeps out the rest of the frame period: the display refresh, or less with --fps (native drivers).
    void PaceFrame();

    /// Asks the application to end after the current frame (settings are flushed).
    void Quit(int exitStatus = 0);
    bool QuitRequested() const { return quitRequested; }
    int ExitStatus() const { return exitStatus; }

    /// Calm motion: no shaking, no springing past a target, half the particles. Only how things
    /// move changes; timers and rules do not. Off until the game sets it.
    bool CalmMotion() const { return calmMotion; }
    void SetCalmMotion(bool on) { calmMotion = on; }
    /// Light graphics, for weak or battery-run machines: at most LIGHT_FRAMES_PER_SECOND frames a
    /// second, half the particles, and decorations (animations that only decorate) stand still.
    /// Off until the game sets it.
    bool LightGraphics() const { return lightGraphics; }
    void SetLightGraphics(bool on) { lightGraphics = on; }
    static constexpr int LIGHT_FRAMES_PER_SECOND = 30;
    /// Half the particles: in calm motion and in light graphics.
    bool FewerParticles() const { return calmMotion || lightGraphics; }
    /// The most frames a second the native driver draws (--fps, and the light graphics' cap); 0
    /// leaves it to the display.
    int FrameRateCap() const;

    /// Holds the game still for `reason` (game time, fixed steps, updates, routines, tweens,
    /// animators, scene loads and the sound), or lets it go; it runs while no reason holds.
    /// Headless runs have no window, so only a caller pauses them.
    void SetPaused(PauseReason reason, bool paused);
    bool IsPaused() const;
    /// What the window said (the event pump; tests feed it here): out of sight or back, focus lost
    /// or regained. The browser build ignores it: a page in view keeps playing while another
    /// window or the browser's own bar has the keys, and the page tells its visibility itself, at
    /// once (browser_loop.h), where SDL's canvas also reports itself hidden and shown again when
    /// it is not. A run driven by a script file ignores the window, so automation stays deterministic.
    void OnWindowChange(WindowChange change);

    /// Frame time used headless.
    void SetHeadlessFrameTime(float seconds);

    /// The object's on-screen rectangle in screen pixels (top-left origin): from its components
    /// when one knows it, otherwise a zero-size rectangle at its projected position.
    Rect ScreenRectOf(const SceneObject& object) const;

    /// Draws the current frame and writes it as a PNG. False with a reason on failure.
    bool SaveScreenshot(const std::string& file, std::string& error);

private:
    // Services are reached one way, through T::Instance().
    template <class T>
    friend class ServiceSingleton;
    template <class T>
    T* GetService() const {
        for (const auto& s : services)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    /// Logs that a service of that type was used before it was created, and aborts.
    [[noreturn]] void ServiceMissing(const char* typeName);
    void Shutdown();
    void ChooseStartLanguage();
    float NextFrameTime();
    void PollPlatform();
    bool RunPausedFrame();
    /// Runs this frame's share of queued work (all of it on the main thread where there are no
    /// workers: a larger share, in larger picture bands, while the screen waits for pictures).
    void PumpJobs();

    AppOptions options;
    GameInfo game;
    std::string languageProblem;
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
    // Made in this order and destroyed in reverse; every one is set from construction to
    // destruction, except `platform` (set once the window opens).
    std::unique_ptr<Log> log;
    std::unique_ptr<Time> time;
    std::unique_ptr<Random> random;
    std::unique_ptr<Translations> translations;  // outlives the world, whose texts ask it
    std::unique_ptr<ProfileLock> profileLock;    // before the store, so the store's last flush still runs under it
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<SettingsStore> deviceSettings;
    std::unique_ptr<InputState> input;
    std::unique_ptr<World> world;
    std::unique_ptr<TweenSystem> tweens;
    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<JobSystem> jobs;
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<ClipLibrary> clips;  // outlives the audio output, whose voices borrow clips
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<PhysicsSystem> physics;
    std::unique_ptr<AnimatorSystem> animators;
    std::unique_ptr<PointerDispatcher> pointer;
    std::unique_ptr<Screen> screen;
    std::unique_ptr<SceneManager> scenes;
    std::vector<std::unique_ptr<Service>> services;
    std::unique_ptr<EventPump> platform;
    std::unique_ptr<PauseState> pause;
    bool windowOpened = false;
    bool started = false;
    bool shutDown = false;
    bool quitRequested = false;
    bool calmMotion = false;
    bool lightGraphics = false;
    int exitStatus = 0;
    uint64_t lastCounter = 0;
};

template <class T>
T& ServiceSingleton<T>::Instance() {
    T* service = Application::Current().GetService<T>();
    if (!service) Application::Current().ServiceMissing(typeid(T).name());
    return *service;
}

}  // namespace engine
