/*
 * Checks VideoOptionsData against a headless screen, a settings store and a captured log. The
 * loading tests put a text in the store and a mode list on the screen, load, and compare options
 * and log with a table row. App, store and screen live through a whole test, so rows reset what an
 * earlier row left, except in the last test, whose rows build on each other.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "menus/video_options_data.h"
#include "platform/app/screen.h"
#include "platform/store/settings_store.h"
#include "services/audio_manager.h"
#include "services/event_manager.h"
#include "services/game_manager.h"
#include "test_app.h"

using namespace game;
using engine::DisplayMode;
using engine::PixelSize;
using testing_support::LogTexts;
using testing_support::MakeTestApp;

namespace {

const char* KEY = VideoOptionsData::VIDEO_OPTIONS_SAVE_KEY;
// The larger mode comes last, so back() is the expected default. It has the lower refresh rate, so
// a choice made by refresh rate instead of size would pick 800 by 600 and fail.
const std::vector<DisplayMode> TWO_MODES = {{800, 600, 60}, {1920, 1080, 50}};

/// Counts the bus's screen-mode notifications and checks that none carries a payload.
struct ResolutionChanges {
    int count = 0;
    bool payloadSeen = false;
    void OnScreenResolutionChange(const EventData* ob) {
        ++count;
        payloadSeen = payloadSeen || ob != nullptr;
    }
};

class VideoOptionsTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Application> app = MakeTestApp();
    ResolutionChanges changes;

    VideoOptionsTest() {
        app->AddService<GameManager>();
        app->Start();
        EventManager::Subscribe(BusEvent::OnScreenResolutionChange,
                                MethodContainer::Of<&ResolutionChanges::OnScreenResolutionChange>(changes));
        // Start-up messages are dropped because tests below compare the whole captured log with an
        // exact list.
        app->GetLog().ClearCaptured();
    }

    // The modes must be set before Load, which takes its list from the screen and not from the
    // stored text.
    VideoOptionsData Loaded(const std::vector<DisplayMode>& modes) {
        app->GetScreen().SetHeadlessResolutions(modes);
        VideoOptionsData data;
        data.Load(*app);
        return data;
    }
};

void ExpectMode(const DisplayMode& actual, const DisplayMode& expected) {
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
    EXPECT_EQ(actual.refreshRate, expected.refreshRate);
}

TEST_F(VideoOptionsTest, StoresExactlyTheSwitchAndTheListedModesInOrderWithoutSpaces) {
    struct Case {
        std::optional<std::string> stored;
        std::vector<DisplayMode> modes;
        std::string expected;
    } cases[] = {
        {std::nullopt, {}, R"js({"isFullscreen":true,"avaliableResolutionsStr":[]})js"},
        {R"js({"isFullscreen":false})js", TWO_MODES,
         R"js({"isFullscreen":false,"avaliableResolutionsStr":["800 X 600 (60 Hz)","1920 X 1080 (50 Hz)"]})js"},
    };
    // The second row stores only the switch, so the two texts expected in its list can come only
    // from the screen: {1920, 1080, 50} becomes "1920 X 1080 (50 Hz)".
    for (const Case& c : cases) {
        if (c.stored)
            app->Settings().SetString(KEY, *c.stored);
        else
            app->Settings().DeleteKey(KEY);
        VideoOptionsData data = Loaded(c.modes);
        data.resolution = {1920, 1080, 50};  // never part of the stored text
        data.Save(*app);
        EXPECT_EQ(app->Settings().GetString(KEY), c.expected);
    }
}

TEST_F(VideoOptionsTest, NothingStoredMeansFullScreenAtTheLargestModeOrAtTheWindowSize) {
    struct Case {
        const char* what;
        std::optional<std::string> stored;
        std::vector<DisplayMode> modes;
        bool fullscreen;
        DisplayMode resolution;
        std::vector<std::string> log;
    } cases[] = {
        {"first run", std::nullopt, TWO_MODES, true, {1920, 1080, 50}, {VideoOptionsData::NO_SAVED_DATA_WARNING}},
        {"empty text", "", TWO_MODES, true, {1920, 1080, 50}, {VideoOptionsData::NO_SAVED_DATA_WARNING}},
        {"no mode listed", std::nullopt, {}, true, {1280, 720, 0}, {VideoOptionsData::NO_SAVED_DATA_WARNING}},
        // A stored record never holds a resolution: the menu takes the screen's when it opens.
        {"stored",
         R"js({"isFullscreen":true,"avaliableResolutionsStr":["1 X 1 (1 Hz)"],"later":[1]})js",
         TWO_MODES,
         true,
         {0, 0, 0},
         {}},
        {"members missing", "{}", TWO_MODES, false, {0, 0, 0}, {}},
    };
    // An empty text counts as nothing stored and gives full screen, whereas "{}" is a readable
    // record: its missing switch reads as false and its resolution stays 0 by 0. With no mode
    // listed the size falls back to 1280 by 720 at refresh rate 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store keeps its value between rows, so a row with nothing stored must delete the
        // key; the third row would otherwise read the second row's empty text.
        if (c.stored)
            app->Settings().SetString(KEY, *c.stored);
        else
            app->Settings().DeleteKey(KEY);
        app->GetLog().ClearCaptured();
        const VideoOptionsData data = Loaded(c.modes);
        EXPECT_EQ(data.isFullscreen, c.fullscreen);
        ExpectMode(data.resolution, c.resolution);
        EXPECT_EQ(data.avaliableResolutions, c.modes);
        EXPECT_EQ(data.avaliableResolutionsStr.size(), c.modes.size())
            << "the list is the screen's, not the stored one";
        EXPECT_EQ(LogTexts(*app), c.log);
    }
}

TEST_F(VideoOptionsTest, UnreadableStoredTextIsNamedAndCountsAsNothingStoredLosingNothingElse) {
    struct Case {
        const char* stored;
        const char* reason;
    } cases[] = {
        {"fullscreen please", "not JSON"},
        {R"js({"isFullscreen":true)js", "not JSON"},
        {"[true]", "not a JSON object"},
        {R"js({"isFullscreen":true,"zoom":1e400})js", "holds a number too large to read"},
        {R"js({"isFullscreen":"yes"})js", R"js("isFullscreen" is not true or false)js"},
        {R"js({"isFullscreen":1})js", R"js("isFullscreen" is not true or false)js"},
        {R"js({"isFullscreen":null})js", R"js("isFullscreen" is not true or false)js"},
        {R"js({"avaliableResolutionsStr":"800 X 600 (60 Hz)"})js",
         R"js("avaliableResolutionsStr" is not a list of texts)js"},
        {R"js({"avaliableResolutionsStr":[800]})js", R"js("avaliableResolutionsStr" is not a list of texts)js"},
    };
    // A neighbouring setting acts as a witness: it is read back after the bad texts to show that
    // none of them cost the store its other values.
    app->Settings().SetFloat(AudioManager::SAVE_KEY_MUSIC, 0.25f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        app->Settings().SetString(KEY, c.stored);
        app->GetLog().ClearCaptured();
        const VideoOptionsData data = Loaded(TWO_MODES);
        EXPECT_TRUE(data.isFullscreen);
        ExpectMode(data.resolution, TWO_MODES.back());
        const std::vector<std::string> log = LogTexts(*app);
        // Asserted because the lines below index both messages: first the reason, then the warning
        // that an empty store also gives.
        ASSERT_EQ(log.size(), 2u);
        EXPECT_NE(log[0].find(KEY), std::string::npos) << log[0];
        EXPECT_NE(log[0].find(c.reason), std::string::npos) << log[0];
        EXPECT_EQ(log[1], VideoOptionsData::NO_SAVED_DATA_WARNING);
        EXPECT_EQ(app->GetLog().Captured()[0].level, engine::LogLevel::Warning);
        EXPECT_EQ(app->Settings().GetString(KEY), c.stored) << "kept until the options are stored again";
    }
    EXPECT_FLOAT_EQ(app->Settings().GetFloat(AudioManager::SAVE_KEY_MUSIC), 0.25f);

    // An integer under the key takes another path: the store itself reports the wrong type and
    // hands back an empty text, which Load then treats as nothing stored.
    app->Settings().SetInt(KEY, 7);
    app->GetLog().ClearCaptured();
    EXPECT_TRUE(Loaded(TWO_MODES).isFullscreen);
    EXPECT_EQ(LogTexts(*app),
              (std::vector<std::string>{"Setting \"VideoOptionsData\" holds 7 where a text belongs; using \"\"",
                                        VideoOptionsData::NO_SAVED_DATA_WARNING}));
}

TEST_F(VideoOptionsTest, ApplyingSetsTheScreenThenTellsThePopupsAndZeroByZeroKeepsTheSize) {
    struct Case {
        DisplayMode resolution;
        bool fullscreen;
        PixelSize expected;
    } cases[] = {
        {{1920, 1080, 60}, true, {1920, 1080}},
        {{0, 0, 0}, false, {1920, 1080}},  // a stored record not yet matched to the screen
        {{800, 600, 75}, false, {800, 600}},
        {{0, 0, 0}, true, {800, 600}},
    };
    int raised = 0;
    // Row order matters because the screen carries over: the second row must keep the 1920 by 1080
    // set by the first, and the fourth the 800 by 600 set by the third. The full-screen switch is
    // applied even then.
    for (const Case& c : cases) {
        VideoOptionsData data;
        data.resolution = c.resolution;
        data.isFullscreen = c.fullscreen;
        data.ApplyResolutionSettings(*app);
        EXPECT_EQ(app->GetScreen().CurrentResolution(), c.expected);
        EXPECT_EQ(app->GetScreen().IsFullscreen(), c.fullscreen);
        EXPECT_EQ(changes.count, ++raised) << "once for every change applied";
    }
    EXPECT_FALSE(changes.payloadSeen);
}

}  // namespace
