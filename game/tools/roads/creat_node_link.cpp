/*
 * Turns an ordered chain of nodes into links twice over: GetLinks writes references into the nodes
 * themselves, while SaveValueNode and GetIndexPoint write index links into points for a road map.
 * Both halves start from nodeList, so it has to be filled first. SaveValueNode belongs before
 * GetIndexPoint, because it sizes the link slots that PositionPoint then fills. The two shapes
 * differ at the end: the last node leads to the first, the last point back to its neighbour.
 */
#include "game/tools/roads/creat_node_link.h"

#include <fmt/core.h>

#include "engine/base/error.h"
#include "engine/reflect/description.h"

namespace game {
namespace {

constexpr int kChainLineCount = 1;
constexpr float kChainSpeedLimit = 60;  ///< km/h

/// A chain needs two ends.
constexpr int kShortestChain = 2;

}  // namespace

ENGINE_TYPE(CreatNodeLink);

void CreatNodeLink::Describe(Description<CreatNodeLink>& type) {
    type.Field("nodeList", &CreatNodeLink::nodeList)
        .Field("roadMapPoints", &CreatNodeLink::roadMapPoints)
        .Field("m_RoadMap", &CreatNodeLink::m_RoadMap)
        .Method("GetLinks", &CreatNodeLink::GetLinks)
        .Method("SaveValueNode", &CreatNodeLink::SaveValueNode)
        .Method("GetIndexPoint", &CreatNodeLink::GetIndexPoint);
}

// GetElementLink compares object names with this text exactly, blank and brackets included: index
// 3 gives "Node (3)".
std::string CreatNodeLink::ID(int index) {
    return fmt::format("Node ({})", index);
}

std::string CreatNodeLink::Element(int index) {
    return fmt::format("Element {}", index);
}

void CreatNodeLink::GetLinks() {
    // The list is not emptied first, so entries already in it count towards the length from which
    // the last node's expected name is made.
    for (const Ref<Node>& node : Host().FindAllInChildren<Node>()) nodeList.push_back(node);
    GetElementLink(nodeList);
}

void CreatNodeLink::GetElementLink(std::vector<Ref<Node>>& nodes) {
    const int count = engine::Count(nodes);
    // The ends are known by name, so a chain out of order would reach past the list's ends.
    if (count < kShortestChain)
        throw engine::Error("a chain of nodes needs {} at least, not {}", kShortestChain, count);
    // Both ends are checked before the loop below, so a wrong name throws while the nodes' links
    // are still untouched. For four nodes the names must be "Node (0)" and "Node (3)".
    for (const auto& [end, name] : {std::pair{nodes.front(), ID(0)}, std::pair{nodes.back(), ID(count - 1)}}) {
        if (!end || end->Host().Name() != name) throw engine::Error("the chain of nodes must end in {}", name);
    }
    // Four nodes get these links: 0 to 1, 1 to 0 and 2, 2 to 1 and 3, 3 to 0. Links are appended,
    // so those a node had before stay in front.
    for (int index = 0; index < count; ++index) {
        Node& node = *engine::At(nodes, index);
        const std::string& name = node.Host().Name();
        if (name == ID(0)) {
            node.Links.push_back(engine::At(nodes, index + 1));
        } else if (name == ID(count - 1)) {
            node.Links.push_back(nodes.front());
        } else {
            node.Links.push_back(nodes[index - 1]);
            node.Links.push_back(nodes[index + 1]);
        }
    }
}

void CreatNodeLink::SaveValueNode() {
    // Checked ahead of the loop, so a list that is too short throws before a point is changed.
    // Surplus nodes are ignored.
    if (engine::Count(nodeList) < engine::Count(roadMapPoints)) {
        throw engine::Error("{} points need as many nodes, not {}", roadMapPoints.size(), nodeList.size());
    }
    for (int index = 0; index < engine::Count(roadMapPoints); ++index) GetValueNode(roadMapPoints, index);
}

void CreatNodeLink::GetValueNode(std::vector<RoadMapPoint>& points, int index) const {
    const Ref<Node>& node = engine::At(nodeList, index);
    if (!node) throw engine::Error("the node at {} of the list is gone", index);
    RoadMapPoint& point = engine::At(points, index);
    const bool isEnd = index == 0 || index == engine::Count(points) - 1;
    point.Point = node->Host().Position();
    // An end has one neighbour and an inner point two. Assigning drops the point's earlier links
    // and leaves blank slots, whose indices PositionPoint sets later.
    point.links.assign(isEnd ? 1 : 2, RoadMapLink{});
    point.LineCount = kChainLineCount;
    point.SpeedLimit = kChainSpeedLimit;
}

void CreatNodeLink::GetIndexPoint() {
    if (!m_RoadMap) throw engine::Error("{} has no road map to write", Host().Path());
    if (engine::Count(roadMapPoints) < kShortestChain) {
        throw engine::Error("a chain of points needs {} at least, not {}", kShortestChain, roadMapPoints.size());
    }
    // The links count positions in this list; in the map they follow what it already holds.
    const int earlier = m_RoadMap->Count();
    for (int index = 0; index < engine::Count(roadMapPoints); ++index) {
        PositionPoint(roadMapPoints, index);
        RoadMapPoint copy = roadMapPoints[index];
        // The shift is made on the copy, so roadMapPoints keeps its own numbering. With 10 points
        // already in the map, three new ones link to 11, to 10 and 12, and to 11.
        for (RoadMapLink& link : copy.links) link.index += earlier;
        m_RoadMap->Add(std::move(copy));
    }
}

void CreatNodeLink::PositionPoint(std::vector<RoadMapPoint>& points, int index) {
    std::vector<RoadMapLink>& links = engine::At(points, index).links;
    if (index == 0) {
        engine::At(links, 0).index = 1;
        return;
    }
    // The first slot leads back and the second forward. The last point has no second slot, so it
    // is left out of the step below.
    engine::At(links, 0).index = index - 1;
    if (index != engine::Count(points) - 1) engine::At(links, 1).index = index + 1;
}

}  // namespace game
