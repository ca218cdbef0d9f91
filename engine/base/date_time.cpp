/*
 * Converts between a count of ticks and calendar fields or ISO text, with std::chrono doing the
 * calendar arithmetic. Parsing goes through From and back through ToText, which uses Split, so
 * these must stay exact inverses for valid dates.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kEpoch = chrono::year{1601} / 1 / 1;
constexpr std::string_view kPattern = "0000-00-00T00:00:00.0000000";
constexpr size_t kFractionStart = 20;

// A 0 in the pattern stands for one digit. Text longer than the pattern fails, because the lengths
// then differ.
bool FitsPattern(std::string_view text) {
    return std::ranges::equal(text, kPattern.substr(0, text.size()), [](char found, char wanted) {
        return wanted == '0' ? found >= '0' && found <= '9' : found == wanted;
    });
}

}  // namespace

DateTime DateTime::From(const Fields& fields) {
    // A day past the end of its month runs on into the next: 30 February 2023 becomes 2 March.
    // Parse relies on this to refuse such dates.
    const chrono::sys_days day = chrono::year{fields.Year} / fields.Month / fields.Day;
    const int64_t seconds = (fields.Hour * 60 + fields.Minute) * 60 + fields.Second;
    return {(day - kEpoch).count() * kTicksPerDay + seconds * kTicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.ends_with('Z')) text.remove_suffix(1);
    if (text.size() < kFractionStart - 1 || !FitsPattern(text)) return std::nullopt;

    // The pattern's own zeros fill in what is absent: a fraction of ".5" becomes ".5000000", which
    // is 5,000,000 ticks.
    const std::string full = std::string(text).append(kPattern.substr(text.size()));
    // FitsPattern has already found digits at these places, so the result is used without a check.
    const auto number = [&](size_t at, size_t digits) {
        return static_cast<int>(*ParseInteger(full.substr(at, digits)));
    };
    const Fields fields{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
    const DateTime result{From(fields).Ticks + number(kFractionStart, 7)};
    // A field out of its range spills into the next, and so reads back differently.
    if (result.Ticks < 0 || result.ToText() != full) return std::nullopt;
    return result;
}

DateTime::Fields DateTime::Split() const {
    const chrono::year_month_day date = kEpoch + chrono::days{DayNumber()};
    // Seconds since midnight, below 86,400 and so within an int: 47,109 splits into 13:05:09.
    const auto seconds = static_cast<int>(Ticks % kTicksPerDay / kTicksPerSecond);
    return {.Year = static_cast<int>(date.year()),
            .Month = static_cast<int>(static_cast<unsigned>(date.month())),
            .Day = static_cast<int>(static_cast<unsigned>(date.day())),
            .Hour = seconds / 3600,
            .Minute = seconds / 60 % 60,
            .Second = seconds % 60};
}

std::string DateTime::ToText() const {
    const auto [year, month, day, hour, minute, second] = Split();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", year, month, day, hour, minute, second,
                       Ticks % kTicksPerSecond);
}

DateTime DateTime::PlusSeconds(double seconds) const {
    // Rounds to the nearest tick instead of cutting off, and negative seconds go back in time.
    return {Ticks + std::llround(seconds * kTicksPerSecond)};
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(Ticks - earlier.Ticks) / kTicksPerSecond;
}

}  // namespace engine
