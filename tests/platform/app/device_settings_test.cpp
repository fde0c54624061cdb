/*
 * Checks that the device settings live in device.json, apart from settings.json in the same
 * profile folder. One test writes through both stores and reads the result back with a second app.
 * The other puts files on disk before the app starts, so that loading itself is what gets tested.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/store/settings_store.h"
#include "scenario.h"
#include "test_app.h"

using testing_support::MakeTestApp;
using testing_support::Profile;
using testing_support::TempDir;

namespace {

void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

TEST(DeviceSettings, KeptInTheirOwnFileBesideTheSettingsAcrossARestart) {
    TempDir dir("device-settings");
    {
        // The inner scope ends this app before the next one opens the same folder, so the values
        // read later must come from disk.
        auto app = MakeTestApp(Profile(dir.path.string()));
        app->DeviceSettings().SetInt("Shared", 7);
        app->Settings().SetInt("Own", 3);
        app->RunFrame();
    }
    auto app = MakeTestApp(Profile(dir.path.string()));
    EXPECT_EQ(app->DeviceSettings().GetInt("Shared"), 7);
    EXPECT_FALSE(app->Settings().HasKey("Shared"));
    EXPECT_FALSE(app->DeviceSettings().HasKey("Own"));
    EXPECT_TRUE(std::filesystem::exists(dir.path / "device.json"));
}

TEST(DeviceSettings, ADamagedFileIsKeptAsideAndTheSettingsStayWhole) {
    TempDir dir("device-damaged");
    // The text stops inside its second key: the first pair is complete, but the document as a
    // whole is not valid JSON.
    Write(dir.path / "device.json", "{\"GrownUpLock\": 1, \"Graph");
    Write(dir.path / "settings.json", "{\"Difficulty\": 4}");
    auto app = MakeTestApp(Profile(dir.path.string()));
    app->RunFrame();
    EXPECT_EQ(app->Settings().GetInt("Difficulty"), 4);
    EXPECT_EQ(app->DeviceSettings().GetInt("GrownUpLock"), 1) << "what reads cleanly is kept";
    EXPECT_TRUE(std::filesystem::exists(dir.path / "device.json.bad"));
}

}  // namespace
