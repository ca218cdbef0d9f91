#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/event.h"

namespace engine {

enum class FetchStatus { Success, Failure };

/// Tuning values that the publisher may change, played by the file "remote.json" in the data folder: one JSON
/// object of keys and values.
class RemoteValues {
public:
    static void SetDefaults(std::map<std::string, double> defaults);

    /// Answers later in the frame, or in the next. Without the file, or offline, it fails; a malformed file is also
    /// reported.
    static void Fetch(Callback<FetchStatus> done);
    /// Puts the values of the last successful fetch in force.
    static void Activate();

    /// The value in force, or else the default. Nothing when that is no number.
    static std::optional<double> Number(const std::string& key);
};

}  // namespace engine
