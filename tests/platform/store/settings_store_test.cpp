#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/store/settings_store.h"
#include "test_app.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("zr-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "settings.json";
        log.SetEchoToStderr(false);
        log.SetCapture(true);
    }
    void TearDown() override { fs::remove_all(dir); }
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

TEST_F(SettingsStoreTest, AbsentOrOtherKindReadsAsTheFallback) {
    SettingsStore store(log);
    store.Open(file);
    store.SetFloat("f", 1.0f);
    store.SetInt("i", 1);
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetInt("f", 7), 7);
    EXPECT_EQ(store.GetFloat("i", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("i", "x"), "x");
}

TEST_F(SettingsStoreTest, WriteReplacesTheFileAtomically) {
    SettingsStore store(log);
    store.Open(file);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Flush());
    store.SetInt("a", 2);
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));
    SettingsStore reread(log);
    reread.Open(file);
    EXPECT_EQ(reread.GetInt("a"), 2);
}

TEST_F(SettingsStoreTest, CorruptFileIsKeptAsideAndDefaultsUsed) {
    const char* corrupt[] = {"{\"Difficulty\": 3", "[1, 2]", "\x01\x02garbage"};
    for (const char* contents : corrupt) {
        std::ofstream(file) << contents;
        log.ClearCaptured();
        SettingsStore store(log);
        store.Open(file);
        EXPECT_EQ(store.GetInt("Difficulty", 0), 0) << contents;
        EXPECT_TRUE(fs::exists(dir / "settings.json.bad")) << contents;
        EXPECT_EQ(Read(dir / "settings.json.bad"), contents);
        ASSERT_EQ(log.Captured().size(), 1u);
        EXPECT_EQ(log.Captured()[0].level, LogLevel::Warning);
        store.SetInt("Difficulty", 1);
        EXPECT_TRUE(store.Flush());
    }
}

TEST_F(SettingsStoreTest, UnknownEntriesAreKeptOnWrite) {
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
    app->RunFrame();
    SettingsStore reread(log);
    reread.Open(file);
    EXPECT_EQ(reread.GetInt("Difficulty"), 5);
}

}  // namespace
