#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class Node;
class RoadMapPreprocessor;

/// A way from one node to a neighbour.
struct NodeLink {
    Ref<Node> Link;
    float SpacerLineWidth = 0;  ///< metres from the road's centre to the innermost lane

    static void Describe(Description<NodeLink>& type);
};

/// A point of the graph that a designer draws, and that is baked into a RoadMap.
class Node : public Component {
public:
    int LineCount = 1;                     ///< lanes each way
    float SpeedLimit = engine::kInfinity;  ///< km/h
    std::vector<NodeLink> NodeLinks;
    /// The older list of neighbours, which the bake does not read.
    std::vector<Ref<Node>> Links;
    Ref<RoadMapPreprocessor> roadMapPreprocessor;

    std::vector<Ref<Node>> GetLinkedNodesList() const;
    /// 0 without a link to it.
    float GetSpaceLineWidthToNode(Ref<Node> toNode) const;

    static void Describe(Description<Node>& type);
};

}  // namespace game
