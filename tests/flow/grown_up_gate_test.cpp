/*
 * Puts the grown-ups' multiplication question in front of the main menu and checks who gets past
 * it. Ask opens the gate with an action to run; the keypad types an answer, and the right one runs
 * the action and removes the gate, while closing it runs nothing. The tests read the question from
 * the screen and work the keypad through GrownUpGateDriver. A frame is run after most steps, since
 * the gate's opening and removal are checked on the scene afterwards. A last test measures the
 * keypad's layout in several window sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "flow/grown_up_gate.h"
#include "menus/menu_manager.h"
#include "platform/app/object_query.h"
#include "platform/core/scene_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/text.h"
#include "scenes/game_setup.h"
#include "scenes/main_menu_scene.h"
#include "support/grown_up_gate_driver.h"
#include "support/pointer_driver.h"
#include "test_app.h"

using namespace game;

namespace {

/// The main menu scene with a gate asked in front of it; `passed` counts the gate's action.
class GrownUpGateTest : public ::testing::Test {
public:
    // Has to stay the first member: the pointer and gate drivers below are built from *app.
    std::unique_ptr<engine::Application> app = testing_support::MakeTestApp();
    testing_support::PointerDriver pointer{*app};
    testing_support::GrownUpGateDriver gate{*app};
    int passed = 0;

    // The scene index can be looked up only once RegisterGame has made the game's scenes known, so
    // registering comes first.
    GrownUpGateTest() {
        RegisterGame(*app);
        app->Start();
        app->Scenes().LoadImmediately(app->Scenes().IndexOf(MAIN_MENU_SCENE_NAME));
        testing_support::RunFrames(*app, 2);
    }

    // The action only counts, so `passed` shows both that it ran and that it did not run twice.
    void Ask() {
        GrownUpGate::Ask(app->GetWorld(), [this] { ++passed; });
        testing_support::RunFrames(*app, 1);
    }
    engine::SceneObject* Find(const std::string& path) { return engine::FindObjectByPath(*app, path); }
    void Tap(const std::string& name) { gate.Tap(name); }
    std::string Question() { return gate.Question(); }
    std::string Typed() { return gate.Typed(); }
    int RightAnswer() { return gate.RightAnswer(); }
    void Answer(int value) { gate.Answer(value); }
    bool Open() { return GrownUpGate::IsOpen(app->GetWorld()); }
};

TEST_F(GrownUpGateTest, TheRightAnswerPassesOnceAndTheGateGoes) {
    Ask();
    EXPECT_TRUE(std::regex_match(Question(), std::regex("Grown-ups: what is [3-9] \u00D7 [3-9]\\?"))) << Question();
    Answer(RightAnswer());
    // The action has run by the time the answer is entered; the gate object's removal is looked at
    // a frame later.
    EXPECT_EQ(passed, 1);
    testing_support::RunFrames(*app, 1);
    EXPECT_FALSE(Open());
    EXPECT_EQ(Find("GrownUpGate"), nullptr);
}

TEST_F(GrownUpGateTest, AWrongAnswerIsRefusedWithANewQuestionAndAnEmptyAnswer) {
    Ask();
    // Repeated because a new question drawn at random could equal the old one by chance; a single
    // attempt would seldom show it.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::string before = Question();
        Answer(RightAnswer() + 1);
        EXPECT_EQ(passed, 0);
        EXPECT_TRUE(Open());
        EXPECT_NE(Question(), before);
        EXPECT_EQ(Typed(), "");
    }
    Answer(RightAnswer());
    EXPECT_EQ(passed, 1);
}

TEST_F(GrownUpGateTest, KeypadTypesErasesAndIgnoresAnEmptyAnswer) {
    Ask();
    const std::string question = Question();
    Tap("KeyOk");  // nothing typed: no answer, the same question
    EXPECT_EQ(Question(), question);
    // The fourth key is ignored, not shifted in: 4, 0, 7, 9 leaves "407", and erasing takes the
    // last digit, giving "40".
    for (const char* key : {"Key4", "Key0", "Key7", "Key9"}) Tap(key);
    EXPECT_EQ(Typed(), "407");  // three digits at most: every answer has two
    Tap("KeyErase");
    EXPECT_EQ(Typed(), "40");
    EXPECT_EQ(passed, 0);
}

TEST_F(GrownUpGateTest, ClosingRunsNothingAndTakesItsEscapeAwayFromTheMenusBehind) {
    const struct {
        // Names the way in failure messages, since both go through the same loop.
        const char* how;
        std::function<void(GrownUpGateTest&)> close;
    } ways[] = {{"close button", [](GrownUpGateTest& t) { t.Tap("GateClose"); }},
                {"escape", [](GrownUpGateTest& t) {
                     engine::InputEvent key;
                     key.type = engine::InputEvent::Type::KeyDown;
                     key.key = engine::Key::Escape;
                     t.app->Input().Feed(key);
                     testing_support::RunFrames(*t.app, 1);
                 }}};
    for (const auto& way : ways) {
        MenuManager* manager = Find("Canvas")->GetComponent<MenuManager>();
        // A popup is opened behind the gate because it would react to Escape too. If the gate let
        // the key through, SettingsMenu would be gone from the top of the stack.
        manager->Show("SettingsMenu");
        testing_support::RunFrames(*app, 30);
        Ask();
        way.close(*this);
        testing_support::RunFrames(*app, 1);
        EXPECT_FALSE(Open()) << way.how;
        EXPECT_EQ(passed, 0) << way.how;
        ASSERT_FALSE(manager->Stack().empty());
        EXPECT_EQ(manager->Stack().back()->TypeName(), "SettingsMenu") << way.how << ": the popup behind stays";
        // Takes the popup down again so the second way starts from the same menus as the first.
        manager->HideTopMenu(true);
    }
}

TEST_F(GrownUpGateTest, OneGateAtATime) {
    Ask();
    const std::string question = Question();
    // Asking again while a gate is open changes nothing: the question stays, and the single right
    // answer raises `passed` to 1, so the second action is neither run nor kept for later.
    Ask();
    EXPECT_EQ(Question(), question);
    Answer(RightAnswer());
    EXPECT_EQ(passed, 1);
}

TEST_F(GrownUpGateTest, TheSettingsLeadToTheGrownUpsPageOnlyThroughTheGate) {
    MenuManager* manager = Find("Canvas")->GetComponent<MenuManager>();
    manager->Show("SettingsMenu");
    testing_support::RunFrames(*app, 30);
    pointer.Tap(pointer.CentreOf(*Find("**/GrownUpsButton")));
    ASSERT_TRUE(Open());
    // The tap alone must not move the menus: the settings stay on top until the question is
    // answered.
    EXPECT_EQ(manager->Stack().back()->TypeName(), "SettingsMenu");
    Answer(RightAnswer());
    testing_support::RunFrames(*app, 30);
    EXPECT_EQ(manager->Stack().back()->TypeName(), "GrownUpsMenu");
    EXPECT_NE(Find("Canvas/GrownUps"), nullptr);
    EXPECT_EQ(Find("Canvas/SettingsMenu"), nullptr) << "the page takes the settings' place";
    pointer.Tap(pointer.CentreOf(*Find("Canvas/GrownUps/**/BackButton")));
    testing_support::RunFrames(*app, 30);
    // Back leads to the main menu and not to the settings, because the grown-ups' page replaced
    // them on the stack.
    EXPECT_EQ(manager->Stack().back()->TypeName(), "MainMenu");
}

// The keypad at every screen shape: keys a grown-up's thumb can hit on a phone held upright (the
// game is then a band 1080 pixels across), all on screen, and none over another part of the gate.
TEST(GrownUpGateLayout, KeysAreThumbSizedAndClearOfEachOtherAndOfTheQuestionAtEverySize) {
    // Measured in window pixels against the shorter side of a key, so a wide but flat key does not
    // pass.
    constexpr float MIN_KEY_PIXELS = 115;
    const struct { int width, height; } sizes[] = {{1920, 1080}, {1280, 720}, {1024, 768}, {2560, 1080}, {1080, 1920}};
    std::vector<std::string> parts = {"GateQuestion", "GateRetry", "GateAnswer", "GateClose", "KeyErase", "KeyOk"};
    for (int digit = 0; digit <= 9; ++digit) parts.push_back("Key" + std::to_string(digit));
    for (const auto& size : sizes) {
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
        auto app = testing_support::MakeTestApp(testing_support::WindowSize(size.width, size.height));
        RegisterGame(*app);
        app->Start();
        app->Scenes().LoadImmediately(app->Scenes().IndexOf(MAIN_MENU_SCENE_NAME));
        // An empty action is enough here, as the question is never answered.
        GrownUpGate::Ask(app->GetWorld(), {});
        testing_support::RunFrames(*app, 2);
        std::vector<engine::Rect> rects;
        for (const std::string& part : parts) {
            engine::SceneObject* o = engine::FindObjectByPath(*app, "GrownUpGate/**/" + part);
            ASSERT_NE(o, nullptr) << part;
            rects.push_back(app->ScreenRectOf(*o));
            const engine::Rect& r = rects.back();
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= size.width && r.y + r.h <= size.height)
                << part << " off the screen at " << at;
            // rfind at position 0 tests for a prefix, so the size rule covers the digits, KeyErase
            // and KeyOk but not the texts or the close button.
            if (part.rfind("Key", 0) == 0) {
                EXPECT_GE(std::min(r.w, r.h), MIN_KEY_PIXELS) << part << " at " << at;
            }
        }
        // Starting j after i compares each pair once: 16 parts make 120 pairs.
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const engine::Rect &a = rects[i], &b = rects[j];
                // Two rectangles are clear of each other when one ends before the other begins on
                // at least one axis. Touching edges count as clear: a key from x 0 to 100 and
                // another starting at 100 pass.
                const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
                EXPECT_TRUE(apart) << parts[i] << " overlaps " << parts[j] << " at " << at;
            }
    }
}

}  // namespace
