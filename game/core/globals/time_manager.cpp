/*
 * Answers questions about cool-downs and days from the system clock, after bringing stored start
 * times into range. The date of the first game is local time, kept in the profile and cached for
 * the run.
 */
#include "game/core/globals/time_manager.h"

#include "game/core/profile/base_profile.h"
#include "game/prelude.h"

namespace game {
namespace {

using engine::Calendar;
using engine::DateTime;

engine::RunState<std::optional<DateTime>> dateTimeOfTheFirstGame;

/// Computed in seconds, so that no stored start or length can overflow.
double SecondsLeft(int64_t cdStartTime, int64_t cooldown) {
    // A negative start counts as 0.
    const DateTime start{std::max<int64_t>(cdStartTime, 0)};
    return static_cast<double>(cooldown) - Calendar::UtcNow().SecondsSince(start);
}

}  // namespace

// A cool-down of 60 begun 45 seconds ago has 15 left; at exactly 60 it is over.
bool TimeManager::OnCoolDown(int64_t cdStartTime, int64_t cooldown) {
    return SecondsLeft(cdStartTime, cooldown) > 0;
}

int TimeManager::RemainingCooldawn(int64_t cdStartTime, int64_t cooldown) {
    return engine::ToInt(SecondsLeft(cdStartTime, cooldown));
}

bool TimeManager::AnotherDay(int64_t cdStartTime) {
    // A start in the future is taken as now, so it counts as today.
    const DateTime start{std::clamp<int64_t>(cdStartTime, 0, Calendar::UtcNow().Ticks)};
    return Calendar::LocalNow().DayNumber() > Calendar::ToLocal(start).DayNumber();
}

DateTime TimeManager::GetDateOfTheFirstGame() {
    std::optional<DateTime>& date = *dateTimeOfTheFirstGame;
    // The key is looked for on each call, so that a date removed from the profile is not answered
    // from the cache.
    if (!date || !BaseProfile::HasKey(DateOfTheFirstGameKey)) date = LoadDateOfTheFirstGame();
    return *date;
}

int TimeManager::GetHoursFromFirstGame() {
    // Both times are local, and the division drops the part hour: 90 minutes give 1.
    return static_cast<int>((Calendar::LocalNow().Ticks - GetDateOfTheFirstGame().Ticks) / DateTime::kTicksPerHour);
}

void TimeManager::SaveDateOfTheFirstGame(DateTime date) {
    BaseProfile::StoreValue(date, DateOfTheFirstGameKey);
    *dateTimeOfTheFirstGame = date;
}

DateTime TimeManager::LoadDateOfTheFirstGame() {
    return BaseProfile::ResolveValue(DateOfTheFirstGameKey, Calendar::LocalNow());
}

}  // namespace game
