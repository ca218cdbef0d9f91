#include "sample/traffic/road_maps.h"

#include "game/tools/roads/traffic_node_click.h"
#include "game/traffic/roads/road_map_preprocessor.h"
#include "sample/city/street_plan.h"
#include "sample/prelude.h"

namespace sample {
namespace {

constexpr float kJunctionSpeedLimit = 20;  ///< km/h

/// Draws the graph as nodes and links them with the link tool, as a designer would, and bakes them. The nodes do not
/// stay in the scene.
RoadMap& Baked(const std::string& name, const street_plan::RouteGraph& graph, float speedLimit) {
    return SharedAsset<RoadMap>("Traffic/" + name, [&](RoadMap& map) {
        Object& drawing = Object::Create(name);
        std::vector<Ref<Node>> nodes;
        for (const Vec3 point : graph.Points) {
            nodes.push_back(drawing.CreateChild("Node", point).Add<Node>());
            nodes.back()->SpeedLimit = speedLimit;
        }
        auto& linker = drawing.Add<TrafficNodeClick>();
        for (const auto& [from, to] : graph.Links) {
            linker.sourceNode = nodes[from];
            linker.linkedNode = nodes[to];
            linker.sourceNodeIsSet = linker.linkedNodeIsSet = true;
            linker.CreateLink();
        }
        RoadMapPreprocessor::CureNodes(nodes);

        auto& preprocessor = drawing.Add<RoadMapPreprocessor>();
        preprocessor.m_RoadMapCars = map;
        preprocessor.CreateDataRoadMap();
        drawing.DestroyNow();
    });
}

}  // namespace

RoadMap& CarRoadMap() {
    return Baked("Roads", street_plan::Roads(), kJunctionSpeedLimit);
}

RoadMap& PavementMap() {
    return Baked("Pavements", street_plan::Pavements(), kInfinity);
}

}  // namespace sample
