/*
 * Drives the real settings popup in a headless application and compares what it shows with the
 * audio manager, the screen, the settings store and the event bus. The fixture starts the services
 * and gives the display a known list of modes; a test then seeds stored values or a screen size,
 * calls BuildScene, opens the popup through the MenuManager and taps its controls with a simulated
 * pointer. Seeding has to come first, because the popup already reads and writes its video record
 * during BuildScene. Counting the resolution event lets a test tell a control that was merely
 * refreshed from one whose handler ran.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menus/menu_manager.h"
#include "menus/settings_menu.h"
#include "minigames/minigame_catalog.h"
#include "platform/app/object_query.h"
#include "platform/app/screen.h"
#include "platform/audio/audio_device.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/graphics.h"
#include "platform/render/viewport.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_group.h"
#include "presentation/ui_kit.h"
#include "scenes/popup_rows.h"
#include "scenes/settings_popup.h"
#include "services/audio_manager.h"
#include "services/calm_mode.h"
#include "services/event_manager.h"
#include "services/game_manager.h"
#include "support/pointer_driver.h"
#include "test_app.h"

using namespace game;
using engine::DisplayMode;
using engine::PixelSize;
using testing_support::LogTexts;
using testing_support::MakeTestApp;
using testing_support::RunFor;
using testing_support::RunFrames;

namespace {

// The store key of the popup's video record. Stored() reads it, and one test seeds it before the
// scene is built.
const char* KEY = VideoOptionsData::VIDEO_OPTIONS_SAVE_KEY;
// Order matters: a mode's index here is the dropdown's value and the number of its ItemN in the
// opened list, so Item0 is 800 x 600 and 1920 x 1080 shows as value 2.
const std::vector<DisplayMode> MODES = {{800, 600, 60}, {1280, 720, 60}, {1920, 1080, 60}};
// MODES as the saved record spells them, in the same order. Expected records are glued together
// around this text, so it has to change along with MODES.
constexpr const char* ALL_MODES_STORED = R"js(["800 X 600 (60 Hz)","1280 X 720 (60 Hz)","1920 X 1080 (60 Hz)"])js";

// Adds nothing to MenuBase. It gives the manager a first menu to stand under the popup, which is
// why a closed popup leaves one entry on the stack.
class MainMenuStub : public MenuBase {};

// Counts the bus event and ignores its data. Calling SetResolution on the screen directly does not
// raise the count, so tests can arrange the screen that way and still expect zero.
struct ResolutionChanges {
    int count = 0;
    void OnScreenResolutionChange(const EventData*) { ++count; }
};

/// The main menu scene's stack with the real settings popup over a plain first menu, on a screen
/// of 1280 x 720 whose display lists MODES.
class SettingsMenuTest : public ::testing::Test {
protected:
    // Declared first because the pointer driver is built from it: members are constructed in order
    // of declaration and destroyed in reverse.
    std::unique_ptr<engine::Application> app = MakeTestApp();
    testing_support::PointerDriver pointer{*app};
    ResolutionChanges changes;
    // This and the next pointer are null until BuildScene has run, so Open and everything that
    // reads the popup must come after it.
    MenuManager* manager = nullptr;
    SettingsMenu* settings = nullptr;

    // Prepares services and screen but leaves the scene unbuilt, so each test can still choose
    // what the popup will find when it starts.
    SettingsMenuTest() {
        app->AddService<GameManager>();
        app->AddService<AudioManager>();
        app->Clips().AddRecipes(GameSounds());  // the controls' click
        // This scene's builder adds nothing, so the popup and its canvas come from BuildScene
        // alone.
        app->Scenes().Register("Startup", [](engine::World&) {});
        app->Start();
        // The extra 0.05 s carries the clock past the delay, so a test sets its volumes after that
        // load and not across it.
        RunFor(*app, AudioManager::INIT_AFTER_LOAD_DELAY + 0.05);  // the stored audio settings are applied
        // Set before the scene is built, because the record stored on a first run lists the modes
        // the display offers at that moment.
        app->GetScreen().SetHeadlessResolutions(MODES);
        // Subscribed before the popup exists, so an event raised while it starts would be counted
        // too. The first-run test relies on this to show that nothing is applied at start.
        EventManager::Subscribe(BusEvent::OnScreenResolutionChange,
                                MethodContainer::Of<&ResolutionChanges::OnScreenResolutionChange>(changes));
    }

    // Call once, after seeding the store and the screen. Clearing the log first means that what is
    // captured afterwards comes from the building and running of this scene.
    void BuildScene() {
        app->GetLog().ClearCaptured();
        {
            // The inner block ends the batch before the frame below runs, and by then the manager
            // has its list of menus.
            engine::World::Batch batch(app->GetWorld());
            engine::SceneObject& canvas = ui::Canvas(app->GetWorld(), "Canvas");
            engine::SceneObject& main = ui::Fill(canvas, "Main");
            ui::AddGroup(main, 1, true);
            auto& mainMenu = main.AddComponent<MainMenuStub>();
            settings = &BuildSettingsPopup(canvas);
            manager = &canvas.AddComponent<MenuManager>();
            // The plain menu comes first: it is the one that stays on the stack when the popup is
            // closed.
            manager->Menus = {engine::Ref<MenuBase>(&mainMenu), engine::Ref<MenuBase>(settings)};
        }
        // One frame is enough for the new components to start: right after it the popup is hidden
        // and a first-run record is in the store.
        RunFrames(*app, 1);
    }
    // Menus are shown by type name. The wait lets the slide end, so the controls stand still when
    // a tap aims at their centres. It can be called again once the popup was hidden.
    void Open() {
        manager->Show("SettingsMenu");
        RunFor(*app, 0.4);
    }

    engine::SceneObject& Find(const std::string& name) {
        engine::SceneObject* o = engine::FindObjectByPath(*app, "**/" + name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // T appears in the result alone and cannot be deduced, so callers name it, as in
    // Control<engine::Slider>("MusicVolume").
    template <class T>
    T& Control(const std::string& name) {
        T* c = Find(name).GetComponent<T>();
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    // Goes through real pointer input at the object's centre instead of calling a handler, so the
    // popup must be open and at rest.
    void Tap(const std::string& name) { pointer.Tap(pointer.CentreOf(Find(name))); }
    // Reads a mixer parameter in decibels. The starting 1234 matches no level a test expects, so a
    // read that leaves it untouched fails the comparison as well.
    float Level(const char* parameter) {
        float dB = 1234;
        EXPECT_TRUE(app->Audio().GetFloat(parameter, dB));
        return dB;
    }
    // The fallback text keeps a missing record apart from one that is stored but empty.
    std::string Stored() { return app->Settings().GetString(KEY, "(none)"); }
};

// Toggles and buttons take a whole fingertip; sliders and lists, dragged along or opening a list
// of big items, take the slimmer rows that let eight rows share the panel.
TEST_F(SettingsMenuTest, TheBuilderMakesEveryNamedControlBigEnoughForAFinger) {
    BuildScene();
    Open();
    struct Case {
        const char* name;
        // The component type is a template argument and cannot be kept as a value in a table, so
        // each row carries a small function that asks for its type. The lambdas capture nothing
        // and therefore convert to this pointer.
        bool (*isControl)(engine::SceneObject&);
        // Rows that name no height are held to the full finger row; the sliders and the dropdown
        // override it with the slim one.
        float minHeight = rows::FINGER_ROW;
    } cases[] = {
        {"MasterVolume", [](engine::SceneObject& o) { return o.GetComponent<engine::Slider>() != nullptr; },
         rows::SLIM_ROW},
        {"MusicVolume", [](engine::SceneObject& o) { return o.GetComponent<engine::Slider>() != nullptr; },
         rows::SLIM_ROW},
        {"SoundVolume", [](engine::SceneObject& o) { return o.GetComponent<engine::Slider>() != nullptr; },
         rows::SLIM_ROW},
        {"SoundOn", [](engine::SceneObject& o) { return o.GetComponent<engine::Toggle>() != nullptr; }},
        {"SoundOff", [](engine::SceneObject& o) { return o.GetComponent<engine::Toggle>() != nullptr; }},
        {"FullscreenOn", [](engine::SceneObject& o) { return o.GetComponent<engine::Toggle>() != nullptr; }},
        {"FullscreenOff", [](engine::SceneObject& o) { return o.GetComponent<engine::Toggle>() != nullptr; }},
        {"CalmOn", [](engine::SceneObject& o) { return o.GetComponent<engine::Toggle>() != nullptr; }},
        {"CalmOff", [](engine::SceneObject& o) { return o.GetComponent<engine::Toggle>() != nullptr; }},
        {"Resolution", [](engine::SceneObject& o) { return o.GetComponent<engine::Dropdown>() != nullptr; },
         rows::SLIM_ROW},
        {"BackButton", [](engine::SceneObject& o) { return o.GetComponent<engine::Button>() != nullptr; }},
    };
    for (const Case& c : cases) {
        engine::SceneObject& o = Find(c.name);
        EXPECT_TRUE(c.isControl(o)) << c.name;
        EXPECT_GE(o.GetComponent<engine::RectTransform>()->CanvasRect().h, c.minHeight) << c.name;
    }
    EXPECT_EQ(Control<engine::Text>("Heading").text, "Settings");
    // These compare addresses, not types: a field wired to the other toggle of its pair would
    // still be a Toggle, but it would fail here.
    EXPECT_EQ(settings->enableAudioOffToggle.Get(), &Control<engine::Toggle>("SoundOff"));
    EXPECT_EQ(settings->fullscreenOffToggle.Get(), &Control<engine::Toggle>("FullscreenOff"));
    EXPECT_EQ(settings->calmOffToggle.Get(), &Control<engine::Toggle>("CalmOff"));
}

// With an empty store, the single frame in BuildScene has to do it all: warn about the missing
// record, fill in defaults, and write them as the manager hides the popup.
TEST_F(SettingsMenuTest, FirstRunWarnsOnceAndStoresTheDefaultsWhenTheManagerHidesThePopup) {
    BuildScene();
    // The whole log is compared, so any further message fails the test too.
    EXPECT_EQ(LogTexts(*app), (std::vector<std::string>{VideoOptionsData::NO_SAVED_DATA_WARNING}));
    EXPECT_FALSE(settings->Owner().ActiveSelf());
    // The record is matched as exact text, including field order and the spelling
    // "avaliableResolutionsStr". Renaming that field changes the saved format.
    EXPECT_EQ(Stored(), std::string(R"js({"isFullscreen":true,"avaliableResolutionsStr":)js") + ALL_MODES_STORED + "}");
    EXPECT_EQ(settings->resolutionDropdown->options, settings->videoOptionsData.avaliableResolutionsStr);
    EXPECT_EQ(changes.count, 0) << "nothing is applied at start";

    Open();
    // The log was not cleared since BuildScene, so the one entry is still the first-run warning; a
    // failed read on opening would make it two.
    EXPECT_EQ(LogTexts(*app).size(), 1u) << "the stored record reads back without a warning";
}

// Three different volumes are used so that a slider bound to the wrong channel shows up.
TEST_F(SettingsMenuTest, OpeningShowsTheStoredValuesAndTheScreenModeWithoutRunningAnyHandler) {
    AudioManager& audio = AudioManager::Instance();
    audio.SetVolume(AudioChannel::Master, 0.3f);
    audio.SetVolume(AudioChannel::Music, 0.6f);
    audio.SetVolume(AudioChannel::Sound, 0.9f);
    audio.SetEnabled(false);
    // The stored list is empty, yet the dropdown below must reach index 2: its options come from
    // the display and not from the record.
    app->Settings().SetString(KEY, R"js({"isFullscreen":false,"avaliableResolutionsStr":[]})js");
    app->GetScreen().SetResolution(1920, 1080, false);
    BuildScene();
    Open();

    EXPECT_FLOAT_EQ(Control<engine::Slider>("MasterVolume").Value(), 0.3f);
    EXPECT_FLOAT_EQ(Control<engine::Slider>("MusicVolume").Value(), 0.6f);
    EXPECT_FLOAT_EQ(Control<engine::Slider>("SoundVolume").Value(), 0.9f);
    // Each switch shows its state on the toggle that stands for it.
    EXPECT_FALSE(Control<engine::Toggle>("SoundOn").IsOn());
    EXPECT_TRUE(Control<engine::Toggle>("SoundOff").IsOn());
    EXPECT_FALSE(Control<engine::Toggle>("FullscreenOn").IsOn());
    EXPECT_TRUE(Control<engine::Toggle>("FullscreenOff").IsOn());
    EXPECT_EQ(Control<engine::Dropdown>("Resolution").Value(), 2);
    // The refresh rate is checked too: the screen was given just a size, and 60 comes from the
    // matching listed mode.
    EXPECT_EQ(settings->videoOptionsData.resolution, (DisplayMode{1920, 1080, 60}));

    // Filling in a control could run its change handler, which would write back to the manager or
    // the screen. The unchanged sound state and volume, and the zero event count, show that it did
    // not.
    EXPECT_FALSE(audio.IsEnabled());
    EXPECT_FLOAT_EQ(audio.GetVolume(AudioChannel::Master), 0.3f);
    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(app->GetScreen().CurrentResolution(), (PixelSize{1920, 1080}));
}

TEST_F(SettingsMenuTest, AVolumeSliderIsHeardAtOnceAndStored) {
    BuildScene();
    Open();
    struct Case {
        const char* slider;
        AudioChannel channel;
        const char* key;
        // Not always the slider's name: the sound channel's parameter is "SoundsVolume", with an
        // extra s.
        const char* mixerParameter;
    } cases[] = {
        {"MasterVolume", AudioChannel::Master, AudioManager::SAVE_KEY_MASTER, "MasterVolume"},
        {"MusicVolume", AudioChannel::Music, AudioManager::SAVE_KEY_MUSIC, "MusicVolume"},
        {"SoundVolume", AudioChannel::Sound, AudioManager::SAVE_KEY_SOUND, "SoundsVolume"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        const engine::Rect strip = app->ScreenRectOf(Find(c.slider));
        // Presses a quarter of the way along the strip. The result may differ from 0.25 by 0.02,
        // so the later checks compare with the value the slider really took instead of with 0.25.
        pointer.Press({strip.x + strip.w * 0.25f, strip.Center().y});
        pointer.Release();
        const float value = Control<engine::Slider>(c.slider).Value();
        EXPECT_NEAR(value, 0.25f, 0.02f);
        EXPECT_FLOAT_EQ(AudioManager::Instance().GetVolume(c.channel), value);
        // The fallback of -1 cannot be mistaken for the value near 0.25, so a missing key fails.
        EXPECT_FLOAT_EQ(app->Settings().GetFloat(c.key, -1), value);
        // The mixer works in decibels while the slider holds a plain level; GetAdjustedVolume does
        // the conversion for both sides.
        EXPECT_NEAR(Level(c.mixerParameter), AudioManager::GetAdjustedVolume(value), 1e-3);
    }
}

// Each tap is followed by a look at the manager and at the store, since the switch must take
// effect and be saved without waiting for the popup to close.
TEST_F(SettingsMenuTest, TheOffToggleSwitchesTheSoundOffThroughTheOnToggle) {
    BuildScene();
    Open();
    Tap("SoundOff");
    EXPECT_FALSE(AudioManager::Instance().IsEnabled());
    // The fallback is -1 because 0 is the expected answer here and must be told apart from a key
    // that was never written.
    EXPECT_EQ(app->Settings().GetInt(AudioManager::SAVE_KEY_ENABLED, -1), 0);
    // Switched off, the master parameter sits at -80 dB, whatever volume is stored.
    EXPECT_FLOAT_EQ(Level("MasterVolume"), -80);
    Tap("SoundOn");
    EXPECT_TRUE(AudioManager::Instance().IsEnabled());
    EXPECT_EQ(app->Settings().GetInt(AudioManager::SAVE_KEY_ENABLED, -1), 1);
}

TEST_F(SettingsMenuTest, TheCalmSwitchShowsTheGamesMotionAndStoresTheChoiceAtOnce) {
    app->SetCalmMotion(true);  // as the system asked, nothing stored yet
    BuildScene();
    Open();
    EXPECT_TRUE(Control<engine::Toggle>("CalmOn").IsOn());
    EXPECT_FALSE(Control<engine::Toggle>("CalmOff").IsOn());
    // The motion setting in force is shown but not saved. Writing it on opening would turn the
    // system's wish into a choice of the player.
    EXPECT_FALSE(app->Settings().HasKey(CALM_MODE_KEY)) << "opening changes nothing";

    Tap("CalmOff");
    EXPECT_FALSE(app->CalmMotion());
    EXPECT_EQ(app->Settings().GetInt(CALM_MODE_KEY, -1), 0);
    Tap("CalmOn");
    EXPECT_TRUE(app->CalmMotion());
    EXPECT_EQ(app->Settings().GetInt(CALM_MODE_KEY, -1), 1);
}

TEST_F(SettingsMenuTest, InCalmMotionThePopupFadesInAtItsPlaceInsteadOfSpringingPastIt) {
    BuildScene();
    engine::RectTransform& panel = *settings->popupTransform;
    // Converts the open marker's pivot into the panel's own anchored coordinates, so it can be
    // compared directly with AnchoredPosition.
    const float openY = panel.AnchoredPositionFor(settings->openPos->CanvasPivot()).y;
    // Read while the popup is still hidden after BuildScene, so this is its resting place below.
    const float closedY = panel.AnchoredPosition().y;  // it comes up from below
    // The extremes tracked in the loop start from these two values and mean nothing if the closed
    // place is not the lower one.
    ASSERT_LT(closedY, openY);
    // Lively again last: a calm fade-out must not leave the next slide see-through.
    for (const bool calm : {false, true, false}) {
        SCOPED_TRACE(calm ? "calm" : "lively");
        app->SetCalmMotion(calm);
        manager->Show("SettingsMenu");
        // Each extreme starts at the opposite end, so that it moves only if a frame goes beyond
        // it. In the calm round, lowest stays at openY if no frame was below it, and highest ends
        // at openY if none was above it.
        float highest = closedY, lowest = openY, lastAlpha = 0;
        bool alphaFell = false;
        // Sampled after every frame, because an overshoot shows only in the middle of the slide
        // and is gone at its end.
        for (int frame = 0; frame < 40; ++frame) {
            RunFrames(*app, 1);
            highest = std::max(highest, panel.AnchoredPosition().y);
            lowest = std::min(lowest, panel.AnchoredPosition().y);
            const float alpha = settings->canvasGroup->alpha;
            // Latches: a single frame darker than the one before keeps this true to the end.
            alphaFell = alphaFell || alpha < lastAlpha;
            lastAlpha = alpha;
        }
        EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, openY);
        EXPECT_FLOAT_EQ(lastAlpha, 1);
        EXPECT_FALSE(alphaFell);
        if (calm) {
            EXPECT_FLOAT_EQ(highest, openY) << "never past its place";
            EXPECT_FLOAT_EQ(lowest, openY) << "standing there from the first frame";
        } else {
            // The margin of one canvas unit keeps a rounding error from passing as a spring.
            EXPECT_GT(highest, openY + 1) << "the lively slide springs past";
        }

        // The false asks for the animated way out, so the calm round really runs its fade-out
        // before the last lively round opens the popup again.
        manager->HideIfTop(*settings, false);
        RunFor(*app, 0.4);
        EXPECT_FALSE(settings->Owner().ActiveSelf());
        EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, closedY) << "put back for the next opening";
    }
}

TEST_F(SettingsMenuTest, VideoChangesApplyAtOnceAndAreStoredWhenThePopupIsHidden) {
    // Starts in full screen at a size other than Item0's, so that both the first switch tap and
    // the first list pick are real changes.
    app->GetScreen().SetResolution(1920, 1080, true);
    BuildScene();
    Open();
    // The record written during BuildScene. It is the reference for showing that four applied
    // changes leave the store alone.
    const std::string atStart = Stored();

    Tap("FullscreenOff");
    EXPECT_FALSE(app->GetScreen().IsFullscreen());
    // From here the count grows by one for each tap that changes something, so a handler running
    // twice, or both toggles of a pair reporting, would be seen.
    EXPECT_EQ(changes.count, 1);

    Tap("Resolution");
    Tap("Item0");  // an option of the opened list
    EXPECT_EQ(app->GetScreen().CurrentResolution(), (PixelSize{800, 600}));
    EXPECT_EQ(Control<engine::Text>("Resolution/Caption").text, "800 X 600 (60 Hz)");
    EXPECT_EQ(changes.count, 2);

    Tap("FullscreenOn");
    EXPECT_TRUE(app->GetScreen().IsFullscreen());
    // Switching to full screen must keep the size picked a moment ago.
    EXPECT_EQ(app->GetScreen().CurrentResolution(), (PixelSize{800, 600}));
    EXPECT_EQ(changes.count, 3);
    Tap("FullscreenOff");
    EXPECT_EQ(changes.count, 4);
    EXPECT_EQ(Stored(), atStart) << "stored only when the popup is hidden";

    Tap("BackButton");
    RunFor(*app, 0.4);
    EXPECT_FALSE(settings->Owner().ActiveSelf());
    EXPECT_EQ(manager->Stack().size(), 1u);
    // The last tap was FullscreenOff, hence false. The chosen size is not part of the record; only
    // the switch and the option texts are.
    EXPECT_EQ(Stored(),
              std::string(R"js({"isFullscreen":false,"avaliableResolutionsStr":)js") + ALL_MODES_STORED + "}");
}

TEST_F(SettingsMenuTest, TheVideoControlsShowTheScreenAsItIsNotAsStored) {
    // A fresh profile stores full screen on at start; the screen is what the switch must show.
    struct Case {
        const char* what;
        PixelSize size;
        bool fullscreen;
        const char* caption;
        // The expected dropdown index, -1 when the window's size matches no option. The caption
        // then gives the size without a refresh rate.
        int value;
    } cases[] = {
        {"a window of a listed size", {1280, 720}, false, "1280 X 720 (60 Hz)", 1},
        {"a window of no listed size", {1000, 700}, false, "1000 X 700", -1},
        {"full screen at a listed mode", {1920, 1080}, true, "1920 X 1080 (60 Hz)", 2},
    };
    BuildScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Changed while the popup is hidden and after it was built, so it has to read the screen
        // anew on each opening.
        app->GetScreen().SetResolution(c.size.width, c.size.height, c.fullscreen);
        Open();
        EXPECT_EQ(Control<engine::Toggle>("FullscreenOn").IsOn(), c.fullscreen);
        EXPECT_EQ(Control<engine::Toggle>("FullscreenOff").IsOn(), !c.fullscreen);
        EXPECT_EQ(Control<engine::Text>("Resolution/Caption").text, c.caption);
        EXPECT_EQ(Control<engine::Dropdown>("Resolution").Value(), c.value);
        EXPECT_EQ(settings->videoOptionsData.isFullscreen, c.fullscreen);
        // True hides the popup at once, so one frame is enough before the next case.
        manager->HideTopMenu(true);
        RunFrames(*app, 1);
    }
    EXPECT_EQ(changes.count, 0) << "opening changes nothing";
}

TEST_F(SettingsMenuTest, InAWindowTheSwitchGoesFullScreenAndAListedSizeKeepsTheWindow) {
    // A size that no listed mode has, so the first pick from the list is certainly a change.
    app->GetScreen().SetResolution(1000, 700, false);
    BuildScene();
    Open();
    Tap("Resolution");
    Tap("Item0");
    EXPECT_EQ(app->GetScreen().CurrentResolution(), (PixelSize{800, 600}));
    EXPECT_FALSE(app->GetScreen().IsFullscreen()) << "a size picked in a window keeps the window";
    EXPECT_TRUE(Control<engine::Toggle>("FullscreenOff").IsOn());

    Tap("FullscreenOn");  // the switch showed Off, so a tap on On is a change
    EXPECT_TRUE(app->GetScreen().IsFullscreen());
    // One event for the picked size and one for the switch; the SetResolution at the top of the
    // test raised none.
    EXPECT_EQ(changes.count, 2);
    Tap("Resolution");
    Tap("Item1");
    EXPECT_TRUE(app->GetScreen().IsFullscreen()) << "a size picked in full screen keeps full screen";
    EXPECT_EQ(app->GetScreen().CurrentResolution(), (PixelSize{1280, 720}));
}

TEST_F(SettingsMenuTest, WhileOpenThePopupFollowsAScreenChangedByOtherMeans) {
    BuildScene();
    Open();
    // Bypasses the popup while it is open; it gets a single frame to notice.
    app->GetScreen().SetResolution(1000, 700, true);  // the system, or a key the window manager owns
    RunFrames(*app, 1);
    EXPECT_TRUE(Control<engine::Toggle>("FullscreenOn").IsOn());
    EXPECT_EQ(Control<engine::Text>("Resolution/Caption").text, "1000 X 700");
    // Following the screen must refresh the controls without running their handlers, or the popup
    // would apply the change a second time.
    EXPECT_EQ(changes.count, 0);
}

TEST_F(SettingsMenuTest, TheOpenResolutionListStaysOnScreenAtEveryWindowSize) {
    // Wide, nearly square and upright windows, so that the canvas is fitted both ways.
    const PixelSize sizes[] = {{1920, 1080}, {1280, 720}, {1024, 768}, {2560, 1080}, {1080, 1920}};
    std::vector<DisplayMode> many;  // a display that offers dozens of modes folds them into columns
    // Thirty modes, from 640 x 480 at i = 0 to 1800 x 1060 at i = 29.
    for (int i = 0; i < 30; ++i) many.push_back({640 + 40 * i, 480 + 20 * i, 60});
    BuildScene();
    for (const std::vector<DisplayMode>& modes : {MODES, many}) {
        // Swapped while the popup is hidden; the next opening has to pick the new list up.
        app->GetScreen().SetHeadlessResolutions(modes);
        for (const PixelSize size : sizes) {
            SCOPED_TRACE(std::to_string(modes.size()) + " modes at " + std::to_string(size.width) + "x" +
                         std::to_string(size.height));
            app->GetScreen().SetResolution(size.width, size.height, false);
            Open();
            Tap("Resolution");
            // An assertion, because with the list closed there are no items to measure below.
            ASSERT_TRUE(Control<engine::Dropdown>("Resolution").IsOpen());
            // The canvas is fitted inside the window; hands rest on its bottom edge.
            const engine::Viewport& view = app->GetGraphics().GetViewport();
            // Canvas y grows upwards and screen y downwards, so the point 60 units above the
            // canvas's bottom edge becomes the largest screen y an option may reach.
            const float bottom = view.CanvasToScreen({0, 60}).y;
            for (size_t i = 0; i < modes.size(); ++i) {
                const engine::Rect r = app->ScreenRectOf(Find("DropdownList/Options/Item" + std::to_string(i)));
                // Half a pixel of slack on each side absorbs rounding in the conversion to screen
                // pixels.
                ASSERT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.w <= size.width + 0.5f &&
                            r.y + r.h <= bottom + 0.5f)
                    << "option " << i << " at [" << r.x << " " << r.y << " " << r.w << " " << r.h << "]";
            }
            Tap("DropdownList/Options/Item0");
            // Tapping the first option proves it can be reached as well as seen: 800 x 600 for the
            // short list, 640 x 480 for the long one.
            EXPECT_EQ(app->GetScreen().CurrentResolution(), (PixelSize{modes[0].width, modes[0].height}));
            manager->HideTopMenu(true);
            RunFrames(*app, 1);
        }
    }
}

TEST_F(SettingsMenuTest, ADisplayThatListsOtherModesByNowGetsItsOwnOptions) {
    BuildScene();
    // By now the popup has started and stored three options, which the opening must replace with
    // this single one.
    app->GetScreen().SetHeadlessResolutions({{1280, 720, 60}});
    Open();
    auto& dropdown = Control<engine::Dropdown>("Resolution");
    EXPECT_EQ(dropdown.options, (std::vector<std::string>{"1280 X 720 (60 Hz)"}));
    EXPECT_EQ(dropdown.Value(), 0);

    app->GetLog().ClearCaptured();
    // Called directly, since a list of one option offers nothing that yields index 2. It must be
    // refused with one log message, no event and the screen left as it was.
    settings->OnResolutionChanged(2);  // an index from the list as it was
    EXPECT_EQ(LogTexts(*app).size(), 1u);
    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(app->GetScreen().CurrentResolution(), (PixelSize{1280, 720}));
}

}  // namespace
