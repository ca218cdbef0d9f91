/*
 * Gives a TrafficLightsGenerator its inputs: the vehicle nodes, a signal template and one marker
 * for each light that already stands. The template's foot, the generator's WorkpieceName and the
 * markers share one name, which ties them together.
 */
#include "sample/tools/signal_tools.h"

#include "engine/scene/scene.h"
#include "game/tools/roads/traffic_point_click.h"
#include "game/traffic/lights/traffic_lights_generator.h"
#include "sample/traffic/signals.h"

namespace sample {
namespace {

constexpr std::string_view kMarkerName = "SignalStand";

/// A signal whose foot is a child of that name, where it meets the kerb.
Object& InstallationTemplate() {
    return SharedTemplate("Tools/SignalInstallation", [](Object& root) {
        BuildSignal(root);
        root.CreateChild(std::string(kMarkerName));
    });
}

}  // namespace

void AddSignalToolFixtures(Object& trafficManager) {
    Object& tools = trafficManager.CreateChild("SignalTools");
    auto& generator = tools.Add<TrafficLightsGenerator>();
    // AddRoadTools creates this child, so it must have run on the same traffic manager first.
    generator.VehicleNodesContainer =
        trafficManager.FindChild(fmt::format("RoadTools/{}", TrafficPointClick::kVehicleNodes));
    generator.WorkpieceName = kMarkerName;
    generator.ConfigurateWorkpiecePrefab = InstallationTemplate();
    // Used without a check, so the container must exist by now. An empty one gives no markers.
    const Ref<Object> lights = engine::FindObject(TrafficLightsGenerator::ContainerName);
    for (const Ref<Object>& light : lights->Children()) {
        tools.CreateChild(std::string(kMarkerName)).SetPose(light->Position(), light->Rotation());
    }
}

}  // namespace sample
