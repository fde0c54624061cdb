/*
 * Exercises the JSON settings store on real files, usually by setting values, flushing them and
 * reading them through a second store opened on the same path. Damaged files form the larger part:
 * the store is expected to put the original aside, recover the entries it can read and describe
 * the rest in one warning. The tests see those warnings through the fixture's captured log, which
 * the loops over cases clear so that a count belongs to one case. The last test drives the store
 * through an application frame instead of calling Flush itself.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "platform/core/log.h"
#include "platform/store/settings_store.h"
#include "support/read_only_folder.h"
#include "test_app.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test its own folder, named after the seed and the test, and a log whose entries can
// be counted. The settings file itself is not created here, so a test that writes nothing first
// opens a path with no file behind it.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("zr-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that stopped before TearDown can leave a folder of the same name, and its settings
        // or backups would change the results.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "settings.json";
        log.SetEchoToStderr(false);
        log.SetCapture(true);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Reads the file without going through a store, so the tests can judge the exact text on the
    // disk.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir, file;
    Log log;
};

TEST_F(SettingsStoreTest, ThreeKindsSurviveAReopen) {
    {
        // The inner block destroys this store before the second one opens the file, so the values
        // can come only from the disk.
        SettingsStore store(log);
        store.Open(file);
        store.SetInt("Difficulty", 3);
        store.SetFloat("AudioManager.MasterVolume", 0.1f);
        store.SetString("VideoOptionsData", "{\"fullscreen\":true}");
        ASSERT_TRUE(store.Flush());
    }
    SettingsStore again(log);
    again.Open(file);
    EXPECT_EQ(again.GetInt("Difficulty"), 3);
    EXPECT_EQ(again.GetFloat("AudioManager.MasterVolume"), 0.1f);
    EXPECT_EQ(again.GetString("VideoOptionsData"), "{\"fullscreen\":true}");
    // Integers stay JSON integers, floats carry a fraction and read back exactly.
    const std::string text = Read(file);
    EXPECT_NE(text.find("\"Difficulty\": 3"), std::string::npos) << text;
    EXPECT_NE(text.find("\"AudioManager.MasterVolume\": 0.1"), std::string::npos) << text;
}

TEST_F(SettingsStoreTest, EveryFiniteFloatReadsBackAsSet) {
    // The largest float once went out as 3.40282347e38, above it as a double, and came back as
    // the fallback.
    constexpr float LIMITS[] = {std::numeric_limits<float>::max(),
                                std::numeric_limits<float>::lowest(),
                                std::numeric_limits<float>::min(),
                                std::numeric_limits<float>::denorm_min(),
                                -0.0f,
                                1e-7f};
    {
        SettingsStore store(log);
        store.Open(file);
        for (size_t i = 0; i < std::size(LIMITS); ++i) store.SetFloat("f" + std::to_string(i), LIMITS[i]);
        ASSERT_TRUE(store.Flush());
    }
    SettingsStore again(log);
    again.Open(file);
    // The fallback 1.5 is not among the limits, so a value that was refused on reading cannot pass
    // for the stored one.
    for (size_t i = 0; i < std::size(LIMITS); ++i)
        EXPECT_EQ(again.GetFloat("f" + std::to_string(i), 1.5f), LIMITS[i]) << i;
}

TEST_F(SettingsStoreTest, StoredValuesAreTakenAsTheyStandWhereNothingIsLostElseTheFallbackWithAWarning) {
    // 1e99 is an ordinary double but lies far beyond the largest float, about 3.4e38, so it parses
    // well and is refused only when read as a float.
    std::ofstream(file) << R"({"whole": 5.0, "half": 5.5, "text": "x", "null": null, "huge": 1e99, "int": 1})";
    SettingsStore store(log);
    store.Open(file);
    // `reads` performs the lookup and tells whether the expected value came back; it can be called
    // again to see whether the warning repeats.
    struct Case {
        const char* what;
        std::function<bool()> reads;
        bool warns;
    } cases[] = {
        {"5.0 as a whole number", [&] { return store.GetInt("whole", 7) == 5; }, false},
        {"1 as a float", [&] { return store.GetFloat("int", 0.5f) == 1.0f; }, false},
        {"absent", [&] { return store.GetInt("missing", 7) == 7; }, false},
        {"5.5 as a whole number", [&] { return store.GetInt("half", 7) == 7; }, true},
        {"text as a whole number", [&] { return store.GetInt("text", 7) == 7; }, true},
        {"null as a whole number", [&] { return store.GetInt("null", 7) == 7; }, true},
        {"1e99 as a float", [&] { return store.GetFloat("huge", 0.5f) == 0.5f; }, true},
        {"a number as text", [&] { return store.GetString("int", "x") == "x"; }, true},
    };
    for (const Case& c : cases) {
        log.ClearCaptured();
        EXPECT_TRUE(c.reads()) << c.what;
        EXPECT_EQ(log.Captured().size(), c.warns ? 1u : 0u) << c.what;
        // The second read of the same entry must add no warning, so a setting read every frame
        // cannot flood the log.
        c.reads();
        EXPECT_LE(log.Captured().size(), 1u) << c.what << ": warned once";
    }
    log.ClearCaptured();
    // "half" already had its warning in the loop and stays silent. "whole" was read as 5 without
    // complaint, so asking for it as text gives the first warning about that key, and the count is
    // 1.
    store.GetInt("half", 7);
    store.GetString("whole", "");
    ASSERT_EQ(log.Captured().size(), 1u);
    EXPECT_NE(log.Captured()[0].text.find("\"whole\""), std::string::npos) << "names the key";
}

TEST_F(SettingsStoreTest, AWholeNumberBeyondAnIntIsTheFallbackNeverAWrappedValue) {
    // Cut down to 32 bits these would become 3, -1 and 0: 4294967299 is 2^32 + 3, the second is
    // 2^64 - 1 and the last is -2^32. Each differs from the fallback 7, so a wrapped value would
    // be noticed.
    std::ofstream(file) << R"({"big": 4294967299, "huger": 18446744073709551615, "low": -4294967296})";
    SettingsStore store(log);
    store.Open(file);
    for (const char* key : {"big", "huger", "low"}) EXPECT_EQ(store.GetInt(key, 7), 7) << key;
    EXPECT_EQ(log.Captured().size(), 3u);
}

TEST_F(SettingsStoreTest, AWholeNumberInARangeKeepsWhatADamagedValueSays) {
    std::ofstream(file) << R"({"in": 5, "whole": 5.0, "half": 5.5, "text": "5", "padded": " 7 ", "above": 256,
        "far": 4294967299, "huger": 18446744073709551615, "below": -3, "tiny": -1e300, "words": "five", "null": null,
        "list": [5]})";
    SettingsStore store(log);
    store.Open(file);
    // Read with fallback 9 and range 0 to 255. Numbers outside go to the nearer end (256 gives
    // 255, -3 gives 0), a fraction is dropped (5.5 gives 5), and text holding a number is read as
    // that number (" 7 " gives 7). Where no number can be found the result is 9. An absent key
    // also gives 9, but without a warning.
    struct Case {
        const char* key;
        int reads;
        bool warns;
    } cases[] = {
        {"in", 5, false},    {"whole", 5, false},  {"missing", 9, false}, {"half", 5, true},    {"text", 5, true},
        {"padded", 7, true}, {"above", 255, true}, {"far", 255, true},    {"huger", 255, true}, {"below", 0, true},
        {"tiny", 0, true},   {"words", 9, true},   {"null", 9, true},     {"list", 9, true},
    };
    for (const Case& c : cases) {
        log.ClearCaptured();
        EXPECT_EQ(store.GetIntInRange(c.key, 9, 0, 255), c.reads) << c.key;
        ASSERT_EQ(log.Captured().size(), c.warns ? 1u : 0u) << c.key;
        if (c.warns) {
            EXPECT_NE(log.Captured()[0].text.find(std::string("\"") + c.key + "\""), std::string::npos);
        }
    }
}

TEST_F(SettingsStoreTest, WriteReplacesTheFileAtomically) {
    SettingsStore store(log);
    store.Open(file);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Flush());
    store.SetInt("a", 2);
    ASSERT_TRUE(store.Flush());
    // Nothing may stay beside the settings file under the temporary name once Flush has returned.
    EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));
    SettingsStore reread(log);
    reread.Open(file);
    EXPECT_EQ(reread.GetInt("a"), 2);
}

TEST_F(SettingsStoreTest, TheWrittenHookRunsOnlyWhenAWriteReachedTheFile) {
    // The browser copies the profile to lasting storage from this hook: a copy after a failed or
    // an empty write would be wasted, a missing one would lose progress.
    SettingsStore store(log);
    int written = 0;
    store.SetOnWritten([&] { ++written; });
    store.Open(file);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(written, 1);
    store.SetInt("a", 1);  // the same value: nothing to write
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(written, 1);
    // With a plain file in the folder's place the settings path can be neither created nor
    // written, which makes the next Flush fail on any system and for any user.
    std::ofstream(dir / "blocker") << "a file where the folder would be";
    // The same store moves to another path and keeps its hook, so the count would rise if the
    // failed write ran it.
    store.Open(dir / "blocker" / "settings.json");
    store.SetInt("a", 2);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(written, 1);
}

// Covers contents from which no entry can be recovered: an entry cut off at the end, valid JSON
// that is a list and not an object, plain garbage, nesting 100000 levels deep, and a lone number
// that is out of range.
TEST_F(SettingsStoreTest, CorruptFileIsKeptAsideAndDefaultsUsed) {
    // A number beyond a double is no parse error to the JSON library, and once escaped as one.
    const std::string corrupt[] = {"{\"Difficulty\": 3", "[1, 2]", "\x01\x02garbage",
                                   "{\"deep\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
                                   "{\"MasterVolume\": 1e400}"};
    // The names expected in order, one for each round: the first backup has no number and the next
    // ones count from 2.
    const char* backups[] = {"settings.json.bad", "settings.json.bad.2", "settings.json.bad.3", "settings.json.bad.4",
                             "settings.json.bad.5"};
    for (const std::string& contents : corrupt) {
        std::ofstream(file) << contents;
        log.ClearCaptured();
        SettingsStore store(log);
        store.Open(file);
        // The first text ends right after the 3, which might be the start of a longer number, so
        // the fallback 0 is expected and not 3.
        EXPECT_EQ(store.GetInt("Difficulty", 0), 0) << contents.substr(0, 20);
        ASSERT_EQ(log.Captured().size(), 1u);
        EXPECT_EQ(log.Captured()[0].level, LogLevel::Warning);
        store.SetInt("Difficulty", 1);
        // Leaves a good file in place, which the next round overwrites with its own corrupt
        // contents; the backups stay and force a new name each time.
        EXPECT_TRUE(store.Flush());
    }
    // Every corrupt file is kept, none overwrites an earlier one.
    for (size_t i = 0; i < std::size(corrupt); ++i) EXPECT_EQ(Read(dir / backups[i]), corrupt[i]) << backups[i];
}

TEST_F(SettingsStoreTest, ADamagedFileKeepsTheEntriesThatReadCleanlyAndNamesTheRest) {
    // Every case holds "Difficulty" and "k" intact and damages something before, between or after
    // them. Byte positions count from 0: in `{"Difficulty": 5, junk` the brace is byte 0, the
    // comma byte 16 and the junk starts at byte 18. That junk also has a comma and a quoted
    // bracket inside its list, neither of which may be taken for the end of the entry.
    struct Case {
        const char* what;
        std::string contents;
        const char* dropped;  // the warning's list of what was left out ("" for nothing)
        bool trailing;
    } cases[] = {
        {"a number beyond a double", R"({"Difficulty": 5, "AudioManager.MasterVolume": 1e400, "k": 0.5})",
         R"("AudioManager.MasterVolume")", false},
        {"a bare NaN", R"({"Difficulty": 5, "AudioManager.SoundVolume": NaN, "k": 0.5})",
         R"("AudioManager.SoundVolume")", false},
        {"a raw byte inside a text",
         "{\"Difficulty\": 5, \"VideoOptionsData\": \"{\\\"fullscreen\\\": \xff}\", \"k\": 0.5}",
         R"("VideoOptionsData")", false},
        {"text after the settings", "{\"Difficulty\": 5, \"k\": 0.5}\n}garbage\x01", "", true},
        {"a value cut off by the end", R"({"Difficulty": 5, "k": 0.5, "AudioManager.Enabled": 1)",
         R"("AudioManager.Enabled")", false},
        {"junk where an entry belongs", R"({"Difficulty": 5, junk [1, "]"], "k": 0.5})", "the entry at byte 18", false},
        {"an unreadable key", "{\"Difficulty\": 5, \"\xfe\": 1, \"k\": 0.5}", "the entry at byte 18", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case so that the backup is again called settings.json.bad and not
        // settings.json.bad.2.
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(file, std::ios::binary) << c.contents;
        log.ClearCaptured();
        {
            SettingsStore store(log);
            store.Open(file);
            EXPECT_EQ(store.GetInt("Difficulty"), 5) << "the progress is kept";
            EXPECT_EQ(store.GetFloat("k"), 0.5f);
            ASSERT_EQ(log.Captured().size(), 1u);
            const std::string& warning = log.Captured()[0].text;
            // The two are "Difficulty" and "k"; the damaged entry must not be counted.
            EXPECT_NE(warning.find("read back 2 settings"), std::string::npos) << warning;
            EXPECT_EQ(warning.find("dropped") != std::string::npos, *c.dropped != 0) << warning;
            EXPECT_NE(warning.find(c.dropped), std::string::npos) << warning;
            EXPECT_EQ(warning.find("text after") != std::string::npos, c.trailing) << warning;
            EXPECT_NE(warning.find((dir / "settings.json.bad").string()), std::string::npos) << warning;
            EXPECT_TRUE(store.Flush());
        }
        EXPECT_EQ(Read(dir / "settings.json.bad"), c.contents) << "the original is kept aside";
        log.ClearCaptured();
        // A second store finds a file that parses without a warning, so the recovered entries were
        // written back as proper JSON and no second backup is made.
        SettingsStore again(log);
        again.Open(file);
        EXPECT_EQ(again.GetInt("Difficulty"), 5) << "what was read went back in place at once";
        EXPECT_TRUE(log.Captured().empty());
    }
}

TEST_F(SettingsStoreTest, ASalvagedValueMayNestAsDeepAsAWholeFileMay) {
    // The limit is the same whether a file parses whole or is read entry by entry.
    for (int depth = 60; depth <= 66; ++depth) {
        const std::string nested = std::string(depth, '[') + std::string(depth, ']');
        SettingsStore whole(log);
        // Load returns an error text, and an empty one means that the contents were accepted.
        const bool wholeTakes = whole.Load("{\"a\": " + nested + "}").empty();
        // The bare NaN in "b" makes the file as a whole invalid, which forces "a" through the
        // reading entry by entry.
        std::ofstream(file) << "{\"a\": " + nested + ", \"b\": NaN}";
        SettingsStore salvaged(log);
        salvaged.Open(file);
        EXPECT_EQ(salvaged.HasKey("a"), wholeTakes) << depth;
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
}

TEST_F(SettingsStoreTest, ACorruptFileInAReadOnlyFolderSaysSoInOneSentenceAndIsNeverWrittenOver) {
    for (const std::string& contents : {std::string("\x01garbage"), std::string(R"({"Difficulty": 4, "x": NaN})")}) {
        // Only the contents that begin as an object have an entry to recover, so "Difficulty" is 4
        // there and 0 for the garbage.
        const bool salvaged = contents[0] == '{';
        SCOPED_TRACE(salvaged ? "partly readable" : "unreadable");
        std::ofstream(file) << contents;
        log.ClearCaptured();
        {
            // The file must be written before this point. The guard's block ends before the file
            // is compared and before the next round replaces it.
            testing_support::ReadOnlyFolder readOnly(dir);
            if (!readOnly.Made()) GTEST_SKIP() << "no way to make a read-only folder here";
            SettingsStore store(log);
            store.Open(file);
            EXPECT_EQ(store.GetInt("Difficulty"), salvaged ? 4 : 0);
            ASSERT_EQ(log.Captured().size(), 1u);
            const std::string& warning = log.Captured()[0].text;
            EXPECT_NE(warning.find("cannot be kept aside as " + (dir / "settings.json.bad").string() + " ("),
                      std::string::npos)
                << warning;
            EXPECT_NE(warning.find("saves nothing over it"), std::string::npos) << warning;
            // Being unable to make a backup is part of the one warning, not a second message about
            // a failed operation.
            EXPECT_EQ(warning.find("failed"), std::string::npos) << warning;
            store.SetInt("Difficulty", 9);
            // Flush reports success although nothing is written: the 9 lives only in memory, and
            // the comparison below proves that the damaged file was not touched.
            EXPECT_TRUE(store.Flush());
        }
        EXPECT_EQ(Read(file), contents) << "the only copy stays as it was";
    }
}

TEST_F(SettingsStoreTest, ASettingsPathThatIsNoFileIsPutAsideWithoutReadingIt) {
    // `make` puts something other than a regular file at the settings path. The folder is given a
    // child, so it is not empty and cannot simply be replaced by a file.
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"a folder", [&] { fs::create_directories(file / "inside"); }, "folder"},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
    };
    for (const Case& c : cases) {
        c.make();
        log.ClearCaptured();
        SettingsStore store(log);
        store.Open(file);  // a pipe would block a read for ever
        ASSERT_EQ(log.Captured().size(), 1u) << c.what;
        EXPECT_NE(log.Captured()[0].text.find(c.reason), std::string::npos) << log.Captured()[0].text;
        store.SetInt("Difficulty", 2);
        // Success here shows that the path was cleared, since a settings file cannot take the
        // place of a folder that is still there.
        EXPECT_TRUE(store.Flush()) << c.what << ": the progress can be saved again";
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
}

TEST_F(SettingsStoreTest, UnknownEntriesAreKeptOnWrite) {
    // A list is neither a number nor text, so the store has no typed value for "Other" and must
    // carry it through the rewrite unchanged in kind.
    std::ofstream(file) << R"({"Other": [1, 2], "Difficulty": 1})";
    SettingsStore store(log);
    store.Open(file);
    store.SetInt("Difficulty", 2);
    ASSERT_TRUE(store.Flush());
    EXPECT_NE(Read(file).find("\"Other\""), std::string::npos);
}

TEST_F(SettingsStoreTest, ChangeMadeInAFrameIsOnDiskWhenTheFrameEnds) {
    auto app = testing_support::MakeTestApp(testing_support::Profile(dir.string()));
    app->Settings().SetInt("Difficulty", 5);
    // No Flush is called here: running the frame has to write the change, and the second store
    // reads it while the application is still alive.
    app->RunFrame();
    SettingsStore reread(log);
    reread.Open(file);
    EXPECT_EQ(reread.GetInt("Difficulty"), 5);
}

}  // namespace
