#pragma once

#include <string>
#include <vector>

#include "game/traffic/roads/node.h"
#include "game/world/roads/road_map.h"

namespace game {

/// An authoring tool on the parent of a chain of nodes named "Node (0)" to "Node (N-1)": links the chain, and writes
/// it as points into a road map.
class CreatNodeLink : public Component {
public:
    /// The chain in order; GetLinks adds to it.
    std::vector<Ref<Node>> nodeList;
    /// The points that SaveValueNode and GetIndexPoint write; its length says how many.
    std::vector<RoadMapPoint> roadMapPoints;
    /// Where GetIndexPoint adds the points.
    Ref<RoadMap> m_RoadMap;

    static std::string ID(int index);
    static std::string Element(int index);

    /// Adds the nodes of the hierarchy, depth first, and links them as a chain whose last node leads to the first.
    void GetLinks();
    /// Throws, and links nothing, on fewer than two nodes or a list that does not run from "Node (0)" to
    /// "Node (N-1)".
    static void GetElementLink(std::vector<Ref<Node>>& nodes);

    /// Takes each point's place from the node at its position, with room for its links.
    void SaveValueNode();
    /// Throws when the list holds no node for the position.
    void GetValueNode(std::vector<RoadMapPoint>& points, int index) const;

    /// Links the points as a two-way chain and adds copies of them to the road map after what it holds.
    void GetIndexPoint();
    static void PositionPoint(std::vector<RoadMapPoint>& points, int index);

    static void Describe(Description<CreatNodeLink>& type);
};

}  // namespace game
