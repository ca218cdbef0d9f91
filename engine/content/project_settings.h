#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace engine {

/// What a content folder says about itself.
class ProjectSettings : public Asset {
public:
    static constexpr std::string_view kPath = "Settings/Project";

    std::string StartScene;
    std::vector<std::string> LayerNames;

    /// Loads the run's settings and names the layers. Throws InputError when the folder has none.
    static const ProjectSettings& Apply();

    static void Describe(Description<ProjectSettings>& type);

private:
    void CheckLayerCount() const;
};

}  // namespace engine
