/*
 * Reads the local services' settings from a JSON file in the data folder and shares one instance
 * of them. The first call to Current loads and keeps the result, while the Describe methods tie
 * the names in the file to the fields that FromJson fills. A file that cannot be read gives the
 * defaults without a warning.
 */
#include "engine/services/service_settings.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/reflect/json.h"
#include "engine/services/data_file.h"

namespace engine {
namespace {

// Empty means not read yet, which settings that merely equal the defaults could not tell.
RunState<std::optional<ServiceSettings>> current;

ServiceSettings ReadSettings() {
    const std::string path = DataFilePath("settings.json");
    const std::optional<std::string> text = ReadFile(path);
    if (!text) return {};
    try {
        return FromJson<ServiceSettings>(*text);
    } catch (const Error& failure) {
        Log::Warning("{} is malformed, so the default settings hold: {}", path, failure.what());
        // Fields read before the error are lost with the exception, so the defaults hold for all
        // of them, not just for the faulty one.
        return {};
    }
}

}  // namespace

void AdSettings::Describe(Description<AdSettings>& type) {
    type.Field("Outcome", &AdSettings::Outcome)
        .Field("InterstitialSeconds", &AdSettings::InterstitialSeconds)
        .Field("RewardedSeconds", &AdSettings::RewardedSeconds)
        .Field("Revenue", &AdSettings::Revenue)
        .Field("InterstitialAdUnitId", &AdSettings::InterstitialAdUnitId)
        .Field("RewardedAdUnitId", &AdSettings::RewardedAdUnitId)
        .Field("BannerAdUnitId", &AdSettings::BannerAdUnitId)
        .Field("SelfReportingNetworks", &AdSettings::SelfReportingNetworks);
}

void ServiceSettings::Describe(Description<ServiceSettings>& type) {
    type.Field("Ads", &ServiceSettings::Ads)
        .Field("Analytics", &ServiceSettings::Analytics)
        .Field("RemoteValues", &ServiceSettings::RemoteValues)
        .Field("Online", &ServiceSettings::Online)
        .Field("Language", &ServiceSettings::Language)
        .Field("SdkLevel", &ServiceSettings::SdkLevel)
        .Field("ImageEffects", &ServiceSettings::ImageEffects)
        .Field("Dpi", &ServiceSettings::Dpi)
        .Field("MemoryMb", &ServiceSettings::MemoryMb)
        .Field("Version", &ServiceSettings::Version)
        .Field("Links", &ServiceSettings::Links)
        .Field("TimeServer", &ServiceSettings::TimeServer);
}

ServiceSettings& ServiceSettings::Current() {
    // The result is kept even when it is the defaults, so later calls do not read the file again.
    // The reference returned is to the shared instance, and a change made through it is seen by
    // later callers.
    if (!*current) *current = ReadSettings();
    return **current;
}

}  // namespace engine
