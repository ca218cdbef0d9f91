/*
 * Writes each event as one line of a log file and keeps the latest ones in memory. Send is the way
 * in for all events, the user and revenue ones included, so its availability check covers them
 * too. The file stays open between lines and is set aside once it is full.
 */
#include "engine/services/analytics.h"

#include <filesystem>
#include <fstream>

#include "engine/base/run_state.h"
#include "engine/base/text.h"
#include "engine/scene/time.h"
#include "engine/services/data_file.h"
#include "engine/services/service_settings.h"

namespace engine {
namespace {

constexpr std::size_t kEventsRemembered = 500;
constexpr std::streamoff kLargestFile = 256 * 1024;  ///< bytes; the full file is kept once, beside the new one

struct Journal {
    std::deque<AnalyticsEvent> recent;
    std::ofstream file;
};

RunState<Journal> journal;

std::string LineOf(const AnalyticsEvent& event) {
    std::string line = Calendar::UtcNow().ToText() + " " + event.Name;
    for (const auto& [name, value] : event.Parameters) {
        line += std::visit([&](const auto& shown) { return fmt::format(" {}={}", name, shown); }, value);
    }
    // A line break inside a name or value would split the event over two lines, so it becomes a
    // space.
    return Replace(line, "\n", " ");
}

// The log is only for the curious, so a failed write is not worth troubling the player with.
void Append(const std::string& line) {
    const std::string path = DataFilePath("analytics.log");
    if (path.empty()) return;
    std::ofstream& file = journal->file;
    if (!file.is_open()) file.open(path, std::ios::app);
    file << line << std::endl;
    // Tested after the write, so the last line may run past the limit. A stream that did not open
    // gives -1 and returns here, and the next event tries to open it again.
    if (file.tellp() < kLargestFile) return;
    file.close();
    std::error_code ignored;
    // The file is closed by now, so the next event opens a new one. An earlier old log is
    // replaced.
    std::filesystem::rename(path, DataFilePath("analytics.old.log"), ignored);
}

}  // namespace

bool Analytics::IsAvailable() {
    return ServiceSettings::Current().Analytics;
}

void Analytics::Send(AnalyticsEvent event) {
    if (!IsAvailable()) return;
    // The line is made before the event is moved into the list below.
    Append(LineOf(event));
    if (journal->recent.size() == kEventsRemembered) journal->recent.pop_front();
    journal->recent.push_back(std::move(event));
}

void Analytics::SetUserId(std::string id) {
    Send({"user_id", {{"id", std::move(id)}}});
}

void Analytics::SetUserProperty(std::string name, std::string value) {
    Send({"user_property", {{std::move(name), std::move(value)}}});
}

void Analytics::ReportAdRevenue(std::string source, double dollars, std::string network, std::string unit,
                                std::string placement) {
    Send({"attributed_ad_revenue",
          {{"source", std::move(source)},
           {"revenue", dollars},
           {"currency", "USD"},
           {"network", std::move(network)},
           {"unit", std::move(unit)},
           {"placement", std::move(placement)}}});
}

const std::deque<AnalyticsEvent>& Analytics::Recent() {
    return journal->recent;
}

}  // namespace engine
