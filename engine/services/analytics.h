#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Something that happened, with named parameters in the order given.
struct AnalyticsEvent {
    using Value = std::variant<std::string, double>;

    std::string Name;
    std::vector<std::pair<std::string, Value>> Parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// Analytics and install attribution, kept as a bounded log in the data folder. Nothing leaves the machine.
class Analytics {
public:
    /// False when the settings file switches analytics off; everything is then dropped.
    static bool IsAvailable();

    static void Send(AnalyticsEvent event);
    static void SetUserId(std::string id);
    static void SetUserProperty(std::string name, std::string value);
    /// Tells install attribution what an ad earned.
    static void ReportAdRevenue(std::string source, double dollars, std::string network, std::string unit,
                                std::string placement);

    /// The latest events of this run, oldest first.
    static const std::deque<AnalyticsEvent>& Recent();
};

}  // namespace engine
