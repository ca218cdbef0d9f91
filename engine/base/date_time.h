#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A moment as a file time: ticks of 100 ns since the start of the year 1601. Calendar gives the current one.
struct DateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerHour = 3600 * kTicksPerSecond;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    struct Fields {
        int Year = 1601, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
    };

    int64_t Ticks = 0;

    static DateTime From(const Fields& fields);
    /// Reads ISO 8601 as ToText writes it; the fraction and a closing "Z" are optional.
    static std::optional<DateTime> Parse(std::string_view text);

    Fields Split() const;
    /// Such as "2024-02-29T13:05:09.1234567".
    std::string ToText() const;

    int64_t DayNumber() const { return Ticks / kTicksPerDay; }
    DateTime PlusSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
