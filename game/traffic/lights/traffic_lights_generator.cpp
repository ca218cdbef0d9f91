/*
 * Fills one container object with traffic lights, a clone of the template for each marker in the
 * scene. The template is checked first, then the container is found or made and emptied, and only
 * then are the clones placed. A separate method clears dead entries from the lists of the lights
 * in the scene.
 */
#include "game/traffic/lights/traffic_lights_generator.h"

#include "engine/base/error.h"
#include "engine/reflect/description.h"
#include "engine/scene/scene.h"
#include "game/traffic/lights/traffic_light.h"

namespace game {
namespace {

/// Moves and turns an object so that one of its descendants takes the marker's pose.
void StandOn(const Object& marker, Object& object, const Object& foot) {
    // Turning comes first, because it also swings the foot to a new place; the move then measures
    // from there. If the foot is 2 metres to the side of the object's origin, the origin ends up 2
    // metres from the marker and the foot exactly on it.
    object.SetRotation(marker.Rotation() * foot.Rotation().Inverse() * object.Rotation());
    object.Move(marker.Position() - foot.Position());
}

}  // namespace

ENGINE_TYPE(TrafficLightsGenerator);

void TrafficLightsGenerator::Describe(Description<TrafficLightsGenerator>& type) {
    type.Field("VehicleNodesContainer", &TrafficLightsGenerator::VehicleNodesContainer)
        .Field("WorkpieceName", &TrafficLightsGenerator::WorkpieceName)
        .Field("ConfigurateWorkpiecePrefab", &TrafficLightsGenerator::ConfigurateWorkpiecePrefab)
        .Method("GenerateTrafficLightsPacks", &TrafficLightsGenerator::GenerateTrafficLightsPacks)
        .Method("GenerateTrafficLightsOnWorkpiece", &TrafficLightsGenerator::GenerateTrafficLightsOnWorkpiece)
        .Method("ClearTrafficLightsLinks", &TrafficLightsGenerator::ClearTrafficLightsLinks);
}

void TrafficLightsGenerator::GenerateTrafficLightsPacks() {
    if (!VehicleNodesContainer) throw engine::Error("Vehicle nodes container not found!");
    InitTrafficLightsContainer();
}

void TrafficLightsGenerator::GenerateTrafficLightsOnWorkpiece() {
    // A template that cannot stand on a marker is refused before the lights there are go.
    if (!ConfigurateWorkpiecePrefab) throw engine::Error("{} has no traffic light to place", Host().Path());
    if (!ConfigurateWorkpiecePrefab->FindInChildren<TrafficLight>(engine::Search::IncludeInactive)) {
        throw engine::Error("{} has no traffic light", ConfigurateWorkpiecePrefab->Path());
    }
    // Each clone is placed by this child, so the spawning can use the lookup's result without
    // testing it again.
    if (!ConfigurateWorkpiecePrefab->TryFindChild(WorkpieceName)) {
        throw engine::Error("{} has no child {} to stand on a marker", ConfigurateWorkpiecePrefab->Path(),
                            WorkpieceName);
    }
    // The old lights must go before markers are looked for: each holds a child with the marker's
    // name, which would otherwise be taken for a marker itself.
    InitTrafficLightsContainer();
    SpawnTrafficLightsWorkpieces();
}

void TrafficLightsGenerator::InitTrafficLightsContainer() {
    trafficLightsContainer = engine::TryFindObject(ContainerName);  // made when missing
    if (!trafficLightsContainer) trafficLightsContainer = Object::Create(ContainerName);
    for (const Ref<Object>& child : trafficLightsContainer->Children()) child->DestroyNow();
}

void TrafficLightsGenerator::SpawnTrafficLightsWorkpieces() {
    // Flips with each marker that gets a light: the first clone has RedFirst false, the second
    // true, the third false. The turns follow the order in which the objects are listed, not their
    // distance from each other.
    bool redFirst = false;
    // The markers of an earlier run are hidden, and still count, so that a second run makes the same lights.
    for (const Ref<Object>& marker : engine::AllObjects(engine::Search::IncludeInactive)) {
        if (marker->Name() != WorkpieceName) continue;
        Object& light = ConfigurateWorkpiecePrefab->Clone(trafficLightsContainer);
        // The search includes inactive objects, as the check on the template did, so a light that
        // is switched off in the template is found here too.
        light.FindInChildren<TrafficLight>(engine::Search::IncludeInactive)->RedFirst =
            std::exchange(redFirst, !redFirst);
        StandOn(*marker, light, *light.TryFindChild(WorkpieceName));
        // Hidden and not destroyed, because the next run needs the marker again.
        marker->SetActive(false);
    }
}

void TrafficLightsGenerator::ClearTrafficLightsLinks() {
    for (const Ref<TrafficLight>& light : engine::FindAllInScenes<TrafficLight>()) {
        for (TrafficLight::LightObjects& signal : light->LightAndObjects) std::erase(signal.Objects, nullptr);
    }
}

}  // namespace game
