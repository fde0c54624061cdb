#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "scenario.h"

using testing_support::GameProcess;
using testing_support::TempDir;

namespace {

constexpr size_t NOT_FOUND = std::string::npos;

/// Steps the game in quarter seconds until the bird waits for the first note of its first song,
/// read from the tree (its state line asks to repeat, its debug line names the note). Returns that
/// note, or -1 if the bird is not waiting within `seconds`.
int FirstNoteTheBirdWaitsFor(GameProcess& game, double seconds) {
    static const std::regex firstNote(R"re(BirdSongMinigame/\S+ \[.*"Curr Id: 0/1 Seq len: 1/\d+ CurrNote: (\d+)")re");
    static const std::regex repeating(R"re(BirdSongMinigame/\S+ \[.*"Repeat bird sounds")re");
    for (double waited = 0; waited <= seconds; waited += 0.25) {
        const std::string tree = game.Send("tree");
        std::smatch note;
        if (std::regex_search(tree, repeating) && std::regex_search(tree, note, firstNote)) return std::stoi(note[1]);
        game.Send("wait 0.25");
    }
    return -1;
}

TEST(SequenceScenario, FirstSequencePlaysEveryMinigameOnceAndRaisesTheLevel) {
    TempDir profile("sequence");
    std::ofstream(profile.path / "settings.json") << R"({"GameMenu.isCinematicShowed": 1})";
    // Nobody plays well here: the pandas and the egg run out of time, and the bird hears a wrong
    // first note, whatever its song.
    GameProcess game("--headless --seed 3 --profile " + profile.path.string() + " --script -");
    game.Send("frames 3");
    game.Send("click **/PlayButton");
    const int note = FirstNoteTheBirdWaitsFor(game, 40);
    ASSERT_NE(note, -1) << game.All();
    game.Send("click **/Note" + std::to_string(note == 0 ? 1 : 0));
    // The egg, last in the sequence, goes once its timer has run out and its end picture shown.
    for (double waited = 0; waited < 40 && game.All().find("Uninit minigame EggHatchMinigame") == NOT_FOUND;
         waited += 0.5)
        game.Send("wait 0.5");
    game.Send("quit");
    ASSERT_EQ(game.Finish(), 0) << game.All();

    const std::string& out = game.All();
    const auto initOnce = [&out](const std::string& name) {
        const std::string line = "Init minigame " + name;
        const size_t at = out.find(line);
        EXPECT_EQ(out.find(line, at + 1), NOT_FOUND) << name << " plays once";
        return at;
    };
    const size_t panda = initOnce("PandaMinigame");
    const size_t bird = initOnce("BirdSongMinigame");
    const size_t egg = initOnce("EggHatchMinigame");
    ASSERT_NE(panda, NOT_FOUND) << out;
    ASSERT_NE(bird, NOT_FOUND) << out;
    ASSERT_NE(egg, NOT_FOUND) << out;
    EXPECT_LT(panda, bird);
    EXPECT_LT(bird, egg);
    const size_t birdLost = out.find("Lose Animation minigame BirdSongMinigame");
    EXPECT_NE(birdLost, NOT_FOUND) << "the wrong note loses the bird's game";
    EXPECT_LT(birdLost, egg);
    EXPECT_NE(out.find("Uninit minigame EggHatchMinigame"), NOT_FOUND) << out;

    std::stringstream settings;
    settings << std::ifstream(profile.path / "settings.json").rdbuf();
    EXPECT_NE(settings.str().find("\"Difficulty\": 1"), NOT_FOUND) << settings.str();
}

}  // namespace
