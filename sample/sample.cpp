#include "sample/sample.h"

#include "engine/content/project_settings.h"
#include "engine/content/scenes.h"
#include "engine/physics/physics_settings.h"
#include "engine/scene/runtime.h"
#include "sample/kit/layers.h"
#include "sample/prelude.h"
#include "sample/scenes/game_scene.h"
#include "sample/scenes/menu_scenes.h"
#include "sample/ui/texts.h"

namespace sample {
namespace {

struct SceneRecipe {
    const char* Name;
    void (*Build)();
};

/// The first is the one that the app starts in.
constexpr SceneRecipe kScenes[] = {
    {"Consent", BuildConsentScene},
    {"Menu", BuildMenuScene},
    {"Game", BuildGameScene},
};

void SeparateLayers(PhysicsSettings& settings) {
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        LayerMask apart;
        for (int other = layer; other < Layers::kCount; ++other) {
            if (!layers::Meet(layer, other)) apart = apart | LayerMask::Of({other});
        }
        if (apart != LayerMask()) settings.Separate(layer, apart);
    }
}

void PublishSettings() {
    SharedAsset<ProjectSettings>(std::string(ProjectSettings::kPath), [](ProjectSettings& settings) {
        settings.StartScene = kScenes[0].Name;
        settings.LayerNames = layers::Names();
    });
    ProjectSettings::Apply();
    SharedAsset<PhysicsSettings>(std::string(PhysicsSettings::kPath), SeparateLayers);
}

}  // namespace

void WriteSample(const std::string& folder) {
    const Runtime runtime({.EditMode = true});
    PublishSettings();
    PublishTexts();
    for (const auto& [name, build] : kScenes) {
        const Scene& scene = Scenes::StartEmpty(name);
        build();
        Scenes::Save(scene, folder);
    }
    Resources::SaveAll(folder);
}

}  // namespace sample
