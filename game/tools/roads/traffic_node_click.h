#pragma once

#include "game/traffic/roads/node.h"

namespace game {

/// An authoring tool that adds a one-way link between two chosen nodes, or takes away a node's last link. The
/// reverse links come from RoadMapPreprocessor::CureNodes before the bake.
class TrafficNodeClick : public Component {
public:
    Ref<Node> sourceNode;  ///< receives the link
    Ref<Node> linkedNode;  ///< the link leads here
    bool sourceNodeIsSet = false;
    bool linkedNodeIsSet = false;
    /// The link to be added.
    NodeLink newLink;

    /// Only with both nodes chosen; then forgets them.
    void CreateLink();
    void ClearSources();
    /// Only with a source chosen, which stays chosen.
    void DeleteLink();

    static void Describe(Description<TrafficNodeClick>& type);
};

}  // namespace game
