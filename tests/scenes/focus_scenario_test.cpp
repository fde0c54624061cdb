// Keys alone through the real binary: on every screen (the menus and their popups, the grown-up
// gate and page, the zoo and every minigame) the focus order reaches every control a tap could
// press, and Enter opens what a tap opens. The ring's rectangle is read from the tree.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "scenario.h"

using testing_support::GameProcess;
using testing_support::TempDir;

namespace {

constexpr size_t NOT_FOUND = std::string::npos;
constexpr int MAX_TABS = 40;
// A minigame's clock is a slider only to show the time left: nothing presses it.
const std::string TIMER = "/Canvas/Timer";

/// The focus ring's rectangle in a tree listing ("" while it is not shown).
std::string RingRect(const std::string& tree) {
    static const std::regex ring(R"(FocusNavigator/FocusRing (\[[^\]]*\]) FocusRing\n)");
    std::smatch m;
    return std::regex_search(tree, m, ring) ? m[1].str() : "";
}

bool IsLocked(const std::string& tree, const std::string& path) {
    const size_t lock = tree.find(path + "/Lock [");
    return lock != NOT_FOUND && tree.substr(lock, tree.find('\n', lock) - lock).find("(inactive)") == NOT_FOUND;
}

/// The rectangles of the controls under `root` that a tap could press now: active, shown and
/// interactable (the listing says which are not), and not a launcher under its lock, which opens
/// nothing and stays out of the order.
std::map<std::string, std::string> ControlsUnder(const std::string& tree, const std::string& root) {
    static const std::regex control(R"((\S+) (\[[^\]]*\]) ([^\n]*)\n)");
    static const std::regex kind(R"(\b(Button|Toggle|Slider|Dropdown)\b)");
    std::map<std::string, std::string> found;
    for (std::sregex_iterator it(tree.begin(), tree.end(), control), end; it != end; ++it) {
        const std::string path = (*it)[1], rest = (*it)[3];
        if (path.rfind(root, 0) != 0 || !std::regex_search(rest, kind)) continue;
        if (rest.find("(inactive)") != NOT_FOUND || rest.find("(hidden)") != NOT_FOUND ||
            rest.find("(not interactable)") != NOT_FOUND)
            continue;
        if (IsLocked(tree, path)) continue;
        if (path.size() >= TIMER.size() && path.compare(path.size() - TIMER.size(), TIMER.size(), TIMER) == 0) continue;
        found[path] = (*it)[2];
    }
    return found;
}

/// Tabs around the screen and lists every control under `root` that the ring never surrounded.
/// The ring is matched against each control where it stands in the same listing: some breathe.
std::vector<std::string> Unreached(GameProcess& game, const std::string& root) {
    const std::map<std::string, std::string> controls = ControlsUnder(game.Send("tree"), root);
    EXPECT_FALSE(controls.empty()) << "no controls under " << root;
    std::set<std::string> reached;
    const auto missed = [&] {
        std::vector<std::string> names;
        for (const auto& [path, rect] : controls)
            if (!reached.count(path)) names.push_back(path + " " + rect);
        return names;
    };
    // Things to play (notes, turtles) share the order with the controls, so it may be long.
    for (int i = 0; i < MAX_TABS && !missed().empty(); ++i) {
        game.Send("key tab");
        game.Send("frames 1");
        const std::string tree = game.Send("tree");
        const std::string ring = RingRect(tree);
        for (const auto& [path, rect] : ControlsUnder(tree, root))
            if (rect == ring) reached.insert(path);
    }
    return missed();
}

TEST(FocusScenario, TheFocusOrderReachesEveryControlOfEveryScreen) {
    TempDir profile("focus-order");
    std::ofstream(profile.path / "settings.json") << R"({"GameMenu.isCinematicShowed": 1, "Difficulty": 9})";
    GameProcess game("--headless --seed 4 --profile " + profile.path.string() + " --script -");
    game.Send("frames 2");
    game.Send("wait 0.5");
    using Missed = std::vector<std::string>;
    EXPECT_EQ(Unreached(game, "Canvas/MainMenu/"), Missed{});

    const struct {
        const char* opener;
        const char* root;
    } popups[] = {{"SettingsButton", "Canvas/SettingsMenu/"},
                  {"HowToPlayButton", "Canvas/HowToPlayMenu/"},
                  {"CreditsButton", "Canvas/CreditsMenu/"}};
    for (const auto& p : popups) {
        game.Send(std::string("click **/MainMenu/") + p.opener);
        game.Send("wait 0.8");
        EXPECT_EQ(Unreached(game, p.root), Missed{}) << p.root;
        game.Send("key escape");
        game.Send("wait 0.8");
    }

    // The gate (answered from the keyboard) and the grown-ups page behind it.
    game.Send("click **/MainMenu/SettingsButton");
    game.Send("wait 0.8");
    game.Send("click **/GrownUpsButton");
    game.Send("frames 2");
    EXPECT_EQ(Unreached(game, "GrownUpGate/"), Missed{});
    const int answer = testing_support::GateAnswer(game.Send("tree"));
    for (char digit : std::to_string(answer)) game.Send(std::string("key ") + digit);
    game.Send("key return");
    game.Send("wait 0.8");
    EXPECT_EQ(Unreached(game, "Canvas/GrownUps/"), Missed{});
    game.Send("key escape");
    game.Send("wait 0.8");

    game.Send("click **/MainMenu/PlayButton");  // the focus was left on a popup's opener
    game.Send("wait 3");
    EXPECT_EQ(Unreached(game, "Canvas/Menu/"), Missed{});

    // Every minigame's screen, opened from its launcher; its home button goes back to the zoo.
    const struct {
        const char* launcher;
        const char* root;
    } minigames[] = {
        {"LauncherPandas", "Player/PandaMinigame/"},           {"LauncherBird", "Player/BirdSongMinigame/"},
        {"LauncherEggHatch", "Player/EggHatchMinigame/"},      {"LauncherSnake", "Player/SnakeMinigame/"},
        {"LauncherTurtleTap", "Player/TurtleTupperMinigame/"}, {"LauncherOwl", "Player/OwlMinigame/"},
        {"LauncherCrabRun", "Player/CrabMinigame/"},           {"LauncherAligator", "Player/CrocoMinigame/"}};
    for (const auto& m : minigames) {
        game.Send(std::string("click **/Launchers/") + m.launcher);
        game.Send("wait 1.5");
        EXPECT_EQ(Unreached(game, m.root), Missed{}) << m.root;
        game.Send(std::string("click ") + m.root + "Canvas/HomeButton");
        game.Send("wait 2");
    }
    game.Send("quit");
    ASSERT_EQ(game.Finish(), 0) << game.All();
}

TEST(FocusScenario, EnterPressesTheFocusAndEscapeGoesBack) {
    TempDir profile("focus-keys");
    std::ofstream(profile.path / "settings.json") << R"({"GameMenu.isCinematicShowed": 1})";
    GameProcess game("--headless --seed 4 --profile " + profile.path.string() + " --script -");
    game.Send("frames 2");
    game.Send("wait 0.5");
    EXPECT_EQ(RingRect(game.Send("tree")), "") << "no ring before a key is used";
    game.Send("key down");  // shows the focus on Play, in the middle
    game.Send("key down");  // the row of round buttons below it
    game.Send("key left");  // settings
    game.Send("key return");
    game.Send("wait 0.8");
    const std::string open = game.Send("tree");
    EXPECT_EQ(open.find("Canvas/SettingsMenu [0 0 1280 720] RectTransform UiGroup SettingsMenu (hidden)"), NOT_FOUND)
        << open;
    EXPECT_NE(RingRect(open), "");
    game.Send("key escape");
    game.Send("wait 0.8");
    const std::string closed = game.Send("tree");
    std::smatch settings;
    ASSERT_TRUE(std::regex_search(closed, settings, std::regex(R"(Canvas/MainMenu/SettingsButton (\[[^\]]*\]))")));
    EXPECT_EQ(RingRect(closed), settings[1].str()) << "the focus goes back where it was";
    game.Send("quit");
    ASSERT_EQ(game.Finish(), 0) << game.All();
}

/// Waits, a quarter second at a time, until the scanning ring stands on `path`, and presses the
/// switch; false when it never got there.
bool PressWhenRinged(GameProcess& game, const std::string& path, double seconds) {
    const std::regex line(std::regex_replace(path, std::regex(R"([/.*])"), R"(\$&)") + R"( (\[[^\]]*\]))");
    for (double waited = 0; waited <= seconds; waited += 0.25) {
        const std::string tree = game.Send("tree");
        std::smatch target;
        if (std::regex_search(tree, target, line) && RingRect(tree) == target[1].str()) {
            game.Send("key space");
            return true;
        }
        game.Send("wait 0.25");
    }
    return false;
}

TEST(FocusScenario, OneSwitchScanningStartsAMinigameFromTheMainMenu) {
    TempDir profile("one-switch");
    std::ofstream(profile.path / "settings.json") << R"({"GameMenu.isCinematicShowed": 1, "OneSwitchStep": 10})";
    GameProcess game("--headless --seed 4 --profile " + profile.path.string() + " --script -");
    game.Send("frames 2");
    ASSERT_TRUE(PressWhenRinged(game, "Canvas/MainMenu/PlayButton", 20)) << game.All();
    game.Send("wait 3");
    ASSERT_TRUE(PressWhenRinged(game, "Canvas/Menu/PlayButton", 20)) << game.All();
    game.Send("wait 1");
    game.Send("quit");
    ASSERT_EQ(game.Finish(), 0) << game.All();
    EXPECT_NE(game.All().find("Init minigame PandaMinigame"), NOT_FOUND) << game.All();
}

}  // namespace
