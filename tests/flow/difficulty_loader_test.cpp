/*
 * Feeds difficulty records to the loader as JSON strings and as files on disk, and checks the
 * records, the error texts and the fallback that come out. SampleDifficulty stands for a
 * minigame's record and declares its keys through ReadFields, which is how the loader knows what a
 * record may hold. Parsing returns a DifficultyLoad with records and errors together, so a test
 * looks at the errors before it touches a record. The last test goes through LoadDifficulties,
 * which turns a failed load into a default record and a log entry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "flow/difficulty_loader.h"
#include "platform/core/log.h"
#include "support/test_records.h"
#include "test_app.h"

using namespace game;
using testing_support::ExpectRejected;

namespace {

/// A minigame record with fields of every kind the reader knows.
struct SampleDifficulty : BaseMinigameDifficulty {
    int matches = 3;
    // The narrow type sets the accepted range: 255 is read, 300 is refused rather than wrapped to
    // 44.
    uint8_t turtles = 4;
    float speed = 1.5f;
    std::string theme = "day";
    std::vector<int> notes{0, 1};
    std::vector<float> lanes{-1, 0, 1};

    // The base call brings in the shared keys, such as timer and delayBeforePlay; without it they
    // would be refused as unknown, as "timmer" is below. Check comes after Field because it tests
    // the value just read, or the default if the key was absent.
    void ReadFields(DifficultyReader& r) override {
        BaseMinigameDifficulty::ReadFields(r);
        r.Field("matches", matches);
        r.Field("turtles", turtles);
        r.Field("speed", speed);
        r.Field("theme", theme);
        r.Field("notes", notes);
        r.Field("lanes", lanes);
        r.Check(matches > 0, "matches", "must be greater than 0");
    }
};

// Both steps throw on a mistake: at() for an index out of range and the reference cast for a
// record of another type. A wrong load therefore fails the test instead of reading bad memory.
const SampleDifficulty& At(const DifficultyLoad& load, size_t i) {
    return dynamic_cast<const SampleDifficulty&>(*load.records.at(i));
}

TEST(DifficultyLoader, RecordsComeInFileOrderWithDefaultsForAbsentFields) {
    const DifficultyLoad load = ParseDifficulties<SampleDifficulty>(R"([
        {},
        {"timer": 8, "matches": 5, "theme": "night", "notes": [2, 3, 4]},
        {"timer": 6.5, "delayBeforePlay": 0.5, "isWinIfTimerEnds": true, "turtles": 255, "lanes": [0.5, 2]}
    ])",
                                                                    "sample.json");
    // The message is built only when the assertion fails, so front() is not called on the empty
    // error list of a good load.
    ASSERT_TRUE(load.Ok()) << load.errors.front().Text();
    ASSERT_EQ(load.records.size(), 3u);
    // Absent fields are compared with a freshly made record, not with literals, so changing a
    // default does not break the test.
    const SampleDifficulty defaults;
    EXPECT_EQ(At(load, 0).timer, defaults.timer);
    EXPECT_EQ(At(load, 0).matches, defaults.matches);
    EXPECT_EQ(At(load, 0).notes, defaults.notes);
    EXPECT_EQ(At(load, 1).timer, 8) << "a whole number is a fine float";
    EXPECT_EQ(At(load, 1).matches, 5);
    EXPECT_EQ(At(load, 1).theme, "night");
    EXPECT_EQ(At(load, 1).notes, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(At(load, 1).delayBeforePlay, defaults.delayBeforePlay);
    EXPECT_FLOAT_EQ(At(load, 2).timer, 6.5f);
    EXPECT_FLOAT_EQ(At(load, 2).delayBeforePlay, 0.5f);
    EXPECT_TRUE(At(load, 2).isWinIfTimerEnds);
    EXPECT_EQ(At(load, 2).turtles, 255);
    EXPECT_EQ(At(load, 2).lanes, (std::vector<float>{0.5f, 2}));
}

// Three oversized timers fail at three different stages. 1e30 fits a float but breaks the 0 to 600
// limit; 1e99 fits the parser's double but not a float; -1e400 fits neither, so parsing itself
// fails and the message names no record. Likewise an empty array or a top-level object is reported
// for the file alone, while a non-object element still has a record number.
TEST(DifficultyLoader, BadDataNamesTheFileTheRecordAndTheField) {
    // Each refused with the whole message.
    ExpectRejected<SampleDifficulty>(
        {
            {R"([{}, {"timer": "ten"}])",
             R"(Difficulty file bad.json, record 1, field "timer": expected a number, found string)"},
            {R"([{"isWinIfTimerEnds": 1}])",
             R"(Difficulty file bad.json, record 0, field "isWinIfTimerEnds": expected true or false, found number)"},
            {R"([{"matches": 2.5}])",
             R"(Difficulty file bad.json, record 0, field "matches": expected a whole number, found 2.5)"},
            {R"([{"turtles": 300}])",
             R"(Difficulty file bad.json, record 0, field "turtles": expected a whole number from 0 to 255, found 300)"},
            {R"([{"theme": null}])",
             R"(Difficulty file bad.json, record 0, field "theme": expected a text, found null)"},
            {R"([{"notes": [1, "two"]}])",
             R"(Difficulty file bad.json, record 0, field "notes": element 1: expected a whole number, found string)"},
            {R"([{}, {}, {"timmer": 5}])",
             R"(Difficulty file bad.json, record 2, field "timmer": is not a field of this record)"},
            {R"([{"timer": 0}])", R"(Difficulty file bad.json, record 0, field "timer": must be greater than 0)"},
            {R"([{"timer": 1e99}])",
             R"(Difficulty file bad.json, record 0, field "timer": the number 1e+99 is too large)"},
            {R"([{"timer": -1e400}])",
             "Difficulty file bad.json: holds a number too large to read ([json.exception.out_of_range.406] number "
             "overflow "
             "parsing '-1e400')"},
            {R"([{"delayBeforePlay": -1}])",
             R"(Difficulty file bad.json, record 0, field "delayBeforePlay": must not be negative)"},
            // A round that never ends, or a help card that never goes, is a typo too.
            {R"([{"timer": 1e30}])",
             R"(Difficulty file bad.json, record 0, field "timer": must be from 0 to 600, found 1e+30)"},
            {R"([{"delayBeforePlay": 61}])",
             R"(Difficulty file bad.json, record 0, field "delayBeforePlay": must be from 0 to 60, found 61)"},
            {R"([{"matches": 0}])", R"(Difficulty file bad.json, record 0, field "matches": must be greater than 0)"},
            {R"([{}, 7])", R"(Difficulty file bad.json, record 1: expected an object, found number)"},
            {R"([])", R"(Difficulty file bad.json: holds no records; at least one is needed)"},
            {R"({"timer": 5})", R"(Difficulty file bad.json: expected an array of records, found object)"},
        },
        "bad.json");
}

TEST(DifficultyLoader, AFileOfMoreRecordsThanLevelsIsRefusedWithoutReadingThemAll) {
    // Builds an array of `count` empty records and leaves the closing to `tail`: records(3, "]")
    // gives "[{}, {}, {}]". The loop starts at 1 because the opening text already holds the first
    // record. A tail such as ", 7]" adds one element past the count.
    const auto records = [](size_t count, const std::string& tail) {
        std::string text = "[{}";
        for (size_t i = 1; i < count; ++i) text += ", {}";
        return text + tail;
    };
    // Exactly the maximum is still accepted; the refusals below begin with one element more.
    EXPECT_EQ(ParseDifficulties<SampleDifficulty>(records(MAX_DIFFICULTY_RECORDS, "]"), "most.json").records.size(),
              MAX_DIFFICULTY_RECORDS);
    // The records past the cap, even broken ones (any kind of element counts), are never read.
    for (const char* tail : {", {}]", ", 7]", ", [1, 2]]", ", {} not json at all"}) {
        // The last tail is not JSON at all, yet it must give the same error as the others. That
        // holds only if reading stops at the first element past the cap, before the broken text is
        // reached.
        const DifficultyLoad load =
            ParseDifficulties<SampleDifficulty>(records(MAX_DIFFICULTY_RECORDS, tail), "huge.json");
        ASSERT_EQ(load.errors.size(), 1u) << tail;
        EXPECT_EQ(load.errors[0].Text(),
                  "Difficulty file huge.json: holds more than 256 records, one for each level a player can reach; it "
                  "is not read")
            << tail;
        // The 256 good records before the cap are dropped too: a file is refused as a whole, not
        // cut short.
        EXPECT_TRUE(load.records.empty());
    }
}

TEST(DifficultyLoader, EveryProblemOfAFileIsReportedAtOnce) {
    const DifficultyLoad load =
        ParseDifficulties<SampleDifficulty>(R"([{"timer": "x", "speed": true}, {}, {"matches": -2}])", "many.json");
    // One bad field must not hide the next, nor one bad record the next. Record 0 gives two
    // errors, record 1 none, and record 2 one: -2 is a valid whole number, so it is the Check in
    // ReadFields that refuses it.
    ASSERT_EQ(load.errors.size(), 3u);
    EXPECT_EQ(load.errors[0].field, "timer");
    EXPECT_EQ(load.errors[1].field, "speed");
    EXPECT_EQ(load.errors[2].index, 2u);
    EXPECT_EQ(load.errors[2].field, "matches");
}

TEST(DifficultyLoader, FilesThatAreMissingOrNotJson) {
    // The process id keeps test processes running at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("zr-difficulty-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The unnamed streams are destroyed at the end of their statements, which flushes and closes
    // the files before the loader opens them.
    std::ofstream(dir / "broken.json") << "[{\"timer\": 5,";
    std::ofstream(dir / "good.json") << R"([{"timer": 5}])";

    const DifficultyLoad missing = ReadDifficultyFile<SampleDifficulty>(dir / "absent.json");
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_EQ(missing.errors[0].Text(), "Difficulty file " + (dir / "absent.json").string() + ": is missing");

    // A directory with a file's name exists but cannot be read as one, so it must be told apart
    // from a missing file.
    std::filesystem::create_directories(dir / "folder.json");
    const DifficultyLoad folder = ReadDifficultyFile<SampleDifficulty>(dir / "folder.json");
    ASSERT_EQ(folder.errors.size(), 1u);
    EXPECT_EQ(folder.errors[0].Text(), "Difficulty file " + (dir / "folder.json").string() + ": is not a regular file");

    const DifficultyLoad broken = ReadDifficultyFile<SampleDifficulty>(dir / "broken.json");
    ASSERT_EQ(broken.errors.size(), 1u);
    // rfind with position 0 finds a match only at the very start, so this compares the beginning
    // of the message and leaves the parser's own wording after it open.
    EXPECT_EQ(
        broken.errors[0].Text().rfind("Difficulty file " + (dir / "broken.json").string() + ": is not valid JSON", 0),
        0u)
        << broken.errors[0].Text();

    const DifficultyLoad good = ReadDifficultyFile<SampleDifficulty>(dir / "good.json");
    ASSERT_TRUE(good.Ok());
    EXPECT_EQ(good.records[0]->timer, 5);
    std::filesystem::remove_all(dir);
}

TEST(DifficultyLoader, AMinigameWithoutUsableRecordsPlaysOneDefaultRecord) {
    auto app = testing_support::MakeTestApp();
    // With no file to read, the caller still gets a list of one, so a minigame can take a record
    // without handling an empty list. The problem shows up in the log instead.
    const DifficultyList records = LoadDifficulties<SampleDifficulty>(*app, "no_such_minigame");
    ASSERT_EQ(records.size(), 1u);
    const auto* record = dynamic_cast<const SampleDifficulty*>(records[0].get());
    ASSERT_NE(record, nullptr) << "the fallback is of the minigame's own record type";
    EXPECT_EQ(record->matches, SampleDifficulty{}.matches);

    const std::string file = DifficultyFilePath(*app, "no_such_minigame").string();
    const auto& log = app->GetLog().Captured();
    // The first entry must be the missing file; more entries may follow it.
    ASSERT_GE(log.size(), 1u);
    EXPECT_EQ(log[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log[0].text, "Difficulty file " + file + ": is missing");
}

}  // namespace
