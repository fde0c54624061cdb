/*
 * Checks the service that keeps several children's progress in one data folder. Tests write
 * through the application's settings, add, switch or remove a child, and read the settings back to
 * see whose values are in force. Restart() builds a new application over the same folder, so
 * whatever a test still finds afterwards was stored on disk.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/scene/scene_manager.h"
#include "platform/store/profile_lock.h"
#include "scenario.h"
#include "services/audio_manager.h"
#include "services/family.h"
#include "test_app.h"

using namespace game;
using testing_support::TempDir;

namespace {

constexpr const char* LEVEL = "Difficulty";
constexpr const char* STORY = "GameMenu.isCinematicShowed";

/// The family service over a data folder, restarted as the game restarts.
class FamilyTest : public ::testing::Test {
protected:
    // Declared before app so that it is destroyed after it: the application works in this folder
    // until it is gone.
    TempDir data{"family"};
    std::unique_ptr<engine::Application> app;
    Family* family = nullptr;

    void SetUp() override { Restart(); }

    // The old application is destroyed before the new one is made, so that the two do not hold the
    // folder together, which would stop children from being added. The family pointer belongs to
    // the application, so any copy taken before a restart is stale.
    void Restart() {
        app.reset();
        app = testing_support::MakeTestApp(testing_support::Profile(data.path.string()));
        // The keys given here belong to the machine and follow a switch of child; other keys, such
        // as the level, stay with the child who set them.
        family = &app->AddService<Family>(std::vector<std::string>{AudioManager::SAVE_KEY_MASTER});
        app->Scenes().Register("Startup", [](engine::World&) {});
        app->Start();
    }
    // An unset level reads as 0, so 0 also stands for a child who has no stored progress.
    int Level() { return app->Settings().GetInt(LEVEL, 0); }
    bool Warned(const std::string& part) {
        for (const auto& e : app->GetLog().Captured())
            if (e.text.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(FamilyTest, OneChildIsTodaysProfileAndWritesNothingNew) {
    // Not flushed by hand: closing and reopening the application has to be enough to keep the
    // value.
    app->Settings().SetInt(LEVEL, 4);
    Restart();
    EXPECT_EQ(family->Count(), 1);
    EXPECT_EQ(Level(), 4);
    // The list file and the children's folder may appear only once there is a second child.
    EXPECT_FALSE(std::filesystem::exists(data.path / "device.json"));
    EXPECT_FALSE(std::filesystem::exists(data.path / Family::CHILDREN_FOLDER));
}

TEST_F(FamilyTest, SecondChildStartsAtLevelZeroAndTheFirstKeepsItsProgress) {
    app->Settings().SetInt(LEVEL, 3);
    app->Settings().SetInt(STORY, 1);
    // Puts both values on disk first, so that the text read next is a full baseline for the
    // comparison at the end.
    app->Settings().Flush();
    const std::string firstFile = [&] {
        std::ifstream in(data.path / "settings.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();

    // AddChild returns the new child's index and also makes that child the current one.
    ASSERT_EQ(family->AddChild(), 1);
    EXPECT_EQ(family->Current(), 1);
    EXPECT_EQ(Level(), 0);
    EXPECT_FALSE(app->Settings().HasKey(STORY)) << "the new child sees the story from the start";
    EXPECT_NE(family->Portrait(0), family->Portrait(1));
    // Written while the second child plays; if it landed in the first child's file, the text
    // comparison below would fail.
    app->Settings().SetInt(LEVEL, 1);

    family->Switch(0);
    EXPECT_EQ(Level(), 3);
    std::ifstream in(data.path / "settings.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), firstFile) << "the first child's file is untouched";
}

TEST_F(FamilyTest, RestartKeepsEveryChildAndWhoPlayedLast) {
    app->Settings().SetInt(LEVEL, 5);
    family->AddChild();
    app->Settings().SetInt(LEVEL, 2);
    family->AddChild();
    // Copied by value, because the restart replaces the service it came from.
    const ChildPortrait second = family->Portrait(1);
    family->Switch(1);

    Restart();
    ASSERT_EQ(family->Count(), 3);
    EXPECT_EQ(family->Current(), 1);
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(family->Portrait(1), second);
    family->Switch(0);
    EXPECT_EQ(Level(), 5);
    // The third child never set a level, so 0 shows that the 2 and the 5 of the others did not
    // leak into it.
    family->Switch(2);
    EXPECT_EQ(Level(), 0);
}

TEST_F(FamilyTest, MachineSettingsFollowTheSwitchAndProgressDoesNot) {
    app->Settings().SetFloat(AudioManager::SAVE_KEY_MASTER, 0.25f);
    family->AddChild();
    EXPECT_FLOAT_EQ(app->Settings().GetFloat(AudioManager::SAVE_KEY_MASTER), 0.25f);
    // Changed while the second child plays: the volume 0.5 must follow back to the first child,
    // while level 7 must stay behind and leave the first child at 0.
    app->Settings().SetFloat(AudioManager::SAVE_KEY_MASTER, 0.5f);
    app->Settings().SetInt(LEVEL, 7);
    family->Switch(0);
    EXPECT_FLOAT_EQ(app->Settings().GetFloat(AudioManager::SAVE_KEY_MASTER), 0.5f);
    EXPECT_EQ(Level(), 0);
}

TEST_F(FamilyTest, ListHoldsAtMostSixAndTheFirstChildStays) {
    // The first child already exists, so the loop starts at 1 and the indexes returned run up to
    // MAX_CHILDREN - 1.
    for (int i = 1; i < Family::MAX_CHILDREN; ++i) EXPECT_EQ(family->AddChild(), i);
    EXPECT_FALSE(family->CanAdd());
    EXPECT_EQ(family->AddChild(), -1);
    EXPECT_EQ(family->Count(), Family::MAX_CHILDREN);
    EXPECT_FALSE(family->RemoveChild(0));

    family->Switch(2);
    app->Settings().SetInt(LEVEL, 9);
    // Folders are named by id, not by position, and the id has to be read before the removal
    // because index 2 no longer means this child afterwards.
    const int removedId = family->IdOf(2);
    EXPECT_TRUE(family->RemoveChild(2));
    EXPECT_EQ(family->Current(), 0) << "the first child plays after the one playing is removed";
    EXPECT_FALSE(std::filesystem::exists(data.path / Family::CHILDREN_FOLDER / std::to_string(removedId)));
    // The removal freed one place, and the new child takes the last index rather than the gap at
    // 2.
    EXPECT_EQ(family->AddChild(), Family::MAX_CHILDREN - 1);
    EXPECT_EQ(Level(), 0) << "a child added in a removed child's place starts afresh";
}

TEST_F(FamilyTest, DamagedOrLostListIsRebuiltFromTheFoldersKeepingEveryChildsProgress) {
    // Ways to lose the list: text cut off in the middle, bytes that are not JSON, a deleted file,
    // and valid JSON without any entries.
    struct Case {
        const char* name;
        const char* list;  // nullptr: the file is deleted
    } cases[] = {{"corrupt", "{\"Family.Current\": 2, \"Child.1.An"},
                 {"not json", "\x01\x02garbage"},
                 {"lost", nullptr},
                 {"empty object", "{}"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(data.path);
        std::filesystem::create_directories(data.path);
        Restart();
        app->Settings().SetInt(LEVEL, 4);
        family->AddChild();
        app->Settings().SetInt(LEVEL, 6);
        family->AddChild();
        app->Settings().SetInt(LEVEL, 8);
        family->Switch(0);
        // Closed before the list is damaged, so that the application's own writes cannot put a
        // good list back.
        app.reset();
        if (c.list)
            std::ofstream(data.path / "device.json", std::ios::binary | std::ios::trunc) << c.list;
        else
            std::filesystem::remove(data.path / "device.json");

        Restart();
        ASSERT_EQ(family->Count(), 3);
        EXPECT_TRUE(Warned("rebuilt from the profile folders"));
        // The levels set above by position, so the rebuild must also bring the children back in
        // their old order.
        const int levels[] = {4, 6, 8};
        for (int i = 0; i < 3; ++i) {
            family->Switch(i);
            EXPECT_EQ(Level(), levels[i]) << i;
        }
        EXPECT_NE(family->Portrait(1), family->Portrait(2));
        EXPECT_NE(family->Portrait(0), family->Portrait(1));
    }
}

TEST_F(FamilyTest, AnotherCopyHoldingTheFolderAddsNoChild) {
    family->AddChild();
    app.reset();
    engine::ProfileLock otherCopy;
    // Possible only because the application was closed above; the next one then starts with the
    // folder already taken. It still lists both children but may neither add nor remove one.
    ASSERT_TRUE(otherCopy.Acquire(data.path));
    Restart();
    EXPECT_EQ(family->Count(), 2);
    EXPECT_FALSE(family->CanAdd());
    EXPECT_EQ(family->AddChild(), -1);
    EXPECT_FALSE(family->RemoveChild(1));
}

}  // namespace
