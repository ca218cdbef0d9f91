#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "game/core/bases/found_instance.h"

namespace engine {
class WebRequest;
}

namespace game {

/// Keeps the server's "now", once a reply has given it, and runs it on by the real clock; it measures how long ago a
/// property was stamped.
class DateMaster : public Component, public FoundInstance<DateMaster> {
public:
    /// Local. Empty until a server reply has been read.
    std::optional<engine::DateTime> DateTimeNow;

    /// Seconds since the stamp stored under that name; nothing without a stamp or a server time.
    std::optional<double> GetDifferenceTime(std::string_view propertyname) const;
    /// Seconds left of the period since the stamp, never below 0; nothing without a stamp.
    std::optional<double> GetBalance(std::string_view namproperty, std::string_view period) const;

    /// Waits for the time service's reply and takes its time as "now". A failed or unreadable reply changes nothing.
    Routine Save(std::shared_ptr<const engine::WebRequest> req);
    /// Asks the time service for "now".
    void Fetch();

    /// A local time as a stored 64-bit binary date of the local kind.
    static std::int64_t ToBinary(engine::DateTime local);
    /// A stored 64-bit binary date: bits 62 and 63 say its kind, the rest are 100 ns ticks since the year 1.
    static std::optional<engine::DateTime> FromBinary(std::string_view decimal);
    /// A duration text: an optional minus, then whole days or [d.]hh:mm[:ss[.fraction]]. Nothing when unreadable.
    static std::optional<double> ParsePeriod(std::string_view text);

    static void Describe(Description<DateMaster>& type);

private:
    void OnCreate() override { RegisterIfFirst(); }
    /// The scene asks for the time as it starts; the property panel asks again whenever it opens.
    void OnStart() override { Fetch(); }
    void OnFrame() override;
};

}  // namespace game
