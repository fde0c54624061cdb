/*
 * Checks how calm mode is decided and kept. A stored choice comes first, and without a readable
 * one the system's wish for reduced motion, here the REDUCE_MOTION variable, decides. The tests
 * cover the lookup alone, the round trip through the settings text and the reading of the
 * variable, then the start of an app with nothing stored.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/app/reduced_motion.h"
#include "platform/store/settings_store.h"
#include "services/calm_mode.h"
#include "test_app.h"

using namespace game;
using testing_support::LogTexts;
using testing_support::MakeTestApp;

namespace {

TEST(CalmMode, TheStoredChoiceWinsAndNoChoiceFollowsTheSystem) {
    struct Case {
        const char* stored;  // JSON of the settings file; "" for none
        bool system;
        bool calm;
        bool warns;
    } cases[] = {
        {"", false, false, false},
        {"", true, true, false},
        {R"({"CalmMode":1})", false, true, false},
        {R"({"CalmMode":0})", true, false, false},
        {R"({"CalmMode":7})", false, true, true},      // beyond the range: the nearest bound
        {R"({"CalmMode":"calm"})", true, true, true},  // unreadable: the system's, with a warning
        {R"({"CalmMode":"calm"})", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.system ? " / system calm" : " / system lively"));
        auto app = MakeTestApp();
        // With no text there is nothing to load and the store stays as the new app made it. Load
        // returns an error message, empty on success, so even the unreadable "calm" loads and is
        // only rejected when read.
        if (c.stored[0] != '\0') {
            ASSERT_EQ(app->Settings().Load(c.stored), "");
        }
        EXPECT_EQ(StoredCalmMode(app->Settings(), c.system), c.calm);
        EXPECT_EQ(!LogTexts(*app).empty(), c.warns);
    }
}

TEST(CalmMode, AChoiceIsAppliedAtOnceAndReadBackFromTheStoredText) {
    for (const bool on : {true, false}) {
        auto app = MakeTestApp();
        SetCalmMode(*app, on);
        EXPECT_EQ(app->CalmMotion(), on);
        const std::string written = app->Settings().Text();
        app.reset();

        auto next = MakeTestApp();  // the next run reads what this one wrote
        ASSERT_EQ(next->Settings().Load(written), "");
        // Set to the opposite first, so the check below passes only if the stored choice is really
        // applied.
        next->SetCalmMotion(!on);
        ApplyStoredCalmMode(*next);
        EXPECT_EQ(next->CalmMotion(), on);
    }
}

TEST(CalmMode, TheEnvironmentAsksForCalmWithAnyValueButNothingOrZero) {
    struct Case {
        const char* value;
        bool calm;
    } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true}, {"yes", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        EXPECT_EQ(engine::ReducedMotionFromEnvironment(c.value), c.calm);
    }
}

#ifndef _WIN32
TEST(CalmMode, WithNothingStoredTheGameStartsAsTheSystemAsks) {
    const char* before = std::getenv("REDUCE_MOTION");
    // Copied because setenv may invalidate the pointer getenv returned.
    const std::string saved = before ? before : "";
    for (const bool system : {true, false}) {
        // Set before the app is made, so it is in place whenever the app reads it.
        setenv("REDUCE_MOTION", system ? "1" : "0", 1);
        auto app = MakeTestApp();
        ApplyStoredCalmMode(*app);
        EXPECT_EQ(app->CalmMotion(), system);
    }
    // An unset variable is removed again rather than left empty, so later tests in this process
    // find the environment as it was.
    if (before)
        setenv("REDUCE_MOTION", saved.c_str(), 1);
    else
        unsetenv("REDUCE_MOTION");
}
#endif

}  // namespace
