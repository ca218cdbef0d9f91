#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"

namespace engine {

/// What a content folder says about itself.
class ProjectSettings : public Asset {
public:
    static constexpr std::string_view kPath = "Settings/Project";

    std::string StartScene;
    /// The scenes that are only ever added beside a running one, as an interior is to a city: alone, they lack what
    /// the other brings, so no run may start in one.
    std::vector<std::string> AddedScenes;
    std::vector<std::string> LayerNames;

    bool IsAddedOnly(std::string_view scene) const;

    /// Loads the run's settings and names the layers. Throws InputError when the folder has none.
    static const ProjectSettings& Apply();

    static void Describe(Description<ProjectSettings>& type);

private:
    void CheckLayerCount() const;
};

}  // namespace engine
