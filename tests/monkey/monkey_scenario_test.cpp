// Monkey walks over the real game binary under the sanitizers (see monkey_walk.h), from a fresh
// profile, from a finished game and from the round before the ending. ./test walks two fixed
// seeds; ZR_MONKEY_WALKS=N walks N seeds per start from ZR_MONKEY_SEED (default: the clock), and
// ZR_MONKEY_BURSTS sets how long each walk is.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "monkey/monkey_walk.h"
#include "scenario.h"

using testing_support::MonkeyWalk;
using testing_support::TempDir;

namespace {

struct Start {
    const char* name;
    const char* settings;  // nullptr: a fresh profile
};

constexpr Start STARTS[] = {
    {"FreshProfile", nullptr},
    // Every launcher open, the intro seen, the level as high as it goes: one more round must not
    // wrap it.
    {"FinishedGame", R"({"GameMenu.isCinematicShowed": 1, "Difficulty": 255})"},
    // One round before the last launcher opens: a round played through brings the ending, the
    // credits after it, and then the menu must work as before.
    {"LastRound", R"({"GameMenu.isCinematicShowed": 1, "Difficulty": 7})"},
};

constexpr std::uint64_t FIXED_SEEDS[] = {1, 2};
constexpr int DEFAULT_BURSTS = 12;

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

std::vector<std::uint64_t> Seeds() {
    const std::uint64_t walks = EnvNumber("ZR_MONKEY_WALKS", 0);
    if (walks == 0 && !std::getenv("ZR_MONKEY_SEED")) return {std::begin(FIXED_SEEDS), std::end(FIXED_SEEDS)};
    const auto clock =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count() % 1'000'000);
    const std::uint64_t first = EnvNumber("ZR_MONKEY_SEED", clock);
    std::vector<std::uint64_t> seeds;
    for (std::uint64_t i = 0; i < std::max<std::uint64_t>(walks, 1); ++i) seeds.push_back(first + i);
    return seeds;
}

void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

class Monkey : public ::testing::TestWithParam<Start> {};

TEST_P(Monkey, RandomPlayNeverCrashesLosesTheMenuOrTheLevel) {
    const Start& start = GetParam();
    const int bursts = static_cast<int>(EnvNumber("ZR_MONKEY_BURSTS", DEFAULT_BURSTS));
    for (const std::uint64_t seed : Seeds()) {
        TempDir profile("monkey-" + std::string(start.name) + "-" + std::to_string(seed));
        if (start.settings) std::ofstream(profile.path / "settings.json") << start.settings;
        // Said first, so a walk that hangs the game is known by its seed when the test times out.
        std::printf("monkey walk from %s, seed %llu ...\n", start.name, static_cast<unsigned long long>(seed));
        std::fflush(stdout);
        MonkeyWalk walk(seed, profile.path);
        const std::string failure = walk.Run(bursts);
        EXPECT_TRUE(failure.empty()) << "monkey walk from " << start.name << " with seed " << seed
                                     << " failed: " << failure << "\nreplay: ZR_MONKEY_SEED=" << seed
                                     << " ZR_MONKEY_BURSTS=" << bursts << " ctest --preset test -R Monkey."
                                     << "\ncommands sent (tree reads left out):\n"
                                     << walk.CommandList();
        if (!failure.empty()) continue;
        std::string screens;
        for (const std::string& name : walk.ScreensSeen()) screens += " " + name;
        std::printf("  done: %d bursts, %d restarts, %zu commands, level %d to %d; seen:%s\n", bursts, walk.Restarts(),
                    walk.CommandCount(), walk.FirstLevel(), walk.LastLevel(), screens.c_str());
        std::fflush(stdout);
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, Monkey, ::testing::ValuesIn(STARTS),
                         [](const ::testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

}  // namespace
