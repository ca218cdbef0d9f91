/*
 * Answers questions about a node's neighbours by scanning NodeLinks, and exposes the fields of
 * nodes and links to reflection.
 */
#include "game/traffic/roads/node.h"

#include "engine/reflect/description.h"
#include "game/traffic/roads/road_map_preprocessor.h"

namespace game {

ENGINE_TYPE(Node);

void NodeLink::Describe(Description<NodeLink>& type) {
    type.Field("Link", &NodeLink::Link).Field("SpacerLineWidth", &NodeLink::SpacerLineWidth);
}

void Node::Describe(Description<Node>& type) {
    type.Field("LineCount", &Node::LineCount)
        .Field("SpeedLimit", &Node::SpeedLimit)
        .Range(0, engine::kInfinity)
        .Field("NodeLinks", &Node::NodeLinks)
        .Field("Links", &Node::Links)
        .Field("roadMapPreprocessor", &Node::roadMapPreprocessor);
}

std::vector<Ref<Node>> Node::GetLinkedNodesList() const {
    std::vector<Ref<Node>> nodes;
    // An empty link stays in the result as an empty entry, which the bake relies on to refuse it.
    for (const NodeLink& link : NodeLinks) nodes.push_back(link.Link);
    return nodes;
}

float Node::GetSpaceLineWidthToNode(Ref<Node> toNode) const {
    // When a neighbour is linked twice, the first link's width is given.
    const auto link = std::ranges::find(NodeLinks, toNode, &NodeLink::Link);
    return link == NodeLinks.end() ? 0 : link->SpacerLineWidth;
}

}  // namespace game
