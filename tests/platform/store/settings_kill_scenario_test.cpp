// The game killed while it saves, again and again: the settings file must always hold either the
// old or the new settings, never a torn write.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "scenario.h"

using testing_support::GameProcess;
using testing_support::ProfileAtLevel;

namespace {

constexpr const char* MUSIC_KEY = "AudioManager.MusicVolume";  // the stored key the drag changes

// A few dozen kills keep the run short; ZR_KILL_ROUNDS raises it for a longer hunt by hand.
int Rounds() {
    const char* rounds = std::getenv("ZR_KILL_ROUNDS");
    return rounds ? std::max(1, std::atoi(rounds)) : 24;
}

TEST(SettingsKillScenario, AKillWhileSavingLeavesTheOldOrTheNewSettingsNeverATornFile) {
    ProfileAtLevel profile("kill", 3);
    const std::filesystem::path file = profile.path / "settings.json";
    std::mt19937 random(12345);
    std::set<double> volumesSeen;
    for (int round = 0; round < Rounds(); ++round) {
        SCOPED_TRACE(round);
        GameProcess game("--headless --profile " + profile.path.string() + " --script -");
        game.Send("frames 2");
        game.Send("click **/SettingsButton");
        game.Send("wait 0.6");
        // Every frame of the drag moves the music volume, and every change is written at once.
        game.Post("drag **/MusicVolume 400 0 600");
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 120)(random)));
        game.Kill();
        game.Finish();

        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        nlohmann::json settings;
        ASSERT_NO_THROW(settings = nlohmann::json::parse(text.str())) << text.str();
        ASSERT_TRUE(settings.is_object());
        EXPECT_EQ(settings.value("Difficulty", -1), 3) << "the progress survives every kill";
        volumesSeen.insert(settings.value(MUSIC_KEY, -1.0));
    }
    // The kills must land while the volume is being written, not before the drag began.
    EXPECT_GT(volumesSeen.size(), 2u);
}

}  // namespace
