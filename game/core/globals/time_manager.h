#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/date_time.h"

namespace game {

/// Calendar questions for cool-downs and daily things. Start times are UTC file times, and cool-downs are seconds.
class TimeManager {
public:
    static constexpr std::string_view DateOfTheFirstGameKey = "RetentionDateOfTheFirstGame";

    static bool OnCoolDown(int64_t cdStartTime, int64_t cooldown);
    /// Whole seconds, negative once the cool-down is over.
    static int RemainingCooldawn(int64_t cdStartTime, int64_t cooldown);
    /// Whether a local midnight has passed since.
    static bool AnotherDay(int64_t cdStartTime);

    /// In local time. The first call ever stores it.
    static engine::DateTime GetDateOfTheFirstGame();
    static int GetHoursFromFirstGame();
    static void SaveDateOfTheFirstGame(engine::DateTime date);
    static engine::DateTime LoadDateOfTheFirstGame();
};

}  // namespace game
