#pragma once

#include <span>
#include <vector>

#include "game/traffic/roads/node.h"
#include "game/world/roads/road_map.h"

namespace game {

/// An authoring tool: bakes the nodes that are its children into a road map.
class RoadMapPreprocessor : public Component {
public:
    /// The map that is written, for roads or for sidewalks.
    Ref<RoadMap> m_RoadMapCars;

    // For CreatePoint.
    Ref<Node> currentNode;
    int distanceBetween2Point = 0;  ///< metres
    LayerMask layerMask;            ///< what counts as ground

    /// Throws when a child is no Node.
    void CreateDataRoadMap();
    /// Lays a chain of nodes along +x from `currentNode`, for as long as there is ground.
    void CreatePoint();

    /// The linked nodes, depth first, and then the points that cut long edges into equal pieces.
    /// Throws on an empty or one-way link: CureNodes mends those.
    static std::vector<RoadMapPoint> PrebuildRoadPoints(std::span<const Ref<Node>> nodes);
    /// Drops links to nothing and to the node itself, and gives every other its reverse.
    static void CureNodes(std::span<const Ref<Node>> nodes);
    /// CureNodes on the nodes below, as a step before the bake.
    void CureChildNodes();

    static void Describe(Description<RoadMapPreprocessor>& type);
};

}  // namespace game
