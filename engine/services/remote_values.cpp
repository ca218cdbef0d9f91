/*
 * Looks up tuning numbers by key, first in the activated values and then in the game's defaults.
 * Fetch only queues its callback; a task in the services phase reads the data folder's file, or
 * the stock asset when that file cannot be read, and hands over the status. Fetched values stay
 * out of look-ups until Activate copies them, so a caller fetches, waits for success and then
 * activates.
 */
#include "engine/services/remote_values.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/base/text.h"
#include "engine/content/resources.h"
#include "engine/reflect/description.h"
#include "engine/scene/entity.h"
#include "engine/scene/frame.h"
#include "engine/services/data_file.h"
#include "engine/services/device.h"
#include "engine/services/service_settings.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::optional<double>>;

struct Service {
    std::map<std::string, double> defaults;
    Values fetched;
    Values active;
    std::vector<Callback<FetchStatus>> waiting;
};

RunState<Service> service;

// Numeric text counts as a number; a boolean, null, array, object or text that gives NaN yields
// nothing.
std::optional<double> NumberIn(const nlohmann::json& value) {
    if (value.is_number()) return value.get<double>();
    const auto number = value.is_string() ? ParseNumber(value.get<std::string>()) : std::nullopt;
    return number && !std::isnan(*number) ? number : std::nullopt;
}

FetchStatus FetchStock() {
    const auto stock = Resources::Find<StockRemoteValues>(StockRemoteValues::kPath);
    if (!stock) return FetchStatus::Failure;
    service->fetched = {stock->Values.begin(), stock->Values.end()};
    return FetchStatus::Success;
}

FetchStatus FetchNow() {
    if (!Device::IsOnline()) return FetchStatus::Failure;
    const std::string path = DataFilePath("remote.json");
    const std::optional<std::string> text = ReadFile(path);
    if (!text) return FetchStock();

    // A parse error gives a discarded value instead of throwing, and is_object() is false for it
    // as it is for [1]. Both leave the earlier fetched values in place.
    const auto document = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) {
        Log::Warning("{} is malformed and is passed over: it must hold one JSON object", path);
        return FetchStatus::Failure;
    }
    service->fetched.clear();
    // A value that is no number is still stored, as an empty optional: with {"speed": null} and a
    // default of 3, Number finds the key and returns nothing, not 3.
    for (const auto& [key, value] : document.items()) service->fetched[key] = NumberIn(value);
    return FetchStatus::Success;
}

const FrameTask kAnswer(Phase::Services, [] {
    // The list is emptied before the callbacks run, so one that calls Fetch again joins a fresh
    // list for a later run of this task.
    for (const auto& done : std::exchange(service->waiting, {})) Guarded(nullptr, [&] { done(FetchNow()); });
});

}  // namespace

ENGINE_TYPE(StockRemoteValues);

void StockRemoteValues::Describe(Description<StockRemoteValues>& type) {
    type.Field("Values", &StockRemoteValues::Values);
}

void RemoteValues::CheckDependencies(const Callback<DependencyStatus>& done) {
    done(ServiceSettings::Current().RemoteValues ? DependencyStatus::Available : DependencyStatus::UnavailableDisabled);
}

void RemoteValues::SetDefaults(std::map<std::string, double> defaults) {
    service->defaults = std::move(defaults);
}

void RemoteValues::Fetch(Callback<FetchStatus> done) {
    service->waiting.push_back(std::move(done));
}

void RemoteValues::Activate() {
    service->active = service->fetched;
}

std::optional<double> RemoteValues::Number(const std::string& key) {
    if (const auto found = service->active.find(key); found != service->active.end()) return found->second;
    if (const auto found = service->defaults.find(key); found != service->defaults.end()) return found->second;
    return std::nullopt;
}

}  // namespace engine
