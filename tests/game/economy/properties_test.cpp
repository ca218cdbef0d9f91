#include "game/core/profile/base_profile.h"
#include "game/economy/properties/date_master.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::DateTime;

constexpr std::int64_t kTicksBefore1601 = 504'911'232'000'000'000;
constexpr std::int64_t kUtcKind = std::int64_t{1} << 62;

/// The decimal text of a UTC stamp that far before the moment.
std::string StampBefore(DateTime moment, double seconds) {
    const auto ticks = moment.Ticks + kTicksBefore1601 - static_cast<std::int64_t>(seconds * DateTime::kTicksPerSecond);
    return std::to_string(kUtcKind | ticks);
}

TEST(DateMasterPeriods, ReadWholeDaysAndClockTexts) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"12:00:00", 43200},   {"1.00:00:00", 86400}, {"2", 172800},          {" -0:30 ", -1800},
        {"1:02:03.5", 3723.5}, {"", std::nullopt},    {"1:xx", std::nullopt}, {"1.5", std::nullopt},
    };
    for (const auto& [text, seconds] : cases) EXPECT_EQ(DateMaster::ParsePeriod(text), seconds) << text;
}

class Properties : public test::EngineTest {};

TEST_F(Properties, TheBalanceIsThePeriodLessTheTimeSinceTheStampAndNeverBelowZero) {
    DateMaster& clock = Make<DateMaster>();
    EXPECT_EQ(clock.GetBalance("Loft", "1"), std::nullopt);
    const DateTime now = DateTime::From({2024, 3, 1, 12, 0, 0});
    clock.DateTimeNow = now;
    EXPECT_EQ(clock.GetBalance("Loft", "1"), std::nullopt);

    BaseProfile::StoreValue(StampBefore(now, 3600), "Loft");
    EXPECT_NEAR(*clock.GetDifferenceTime("Loft"), 3600, 1e-6);
    EXPECT_NEAR(*clock.GetBalance("Loft", "02:00:00"), 3600, 1e-6);
    EXPECT_EQ(*clock.GetBalance("Loft", "00:59:59"), 0);

    // The server's time runs on by the real clock, paused or not.
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_NEAR(*clock.GetDifferenceTime("Loft"), 3601, 0.1);
    Time::SetScale(1);
}

}  // namespace
}  // namespace game
