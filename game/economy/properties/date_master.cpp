/*
 * Runs a local-time clock seeded by the time service and works out how much of a property's period
 * is left. A fetch starts a routine that sets the clock, and each frame then moves it on. The time
 * left comes from three parts: the clock, the stored stamp and the period text. DataMaster writes
 * its stamps through the same binary format that is read back here, so the two conversions must
 * remain inverses.
 */
#include "game/economy/properties/date_master.h"

#include <charconv>

#include "engine/reflect/description.h"
#include "engine/scene/time.h"
#include "engine/services/server_time.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/properties/data_master.h"
#include "game/economy/properties/request_prototype.h"

namespace game {
namespace {

using engine::DateTime;

constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;
constexpr std::uint64_t kLocalKind = std::uint64_t{1} << 63;
/// From the year 1 to 1601, where the engine's dates begin.
constexpr std::int64_t kTicksBefore1601 = 504'911'232'000'000'000;

// Strips spaces only. Blank text returns early, because substr would throw when given npos as its
// start.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The whole text must be one number that fits the type: "12" is read, while "", "12a" and " 12"
// give nothing.
template <class Number>
std::optional<Number> NumberOf(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

ENGINE_TYPE(DateMaster);

void DateMaster::Describe(Description<DateMaster>&) {}

void DateMaster::OnFrame() {
    // Before the first reply there is nothing to advance. Each later reply replaces the running
    // value, so accumulated drift ends there.
    if (DateTimeNow) DateTimeNow = DateTimeNow->PlusSeconds(Time::RealDelta());
}

void DateMaster::Fetch() {
    StartRoutine(Save(engine::ServerTime::Request()));
}

Routine DateMaster::Save(std::shared_ptr<const engine::WebRequest> req) {
    while (!req->IsDone()) co_await engine::NextFrame();
    const std::optional<RequestPrototype> reply =
        req->Succeeded() ? RequestPrototype::Parse(req->Text()) : std::nullopt;
    if (reply) DateTimeNow = DataMaster::UnixTimeStampToDateTime(static_cast<double>(reply->message));
}

std::int64_t DateMaster::ToBinary(DateTime local) {
    const DateTime zero{};
    // The zone's offset is measured on the zero date and taken off again to store UTC: at three
    // hours ahead it is 10800, and 15:00 local is stored as 12:00. This relies on ToLocal adding
    // the same offset for every date.
    const double offset = engine::Calendar::ToLocal(zero).SecondsSince(zero);
    const std::int64_t ticks = local.PlusSeconds(-offset).Ticks + kTicksBefore1601;
    // Bit 63 is the sign bit, so a stamp written here is a negative decimal; the unsigned cast
    // lets the bit be set without signed arithmetic.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks & kTicksMask) | kLocalKind);
}

std::optional<DateTime> DateMaster::FromBinary(std::string_view decimal) {
    const std::optional<std::int64_t> binary = NumberOf<std::int64_t>(Trimmed(decimal));
    if (!binary) return std::nullopt;
    // Drops the kind bits, then moves the origin from the year 1 to 1601: a stored
    // 504911232000000000 becomes tick 0.
    const DateTime instant{(*binary & kTicksMask) - kTicksBefore1601};
    const bool local = (static_cast<std::uint64_t>(*binary) & kLocalKind) != 0;
    // Ticks of the local kind hold UTC, as ToBinary wrote them, so they are converted back; other
    // kinds are taken as they stand.
    return local ? engine::Calendar::ToLocal(instant) : instant;
}

// "2" gives 172800, "1.12:30:00" gives 86400 + 43200 + 1800 = 131400, and "-00:30" gives -1800.
std::optional<double> DateMaster::ParsePeriod(std::string_view text) {
    text = Trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    double seconds = 0;
    if (text.find(':') == std::string_view::npos) {
        const auto days = NumberOf<int>(text);
        if (!days) return std::nullopt;
        seconds = *days * 86400.0;
    } else {
        const auto colon = text.find(':');
        // Only the part before the first colon is searched, so the dot in "00:00:01.5" is not
        // mistaken for the one after the days.
        const auto dot = text.substr(0, colon).find('.');
        if (dot != std::string_view::npos) {
            const auto days = NumberOf<int>(text.substr(0, dot));
            if (!days) return std::nullopt;
            seconds += *days * 86400.0;
            text.remove_prefix(dot + 1);
        }
        const double scales[] = {3600, 60, 1};
        for (const double scale : scales) {
            // The seconds may be absent: "12:30" runs out after the minutes.
            if (text.empty()) break;
            const auto end = text.find(':');
            const std::string_view part = text.substr(0, end);
            // Only the seconds may have a fraction.
            const std::optional<double> value = scale == 1                        ? NumberOf<double>(part)
                                                : NumberOf<int>(part).has_value() ? NumberOf<double>(part)
                                                                                  : std::nullopt;
            if (!value) return std::nullopt;
            seconds += *value * scale;
            text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        }
        // Text left after the seconds, as in "1:2:3:4", makes the whole period unreadable.
        if (!text.empty()) return std::nullopt;
    }
    return negative ? -seconds : seconds;
}

std::optional<double> DateMaster::GetDifferenceTime(std::string_view propertyname) const {
    const std::string stamp = BaseProfile::FindValue<std::string>(propertyname).value_or("");
    if (stamp.empty() || !DateTimeNow) return std::nullopt;
    const std::optional<DateTime> when = FromBinary(stamp);
    if (!when) return std::nullopt;
    return DateTimeNow->SecondsSince(*when);
}

std::optional<double> DateMaster::GetBalance(std::string_view namproperty, std::string_view period) const {
    const std::optional<double> passed = GetDifferenceTime(namproperty);
    if (!passed) return std::nullopt;
    // A period of "1.00:00:00" with 3600 seconds passed leaves 82800. An unreadable period counts
    // as having no length.
    const double rest = ParsePeriod(period).value_or(0) - *passed;
    // The result is exactly 0 once the period is over, and the panel tests for that by equality.
    return rest <= 0 ? 0 : rest;
}

}  // namespace game
