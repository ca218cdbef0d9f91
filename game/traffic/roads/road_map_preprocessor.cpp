/*
 * Turns a graph of linked nodes into a flat list of road points that refer to each other by index.
 * The bake first walks the nodes depth first, giving each one a point, and then cuts edges that
 * are too long by appending points between their ends. It needs every link to have a reverse,
 * which curing the nodes provides. A separate tool lays chains of new nodes over the ground,
 * linked both ways from the start.
 */
#include "game/traffic/roads/road_map_preprocessor.h"

#include <map>

#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "game/traffic/traffic_manager.h"

namespace game {
namespace {

constexpr float kGroundProbeRadius = 12;  ///< metres

/// The points of one bake.
class Bake {
public:
    std::vector<RoadMapPoint> points;

    /// Adds the node and all that it leads to, and gives its index.
    int NodeBypass(Node& node) {
        // The index is given out before the neighbours are walked, so a road that leads back here
        // finds the entry and returns instead of recursing without end.
        const auto [entry, isNew] = nodeToPoints.try_emplace(node, engine::Count(points));
        const int index = entry->second;
        if (!isNew) return index;

        // A node's limit is infinite by default; the map stores kNoSpeedLimit at most.
        points.push_back({node.Host().Position(), {}, node.LineCount, std::min(node.SpeedLimit, kNoSpeedLimit)});
        for (const Ref<Node>& linked : node.GetLinkedNodesList()) {
            // The cutting of an edge rewrites the links at both of its ends, so a missing reverse
            // is refused here.
            if (!linked || !engine::Contains(linked->GetLinkedNodesList(), &node)) {
                throw engine::Error("{} has an empty or one-way link", node.Host().Path());
            }
            const int linkedIndex = NodeBypass(*linked);
            // The point is looked up by index again, because the recursion has appended points and
            // may have moved the list in memory.
            engine::At(points, index).links.push_back({linkedIndex, node.GetSpaceLineWidthToNode(linked)});
        }
        return index;
    }

    /// Cuts the long edges of a point. One that was cut from its other end is short by now.
    void RoadPointDistanceBypass(int index) {
        // Cutting replaces links in place and adds none to this point, so the slots keep their
        // meaning. The point itself is fetched anew each time round, since the cut may have moved
        // it.
        for (size_t slot = 0; slot < engine::At(points, index).links.size(); ++slot) {
            const RoadMapPoint& point = engine::At(points, index);
            const float length = Distance(point.Point, engine::At(points, point.links[slot].index).Point);
            if (length > TrafficManager::NodesMaxDistance) {
                Split(index, slot, engine::ToInt(length / TrafficManager::NodesMaxDistance));
            }
        }
    }

private:
    void Split(int from, size_t slot, int cuts) {
        RoadMapLink& there = engine::At(engine::At(points, from).links, slot);
        const int far = there.index;
        const int first = engine::Count(points);
        const int last = first + cuts - 1;
        // Every link has a reverse, as the walk through the nodes made sure, but a doubled link shares one.
        std::vector<RoadMapLink>& farLinks = engine::At(points, far).links;
        // After a cut, the far end's link names the last new point and no longer `from`. A second
        // link to the same far point then finds no reverse, unless that was doubled too.
        const auto reverse = std::ranges::find(farLinks, from, &RoadMapLink::index);
        if (reverse == farLinks.end()) throw engine::Error("road point {} has two links to point {}", from, far);
        RoadMapLink& back = *reverse;
        // The two directions may hold different widths, and all pieces take the mean: 2 and 4
        // metres become 3 both ways.
        const float width = (there.SpacerLineWidth + back.SpacerLineWidth) / 2;
        // Both links are written before the loop below, because its push_back can move the points
        // and leave these references dangling.
        back = {last, width};
        there = {first, width};

        const Vec3 start = engine::At(points, from).Point;
        const Vec3 end = engine::At(points, far).Point;
        const int lineCount = engine::At(points, from).LineCount;
        for (int index = first; index <= last; ++index) {
            // Two cuts give shares of 1/3 and 2/3, and so three equal pieces. The ends themselves,
            // at 0 and 1, already have points.
            const float share = static_cast<float>(index - first + 1) / static_cast<float>(cuts + 1);
            points.push_back(
                {.Point = Lerp(start, end, share),
                 .links = {{index == first ? from : index - 1, width}, {index == last ? far : index + 1, width}},
                 .LineCount = lineCount});
        }
    }

    std::map<Ref<Node>, int> nodeToPoints;
};

// Keeps both lists of neighbours in step. It takes two calls, one from each side, to make a link
// that the bake accepts.
void LinkOneWay(Node& from, Node& to) {
    from.NodeLinks.push_back({to});
    from.Links.push_back(to);
}

}  // namespace

ENGINE_TYPE(RoadMapPreprocessor);

void RoadMapPreprocessor::Describe(Description<RoadMapPreprocessor>& type) {
    type.Field("m_RoadMapCars", &RoadMapPreprocessor::m_RoadMapCars)
        .Field("currentNode", &RoadMapPreprocessor::currentNode)
        .Field("distanceBetween2Point", &RoadMapPreprocessor::distanceBetween2Point)
        .Field("layerMask", &RoadMapPreprocessor::layerMask)
        .Method("CreateDataRoadMap", &RoadMapPreprocessor::CreateDataRoadMap)
        .Method("CreatePoint", &RoadMapPreprocessor::CreatePoint)
        .Method("CureNodes", &RoadMapPreprocessor::CureChildNodes);
}

void RoadMapPreprocessor::CreateDataRoadMap() {
    std::vector<Ref<Node>> nodes;
    for (const Ref<Object>& child : Host().Children()) nodes.push_back(child->Get<Node>());
    m_RoadMapCars->m_Details = PrebuildRoadPoints(nodes);
}

std::vector<RoadMapPoint> RoadMapPreprocessor::PrebuildRoadPoints(std::span<const Ref<Node>> nodes) {
    Bake bake;
    for (const Ref<Node>& node : nodes) {
        // A node without links gets no point. If another node links to it, the walk from there
        // throws, as that link is one-way.
        if (!node->NodeLinks.empty()) bake.NodeBypass(*node);
    }
    // The count is taken before the first cut, so the points that cutting appends are not visited
    // themselves.
    for (int index = 0, count = engine::Count(bake.points); index < count; ++index) bake.RoadPointDistanceBypass(index);
    Log::Info("{} road points", bake.points.size());
    return std::move(bake.points);
}

void RoadMapPreprocessor::CureNodes(std::span<const Ref<Node>> nodes) {
    for (const Ref<Node>& node : nodes) {
        // Links to itself must go before the loop below: a node that is its own neighbour could
        // have its list grown while that list is being walked.
        std::erase_if(node->NodeLinks, [&](const NodeLink& link) { return !link.Link || link.Link == node; });
        for (const auto& [linked, width] : node->NodeLinks) {
            // The reverse takes over the width. A reverse that is already there keeps its own,
            // even if the two differ.
            if (!engine::Contains(linked->GetLinkedNodesList(), node)) linked->NodeLinks.push_back({node, width});
        }
    }
}

void RoadMapPreprocessor::CureChildNodes() {
    CureNodes(Host().FindAllInChildren<Node>());
}

void RoadMapPreprocessor::CreatePoint() {
    // With a step of 0 the probe would stay on one spot, and over ground the loop would never end.
    if (distanceBetween2Point == 0) throw engine::Error("a chain of nodes needs a step other than 0");
    const Vec3 step = Vec3::Right() * static_cast<float>(distanceBetween2Point);
    for (Vec3 nextPosition = currentNode->Host().LocalPosition() + step;
         !engine::Physics::OverlapSphere(nextPosition, kGroundProbeRadius, layerMask).empty(); nextPosition += step) {
        Node& nextNode = engine::CloneWith(*currentNode, Host());
        nextNode.Host().SetName("Node");
        nextNode.Host().SetLocalPosition(nextPosition);
        nextNode.roadMapPreprocessor = this;
        // The clone starts with the links of the node it was copied from. Clearing them leaves it
        // with just the link back, and later the one to its successor.
        nextNode.Links.clear();
        nextNode.NodeLinks.clear();
        LinkOneWay(nextNode, *currentNode);
        LinkOneWay(*currentNode, nextNode);
        // The newest node becomes the current one, so another call carries on from the end of the
        // chain.
        currentNode = nextNode;
    }
}

}  // namespace game
