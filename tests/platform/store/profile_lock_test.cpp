/*
 * Checks that a profile folder has one holder at a time, first with two ProfileLock objects in
 * this process, then with two game processes on one profile. The second test keeps the first
 * process alive by sending its script piece by piece, compares settings.json before and after a
 * rival run, then quits the first process and expects a further run to start without the warning.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/store/profile_lock.h"
#include "scenario.h"

using engine::ProfileLock;
using testing_support::GameProcess;
using testing_support::RunGame;
using testing_support::TempDir;

using testing_support::ENTER_GAME;

namespace {

TEST(ProfileLock, OneHolderAtATimeAndFreeAgainWhenItGoes) {
    TempDir dir("profile-lock");
    auto first = std::make_unique<ProfileLock>();
    ASSERT_TRUE(first->Acquire(dir.path));
    ProfileLock second;
    EXPECT_FALSE(second.Acquire(dir.path));
    // Destroying the holder is all that frees the folder; the object that was just refused can
    // then acquire it.
    first.reset();
    EXPECT_TRUE(second.Acquire(dir.path));
}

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
    const std::string saved = Read(dir.path / "settings.json");

    const auto second = RunGame("--script -" + profile, std::string(testing_support::ENTER_GAME) + "click **/SoundButton\nframes 5\nquit\n");
    // Status 0 matters: the refused copy runs its script to the end and quits normally.
    EXPECT_EQ(second.status, 0);
    EXPECT_NE(second.out.find("Another copy of the game is using the profile"), std::string::npos) << second.out;
    EXPECT_EQ(Read(dir.path / "settings.json"), saved) << "the first copy's file is untouched";

    first.Send("quit");
    EXPECT_EQ(first.Finish(), 0);
    const auto after = RunGame("--script -" + profile, "frames 2\nquit\n");
    EXPECT_EQ(after.out.find("Another copy"), std::string::npos) << "the lock went with the first copy";
}

}  // namespace
