// The way into the game as a player takes it, through the real binary: the main menu, the
// settings kept over a restart, the how-to pages, then Play through the loading screen into the
// game scene and a minigame.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "scenario.h"

using testing_support::GameProcess;
using testing_support::ProfileAtLevel;
using testing_support::TempDir;

namespace {

constexpr size_t NOT_FOUND = std::string::npos;

/// The left edge, in screen pixels, of the object at the end of `path` in a tree listing.
int LeftOf(const std::string& tree, const std::string& path) {
    const std::regex line(std::regex_replace(path, std::regex(R"([/.])"), R"(\$&)") + R"( \[(-?\d+) )");
    std::smatch m;
    return std::regex_search(tree, m, line) ? std::stoi(m[1]) : -1;
}

std::string Read(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST(MainMenuScenario, SettingsSurviveARestartAndPlayGoesThroughTheLoadingScreenIntoAMinigame) {
    ProfileAtLevel profile("main-menu", 1);
    const std::string args = "--headless --seed 5 --profile " + profile.path.string() + " --script -";
    {
        GameProcess game(args);
        game.Send("frames 2");
        EXPECT_NE(game.Send("tree").find("Canvas/MainMenu/PlayButton"), NOT_FOUND) << "the game opens on the main menu";
        game.Send("wait 0.3");
        game.Send("click **/SettingsButton");
        game.Send("wait 0.6");
        game.Send("drag **/MusicVolume -300 0 0.3");  // the knob pulled well to the left
        game.Send("click **/SettingsMenu/**/BackButton");
        game.Send("wait 0.5");
        game.Send("quit");
        ASSERT_EQ(game.Finish(), 0) << game.All();
    }
    const std::string settings = Read(profile.path / "settings.json");
    std::smatch music;
    ASSERT_TRUE(std::regex_search(settings, music, std::regex(R"re("AudioManager\.MusicVolume": ([\d.e-]+))re")))
        << settings;
    EXPECT_LT(std::stod(music[1]), 0.6);

    GameProcess game(args);
    game.Send("frames 2");
    game.Send("wait 0.3");
    game.Send("click **/SettingsButton");
    game.Send("wait 0.6");
    const std::string settingsTree = game.Send("tree");
    const int musicKnob = LeftOf(settingsTree, "SettingsMenu/Panel/MusicVolume/Knob");
    const int soundKnob = LeftOf(settingsTree, "SettingsMenu/Panel/SoundVolume/Knob");
    ASSERT_GE(musicKnob, 0) << settingsTree;
    EXPECT_LT(musicKnob, soundKnob - 100) << "the music slider shows the kept volume";
    game.Send("click **/SettingsMenu/**/BackButton");
    game.Send("wait 0.5");

    game.Send("click **/HowToPlayButton");
    game.Send("wait 0.6");
    EXPECT_TRUE(std::regex_search(game.Send("tree"), std::regex(R"(HowToPlayMenu/Panel/ArrowLeft \[.*\(inactive\))")))
        << "no way back from the first page";
    game.Send("click **/HowToPlayMenu/**/ArrowRight");
    game.Send("wait 0.4");
    const std::string secondPage = game.Send("tree");
    EXPECT_FALSE(std::regex_search(secondPage, std::regex(R"(HowToPlayMenu/Panel/ArrowLeft \[.*\(inactive\))")))
        << "the second page can go back";
    game.Send("click **/HowToPlayMenu/**/BackButton");
    game.Send("wait 0.5");

    game.Send("click **/MainMenu/PlayButton");
    game.Send("frames 2");
    EXPECT_TRUE(std::regex_search(game.Send("tree"), std::regex(R"(LoadingScreen/Card/Tip \[.*"TIP: .+")")))
        << "the loading screen shows a tip";
    game.Send("wait 2.5");
    EXPECT_NE(game.Send("tree").find("Canvas/Menu/Launchers/LauncherPandas"), NOT_FOUND) << "the game scene is up";
    game.Send("click **/LauncherPandas");
    game.Send("frames 2");
    game.Send("quit");
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_NE(game.All().find("Init minigame PandaMinigame"), NOT_FOUND) << game.All();
}

}  // namespace

namespace {

// A second tap on a popup's back button while the popup slides away closed the main menu under
// it as well, leaving an empty screen with no way on but quitting (found by the monkey walk).
TEST(MainMenuScenario, ABackButtonTappedTwiceClosesOnlyItsOwnPopup) {
    const char* popups[][2] = {
        {"SettingsButton", "SettingsMenu"}, {"HowToPlayButton", "HowToPlayMenu"}, {"CreditsButton", "CreditsMenu"}};
    for (const auto& [button, popup] : popups) {
        TempDir profile("main-menu-back");
        GameProcess game("--headless --seed 5 --profile " + profile.path.string() + " --script -");
        game.Send("frames 2");
        game.Send(std::string("click Canvas/MainMenu/") + button);
        game.Send("wait 0.8");
        const std::string back = std::string("click Canvas/") + popup + "/Panel/BackButton";
        game.Send(back);
        game.Send(back);
        game.Send("wait 1");
        const std::string tree = game.Send("tree");
        game.Send("quit");
        EXPECT_EQ(game.Finish(), 0) << popup;
        EXPECT_TRUE(std::regex_search(tree, std::regex(R"(Canvas/MainMenu/PlayButton \[[^\n(]*\n)")))
            << popup << ": the main menu stays on the screen\n"
            << tree;
        EXPECT_TRUE(std::regex_search(tree, std::regex("Canvas/" + std::string(popup) + "/Panel \\[.*\\(inactive\\)")))
            << popup << " is closed";
    }
}

}  // namespace
