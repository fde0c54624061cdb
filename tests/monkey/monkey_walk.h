#pragma once
// A monkey walk over the real game binary: bursts of random taps, drags, holds, keys and waits on
// whatever is on the screen (objects read from the tree, mixed with random points), each burst
// followed by the way back to a menu and a check that the menu still answers. Every step checks
// for a crash, a sanitizer report, an `error:` line, and a stored level that goes down or jumps.
// One seed drives the walk and the game, so a failing walk replays.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "monkey/tree_listing.h"
#include "scenario.h"

namespace testing_support {

class MonkeyWalk {
public:
    MonkeyWalk(std::uint64_t seed, std::filesystem::path profile);
    ~MonkeyWalk();

    /// Walks `bursts` bursts; empty when every check held, else what went wrong.
    std::string Run(int bursts);
    /// Every command sent, tree reads left out, with "# restart" where the game was started again.
    std::string CommandList() const;
    size_t CommandCount() const { return commands.size(); }
    int Restarts() const { return restarts; }
    /// The stored level at the start and at the last read.
    int FirstLevel() const { return firstLevel; }
    int LastLevel() const { return level; }
    /// The menus, popups, cinematics and minigames the walk has seen on the screen.
    const std::set<std::string>& ScreensSeen() const { return screensSeen; }

private:
    struct Target {
        std::string where;  // an object path or "X Y", as a command names it
        int x = 0, y = 0;   // where the pointer lands
    };

    void Launch();
    /// Sends one command and returns what it printed. A quit is a failure unless `mayQuit`; then
    /// the game starts again on the same profile.
    std::string Send(const std::string& command, bool mayQuit = false);
    /// After the game ended: whether with status 0 and nothing on standard error that is wrong.
    bool EndedCleanly(const std::string& command);
    std::vector<ListedObject> Look();
    void Fail(const std::string& what);

    void Burst();
    void PlayARound();
    void RandomAction(const std::vector<ListedObject>& screen);
    Target PickTarget(const std::vector<ListedObject>& screen);
    void PointerAction(const std::string& verb, const std::vector<ListedObject>& screen);
    void Hold(const std::vector<ListedObject>& screen);
    void PressKey(const std::vector<ListedObject>& screen);

    void BackToMenu();
    void CheckMenuAnswers();
    void CheckLevel();

    int Uniform(int low, int high);
    double Uniform(double low, double high);

    std::uint64_t seed;
    std::filesystem::path profile;
    std::filesystem::path errors;  // the game's standard error, for sanitizer reports
    std::mt19937_64 rng;
    std::unique_ptr<GameProcess> game;
    std::vector<std::string> commands;
    std::vector<ListedObject> lastScreen;
    std::string failure;
    std::set<std::string> screensSeen;
    int restarts = 0;
    int level = -1;  // the stored level at the last read
    int firstLevel = -1;
};

}  // namespace testing_support
