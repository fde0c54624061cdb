#pragma once
// The difficulty record every minigame shares. A minigame's own record derives from it, adds its
// fields with defaults, and overrides ReadFields to read them from its data file:
//
//   struct OwlMinigameDifficulty : BaseMinigameDifficulty {
//       float tiltSpeed = 20;
//       void ReadFields(DifficultyReader& r) override {
//           BaseMinigameDifficulty::ReadFields(r);
//           r.Field("tiltSpeed", tiltSpeed);
//           r.Check(tiltSpeed > 0, "tiltSpeed", "must be greater than 0");
//       }
//   };
//
// Records are immutable once loaded and shared by every instance of a template.
#include <memory>
#include <vector>

namespace game {

class DifficultyReader;

struct BaseMinigameDifficulty {
    virtual ~BaseMinigameDifficulty() = default;

    /// The longest help card and countdown a records file may ask for: beyond them a number is a
    /// typo (a timer of 1e30 would never end the round), not a level.
    static constexpr float MAX_DELAY_BEFORE_PLAY = 60;
    static constexpr float MAX_TIMER = 600;

    /// Seconds after Init at which the help panel hides by itself and play starts.
    float delayBeforePlay = 1;
    /// Length of the countdown in seconds; greater than 0.
    float timer = 10;
    /// The countdown running out is a win (true) or a loss (false).
    bool isWinIfTimerEnds = false;

    /// Reads the fields present in one record of a data file; absent ones keep their defaults.
    /// A derived record calls this first, then reads and checks its own fields.
    virtual void ReadFields(DifficultyReader& reader);
};

/// A template's records in level order: index = difficulty level, the last one caps it.
using DifficultyList = std::vector<std::shared_ptr<const BaseMinigameDifficulty>>;

}  // namespace game
