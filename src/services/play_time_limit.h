#pragma once
// The play-time limit: off, or 10, 20, 30 or 45 minutes of play a day for each child of the
// machine. The limit is the machine's (one choice for every child, set behind the grown-up gate);
// the minutes are each child's own, counted on the local date, and start again the next day.
//
// Play is counted by the scenes' meters (play_time_meter.h) from the frames the game runs, so
// nothing counts while the game is paused: minimised, hidden or out of focus (Application pause
// reasons), or while a scene loads. When the limit is reached during a minigame, that minigame
// plays to its end (the player holds the limit off while one runs), and then the zoo sleeps until
// a grown-up wakes it, which gives the child a fresh stretch of the same length today, or until
// the next day.
//
// Stored in the device store beside the children's list (Family::Store): the limit, and for each
// child the date and the seconds played that day, saved every few seconds of play and at exit.
#include <functional>
#include <string>

#include "platform/app/service.h"

namespace game {

class PlayTimeLimit : public engine::ServiceSingleton<PlayTimeLimit> {
public:
    static constexpr const char* LIMIT_KEY = "PlayTimeLimit.Minutes";
    /// The limits a grown-up can choose; 0 is off.
    static constexpr int CHOICES[] = {0, 10, 20, 30, 45};
    /// Seconds of play between two saves of the day's count: a crash loses at most this much.
    static constexpr double SAVE_EVERY_SECONDS = 10;

    /// Today's local date as "YYYY-MM-DD"; tests hand in a calendar of their own.
    using Calendar = std::function<std::string()>;
    explicit PlayTimeLimit(Calendar today = {});
    /// Replaces the calendar (tests: a day that turns when they say).
    void SetCalendar(Calendar calendar) { today = std::move(calendar); }

    void Deinitialize() override;

    /// Minutes a day, 0 when off. A stored value that is none of CHOICES is off, with a warning.
    int LimitMinutes() const;
    /// Stores one of CHOICES; anything else is off.
    void SetLimitMinutes(int minutes);
    /// Seconds the child playing now has played today.
    double PlayedToday();

    /// Counts `seconds` of play for the child playing now (the meters call it every frame).
    void AddPlay(double seconds);
    /// A minigame is running: the zoo waits for it to end before it sleeps.
    void HoldWhileMinigameRuns(bool running) { minigameRunning = running; }
    /// Today's minutes are used up (the running minigame, if any, still plays on).
    bool Reached();
    /// The zoo sleeps: the limit is reached and no minigame is running.
    bool Asleep() { return !minigameRunning && Reached(); }
    /// The grown-up woke the zoo: the child has a fresh stretch today.
    void Wake();

private:
    void Follow();
    void Save();

    Calendar today;
    std::string day;   // the date the count is for
    int childId = -1;  // the child the count is for
    double seconds = 0;
    double savedSeconds = 0;
    bool minigameRunning = false;
};

}  // namespace game
