/*
 * Checks that a profile folder has one holder at a time, first with ProfileLock objects inside one
 * process and then with whole game processes started on the same folder. A refused lock has two
 * possible causes, another holder or an unusable folder, and the tests make sure that one is not
 * reported as the other. The scenarios read the game's output and compare the settings file before
 * and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/store/profile_lock.h"
#include "scenario.h"
#include "support/read_only_folder.h"

using engine::ProfileLock;
using testing_support::GameProcess;
using testing_support::RunGame;
using testing_support::TempDir;

using testing_support::ENTER_GAME;

namespace {

TEST(ProfileLock, OneHolderAtATimeAndFreeAgainWhenItGoes) {
    TempDir dir("profile-lock");
    // Held through a pointer so that the first lock can be destroyed in mid-test while the second
    // object lives on and tries again.
    auto first = std::make_unique<ProfileLock>();
    ASSERT_TRUE(first->Acquire(dir.path));
    ProfileLock second;
    EXPECT_FALSE(second.Acquire(dir.path));
    first.reset();
    EXPECT_TRUE(second.Acquire(dir.path));
}

TEST(ProfileLock, AFolderThatCannotHoldTheLockSaysWhyInsteadOfBlamingAnotherCopy) {
    TempDir dir("profile-unusable");
    std::ofstream(dir.path / "file") << "a file, not a folder";
    struct Case {
        std::filesystem::path folder;
        const char* problem;
    } cases[] = {{dir.path / "missing", "it does not exist"}, {dir.path / "file", "it is not a folder"}};
    for (const Case& c : cases) {
        ProfileLock lock;
        EXPECT_FALSE(lock.Acquire(c.folder));
        EXPECT_EQ(lock.FolderProblem(), c.problem);
    }
    // The other cause of a refusal: the folder is usable, so the problem text has to stay empty.
    ProfileLock first, second;
    ASSERT_TRUE(first.Acquire(dir.path));
    EXPECT_FALSE(second.Acquire(dir.path));
    EXPECT_EQ(second.FolderProblem(), "") << "the folder is fine; another copy holds it";
}

TEST(ProfileFolderScenario, AProfileFolderTheGameCannotWriteOrMakeIsNamedWithWhatIsWrong) {
    TempDir dir("profile-read-only");
    // Created before the folder becomes read-only, because a file could not be added afterwards.
    std::ofstream(dir.path / "file") << "a file where a folder would be";
    {
        testing_support::ReadOnlyFolder readOnly(dir.path);
        if (!readOnly.Made()) GTEST_SKIP() << "no way to make a read-only folder here";
        // The second profile lies below a plain file, so the folder cannot be created there
        // whatever the permissions are.
        struct Case {
            std::filesystem::path profile;
            std::string says;
        } cases[] = {
            {dir.path, "The profile folder " + dir.path.string() + " cannot be written ("},
            {dir.path / "file" / "inner",
             "Cannot create the profile folder " + (dir.path / "file" / "inner").string() + " ("},
        };
        for (const Case& c : cases) {
            const auto run = RunGame("--headless --script - --profile " + c.profile.string(), "frames 3\nquit\n");
            EXPECT_EQ(run.status, 0);
            // The expected text stops at the opening bracket, which leaves the system's own reason
            // free to differ.
            EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
            EXPECT_NE(run.out.find("this run plays without saving"), std::string::npos) << run.out;
            EXPECT_EQ(run.out.find("Another copy"), std::string::npos) << run.out;
        }
    }
}

// Returns the whole file as text, or an empty string if the file cannot be opened.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ProfileLock, ASecondCopyOnOneProfileSaysSoAndSavesNothing) {
    TempDir dir("profile-two");
    const std::string profile = " --headless --profile " + dir.path.string();
    GameProcess first("--script -" + profile);
    first.Send("frames 5");
    // Taken while the first copy is still running, so any later difference would come from the
    // time the second copy ran.
    const std::string saved = Read(dir.path / "settings.json");

    // The click gives the second copy a changed setting, something it would store if it held the
    // profile.
    const auto second = RunGame("--script -" + profile,
                                std::string(testing_support::ENTER_GAME) + "click **/SoundButton\nframes 5\nquit\n");
    EXPECT_EQ(second.status, 0);
    EXPECT_NE(second.out.find("Another copy of the game is using the profile"), std::string::npos) << second.out;
    EXPECT_EQ(Read(dir.path / "settings.json"), saved) << "the first copy's file is untouched";

    // The first process must have ended before the third run starts, or that run would find the
    // profile still in use.
    first.Send("quit");
    EXPECT_EQ(first.Finish(), 0);
    const auto after = RunGame("--script -" + profile, "frames 2\nquit\n");
    EXPECT_EQ(after.out.find("Another copy"), std::string::npos) << "the lock went with the first copy";
}

}  // namespace
