#pragma once

#include <string>

#include "engine/scene/runtime.h"

namespace engine {

/// The path of a file in the run's data folder, or "" for a run that has none.
inline std::string DataFilePath(std::string_view name) {
    const std::string& folder = Runtime::Settings().DataFolder;
    return folder.empty() ? std::string() : folder + "/" + std::string(name);
}

}  // namespace engine
