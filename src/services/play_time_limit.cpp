/*
 * Counts seconds of play for one child and one date at a time. Follow checks both before the count
 * is used, and when either has changed it saves the old count and loads the new one. AddPlay adds
 * to the count and saves it at intervals, and the store comes from Family, which must be
 * initialized first.
 */
#include "services/play_time_limit.h"

#include <algorithm>
#include <cmath>

#include "platform/app/application.h"
#include "platform/core/local_date.h"
#include "platform/core/log.h"
#include "services/family.h"

namespace game {

namespace {

constexpr double MAX_STORED_SECONDS = 24 * 60 * 60;

std::string ChildKey(int id, const char* field) { return "Child." + std::to_string(id) + "." + field; }

bool IsChoice(int minutes) {
    return std::find(std::begin(PlayTimeLimit::CHOICES), std::end(PlayTimeLimit::CHOICES), minutes) !=
           std::end(PlayTimeLimit::CHOICES);
}

}  // namespace

PlayTimeLimit::PlayTimeLimit(Calendar calendar)
    : today(calendar ? std::move(calendar) : Calendar(engine::LocalDateText)) {}

void PlayTimeLimit::Deinitialize() { Save(); }

int PlayTimeLimit::LimitMinutes() const {
    engine::SettingsStore& store = Family::Instance().Store();
    const int minutes = store.GetIntInRange(LIMIT_KEY, 0, 0, CHOICES[std::size(CHOICES) - 1]);
    // A number within the range can still be no choice: 25 reads as off.
    return IsChoice(minutes) ? minutes : 0;
}

void PlayTimeLimit::SetLimitMinutes(int minutes) {
    engine::SettingsStore& store = Family::Instance().Store();
    if (!IsChoice(minutes)) minutes = 0;
    if (minutes == 0) {
        store.DeleteKey(LIMIT_KEY);  // off, as on a machine where it was never set
    } else {
        store.SetInt(LIMIT_KEY, minutes);
    }
    App().GetLog().Info("Play-time limit: " +
                        (minutes ? std::to_string(minutes) + " minutes a day" : std::string("off")));
}

void PlayTimeLimit::Follow() {
    Family& family = Family::Instance();
    const int id = family.IdOf(family.Current());
    const std::string date = today();
    if (id == childId && date == day) return;
    // Must come before childId and day change, because Save writes under those two. On the first
    // call childId is -1 and nothing is written.
    Save();  // the count so far belongs to the child and the day it was made on
    engine::SettingsStore& store = family.Store();
    childId = id;
    day = date;
    const bool counted = store.GetString(ChildKey(id, "PlayDay")) == date;
    seconds =
        counted ? std::clamp(static_cast<double>(store.GetFloat(ChildKey(id, "PlaySeconds"))), 0.0, MAX_STORED_SECONDS)
                : 0;
    // -1 marks that the store has no count for this date, so even a count of 0 differs from it and
    // gets saved.
    savedSeconds = counted ? seconds : -1;
}

void PlayTimeLimit::Save() {
    if (childId < 0 || seconds == savedSeconds) return;
    engine::SettingsStore& store = Family::Instance().Store();
    store.SetString(ChildKey(childId, "PlayDay"), day);
    // Whole seconds are stored, 12.7 as 12, but savedSeconds keeps 12.7 so that an unchanged count
    // is not written again.
    store.SetFloat(ChildKey(childId, "PlaySeconds"), static_cast<float>(std::floor(seconds)));
    savedSeconds = seconds;
}

double PlayTimeLimit::PlayedToday() {
    Follow();
    return seconds;
}

void PlayTimeLimit::AddPlay(double played) {
    if (LimitMinutes() == 0 || played <= 0) return;  // off: nothing is counted or stored
    Follow();
    // Once the limit is reached the count stops growing.
    if (Reached()) return;
    seconds += played;
    // The -1 mark counts as 0 here, so the first save comes after 10 seconds, not 9. Reaching the
    // limit saves at once.
    if (seconds - std::max(savedSeconds, 0.0) >= SAVE_EVERY_SECONDS || Reached()) Save();
}

bool PlayTimeLimit::Reached() {
    const int limit = LimitMinutes();
    if (limit == 0) return false;
    Follow();
    return seconds >= limit * 60.0;
}

void PlayTimeLimit::Wake() {
    // Makes sure the reset goes to the child playing now and to today's date.
    Follow();
    seconds = 0;
    Save();
    App().GetLog().Info("The zoo was woken by a grown-up");
}

}  // namespace game
