#include "sample/tools/road_tools.h"

#include "game/tools/roads/creat_node_link.h"
#include "game/tools/roads/traffic_node_click.h"
#include "game/tools/roads/traffic_point_click.h"
#include "game/traffic/roads/road_map_preprocessor.h"
#include "sample/city/street_plan.h"
#include "sample/prelude.h"

namespace sample {
namespace {

/// One block's length of street, from one junction to the next.
constexpr int kChainNodes = 5;
constexpr float kNodeSpacing = street_plan::kBlockPitch / (kChainNodes - 1);  ///< metres

/// A chain of nodes along the southmost street, which the chain tool links and writes into a map of its own.
void AddChain(Object& parent) {
    Object& chain = parent.CreateChild("RoadChain");
    auto& preprocessor = chain.Add<RoadMapPreprocessor>();
    auto& linker = chain.Add<CreatNodeLink>();
    RoadMap& map = SharedAsset<RoadMap>("Traffic/RoadChain", [](RoadMap&) {});
    preprocessor.m_RoadMapCars = map;
    linker.m_RoadMap = map;
    linker.roadMapPoints.resize(kChainNodes);
    const Vec3 start = street_plan::JunctionCentre(0, 0);
    for (int index = 0; index < kChainNodes; ++index) {
        auto& node =
            chain.CreateChild(CreatNodeLink::ID(index), start + Vec3::Right() * (index * kNodeSpacing)).Add<Node>();
        node.roadMapPreprocessor = preprocessor;
    }
}

/// A network as the click-to-place tool leaves it: its nodes in the order placed, the last one current.
void AddPlacedNetwork(Object& parent, std::string_view name, Vec3 start, TrafficPointClick& history,
                      Ref<Object>& current) {
    Object& network = parent.CreateChild(std::string(name));
    Ref<Node> previous;
    for (int index = 0; index < kChainNodes; ++index) {
        Object& placed = network.CreateChild("Node", start + Vec3::Forward() * (index * kNodeSpacing));
        auto& node = placed.Add<Node>();
        if (previous) node.NodeLinks.push_back({previous});
        previous = node;
        history.tmpArray.push_back(placed);
        current = placed;
    }
}

}  // namespace

void AddRoadTools(Object& trafficManager) {
    Object& tools = trafficManager.CreateChild("RoadTools");
    tools.Add<TrafficNodeClick>();
    auto& history = tools.Add<TrafficPointClick>();
    AddChain(trafficManager);
    AddPlacedNetwork(tools, TrafficPointClick::kVehicleNodes, street_plan::JunctionCentre(0, 1), history,
                     history.CarsNode);
    AddPlacedNetwork(tools, TrafficPointClick::kPedestrianNodes, street_plan::BlockCentre(0, 1), history,
                     history.PedestrainNode);
}

}  // namespace sample
