/*
 * Builds every scene of the sample from one table and writes the results as a content folder.
 * WriteSample publishes the project's settings and texts, then starts, fills and saves the scenes
 * one by one, and saves the shared resources last. The settings take their start scene and added
 * scenes from the same table, so a new scene needs only a row there.
 */
#include "sample/sample.h"

#include "engine/content/project_settings.h"
#include "engine/content/scenes.h"
#include "engine/physics/physics_settings.h"
#include "engine/reflect/enum.h"
#include "engine/scene/runtime.h"
#include "game/core/shell/constants.h"
#include "sample/bosses/missions.h"
#include "sample/kit/layers.h"
#include "sample/places/club.h"
#include "sample/prelude.h"
#include "sample/scenes/camera_demo.h"
#include "sample/scenes/game_scene.h"
#include "sample/scenes/menu_scenes.h"
#include "sample/scenes/performance_detecting.h"
#include "sample/shop/preview_room.h"
#include "sample/tools/icon_capture.h"
#include "sample/tools/stress_scene.h"
#include "sample/ui/texts.h"

namespace sample {
namespace {

// The table fills the fields by position and WriteSample unpacks them the same way, so their order
// must change in all three places together.
struct SceneRecipe {
    std::string Name;
    // It takes no scene: it builds into the one that was started just before the call.
    void (*Build)();
    /// Only loaded beside the city, which it needs: an interior, a mission's level, the shop's room.
    bool Added = false;
};

/// The first is the one that the app starts in. The game goes to the others by these names.
std::vector<SceneRecipe> SceneRecipes() {
    using game::Constants::Scenes;
    // Rows that leave out the last value get Added as false. Names taken from the enum or a
    // mission follow any renaming there, while a literal has to be kept in step by hand.
    return {
        {"Consent", BuildConsentScene},
        {EnumName(Scenes::Menu), BuildMenuScene},
        {EnumName(Scenes::Game), BuildGameScene},
        {EnumName(Scenes::Club), BuildClubScene, true},
        {EnumName(Scenes::PerformanceDetecting), BuildPerformanceDetectingScene},
        {EnumName(Scenes::ShopRoom), BuildShopRoomScene, true},
        {kBruteMission.Level, BuildBossYard, true},
        {kGunnerMission.Level, BuildBossHangar, true},
        {"IconCapture", BuildIconCaptureScene},
        {kCameraDemoScene, BuildCameraDemoScene},
        {kStressScene, BuildStressScene},
    };
}

void SeparateLayers(PhysicsSettings& settings) {
    // The inner loop starts at the layer itself, so each pair is tested once, a layer against
    // itself included: 4 layers take 10 tests, not 16. Layers 1 and 3 are compared only as (1, 3),
    // which counts on Meet answering alike both ways round.
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        LayerMask apart;
        for (int other = layer; other < Layers::kCount; ++other) {
            if (!layers::Meet(layer, other)) apart = apart | LayerMask::Of({other});
        }
        // A layer that meets itself and all later ones has nothing to separate and is skipped.
        if (apart != LayerMask()) settings.Separate(layer, apart);
    }
}

void PublishSettings() {
    SharedAsset<ProjectSettings>(std::string(ProjectSettings::kPath), [](ProjectSettings& settings) {
        // The table must not be empty, as front() needs a first row.
        settings.StartScene = SceneRecipes().front().Name;
        for (const SceneRecipe& recipe : SceneRecipes()) {
            if (recipe.Added) settings.AddedScenes.push_back(recipe.Name);
        }
        settings.LayerNames = layers::Names();
    });
    // Apply is given nothing, so the asset has to be filled before it.
    ProjectSettings::Apply();
    SharedAsset<PhysicsSettings>(std::string(PhysicsSettings::kPath), SeparateLayers);
}

}  // namespace

void WriteSample(const std::string& folder) {
    // The runtime must outlive the scenes and resources below, so it is held until the function
    // returns.
    const Runtime runtime({.EditMode = true});
    PublishSettings();
    PublishTexts();
    for (const auto& [name, build, added] : SceneRecipes()) {
        const Scene& scene = Scenes::StartEmpty(name);
        build();
        Scenes::Save(scene, folder);
    }
    // The builders create shared assets as they run, so saving before the loop ends would miss
    // some. The settings and texts published above go out here too.
    Resources::SaveAll(folder);
}

}  // namespace sample
