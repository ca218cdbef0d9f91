/*
 * Loads the project's settings asset and puts its layer names into force. The check of the layer
 * count hangs on the type's description, beside its fields, while Apply hands the names to Layers
 * and returns the loaded asset.
 */
#include "engine/content/project_settings.h"

#include <algorithm>

#include "engine/base/checked.h"
#include "engine/content/resources.h"
#include "engine/reflect/description.h"
#include "engine/scene/layers.h"

namespace engine {

ENGINE_TYPE(ProjectSettings);

void ProjectSettings::Describe(Description<ProjectSettings>& type) {
    type.Field("StartScene", &ProjectSettings::StartScene)
        .Field("AddedScenes", &ProjectSettings::AddedScenes)
        .Field("LayerNames", &ProjectSettings::LayerNames)
        .Check(&ProjectSettings::CheckLayerCount);
}

void ProjectSettings::CheckLayerCount() const {
    // Exactly kCount names still pass; one more is refused.
    if (Count(LayerNames) > Layers::kCount) throw Error("there are only {} layers", Layers::kCount);
}

bool ProjectSettings::IsAddedOnly(std::string_view scene) const {
    return std::ranges::find(AddedScenes, scene) != AddedScenes.end();
}

const ProjectSettings& ProjectSettings::Apply() {
    const auto& settings = Resources::Load<ProjectSettings>(kPath);
    Layers::SetNames(settings.LayerNames);
    return settings;
}

}  // namespace engine
