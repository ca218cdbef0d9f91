#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/asset.h"

namespace engine {

enum class FetchStatus { Success, Failure };
/// What the check before the service's first use finds.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

/// What the local service answers when the data folder has no "remote.json".
class StockRemoteValues : public Asset {
public:
    static constexpr std::string_view kPath = "Settings/RemoteValues";

    std::map<std::string, double> Values;

    static void Describe(Description<StockRemoteValues>& type);
};

/// Tuning values that the publisher may change, played by the file "remote.json" in the data folder: one JSON
/// object of keys and values.
class RemoteValues {
public:
    /// Whether the service can be used here: the settings file may switch it off. The local service has nothing to
    /// wait for, and answers inside the call, so that the values cached by earlier runs are in force from the start.
    static void CheckDependencies(const Callback<DependencyStatus>& done);
    static void SetDefaults(std::map<std::string, double> defaults);

    /// Answers later in the frame, or in the next. Offline, or with neither the file nor stock values, it fails; a
    /// malformed file fails and is reported.
    static void Fetch(Callback<FetchStatus> done);
    /// Puts the values of the last successful fetch in force.
    static void Activate();

    /// The value in force, or else the default. Nothing when that is no number.
    static std::optional<double> Number(const std::string& key);
};

}  // namespace engine
