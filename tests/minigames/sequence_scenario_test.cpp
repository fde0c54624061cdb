#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "minigames/minigame_catalog.h"
#include "scenario.h"

using testing_support::FirstNoteTheBirdWaitsFor;
using testing_support::GameProcess;
using testing_support::ProfileAtLevel;

using testing_support::EnterGame;

namespace {

constexpr size_t NOT_FOUND = std::string::npos;

/// Template names of the first sequence, in the order it plays them.
std::vector<std::string> FirstSequence() {
    std::vector<std::string> names;
    for (const game::MinigameCatalogRow& row : game::MinigameCatalog())
        if (row.build) names.emplace_back(row.templateName);
    return names;
}

TEST(SequenceScenario, FirstSequencePlaysEveryMinigameOnceAndRaisesTheLevel) {
    const std::vector<std::string> sequence = FirstSequence();
    ASSERT_GE(sequence.size(), 3u);
    ProfileAtLevel profile("sequence");
    // Nobody plays well here: the timed minigames run out of time, and the bird hears a wrong
    // first note, whatever its song.
    GameProcess game("--headless --seed 3 --profile " + profile.path.string() + " --script -");
    EnterGame(game);
    game.Send("click **/PlayButton");
    const int note = FirstNoteTheBirdWaitsFor(game, 40);
    ASSERT_NE(note, -1) << game.All();
    game.Send("click **/Note" + std::to_string(note == 0 ? 1 : 0));
    // The last minigame of the sequence goes once its timer has run out and its end picture shown.
    const std::string lastGone = "Uninit minigame " + sequence.back();
    for (double waited = 0; waited < 120 && game.All().find(lastGone) == NOT_FOUND; waited += 0.5)
        game.Send("wait 0.5");
    game.Send("quit");
    ASSERT_EQ(game.Finish(), 0) << game.All();

    const std::string& out = game.All();
    size_t previous = 0;
    for (const std::string& name : sequence) {
        const std::string line = "Init minigame " + name;
        const size_t at = out.find(line);
        ASSERT_NE(at, NOT_FOUND) << out;
        EXPECT_EQ(out.find(line, at + 1), NOT_FOUND) << name << " plays once";
        EXPECT_GE(at, previous) << name << " plays in its place";
        previous = at;
    }
    const size_t birdLost = out.find("Lose Animation minigame BirdSongMinigame");
    EXPECT_NE(birdLost, NOT_FOUND) << "the wrong note loses the bird's game";
    EXPECT_NE(out.find(lastGone), NOT_FOUND) << out;

    std::stringstream settings;
    settings << std::ifstream(profile.path / "settings.json").rdbuf();
    EXPECT_NE(settings.str().find("\"Difficulty\": 1"), NOT_FOUND) << settings.str();
}

}  // namespace
