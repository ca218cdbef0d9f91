/*
 * Checks the tools that lay out traffic roads in the editor: linking a chain of nodes, writing a
 * chain into a road map, adding and removing single links, and undoing placed nodes. Chains are
 * built with the names the tool expects, and links are compared as indices so that a failure is
 * easy to read. Several tests also check that a refused call leaves nodes, points and map
 * unchanged. The last test compares a whole city linked through the tool with the same plan baked
 * directly.
 */
#include "engine/base/error.h"
#include "game/tools/roads/creat_node_link.h"
#include "game/tools/roads/traffic_node_click.h"
#include "game/tools/roads/traffic_point_click.h"
#include "game/traffic/roads/road_map_preprocessor.h"
#include "sample/city/street_plan.h"
#include "sample/traffic/road_maps.h"
#include "tests/support/engine_test.h"

namespace {

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;

// Reduces a point's links to their target indices, in link order.
std::vector<int> Indices(const RoadMapPoint& point) {
    std::vector<int> indices;
    for (const RoadMapLink& link : point.links) indices.push_back(link.index);
    return indices;
}

class RoadTools : public test::EngineTest {
protected:
    RoadTools() { Restart(/*editMode=*/true); }

    /// A chain tool over nodes named "Node (0)" and on, at one metre apart.
    CreatNodeLink& Chain(int count) {
        auto& tool = Make<CreatNodeLink>("Chain");
        for (int index = 0; index < count; ++index) {
            // The index sets both the name and the x position, so node 2 is called "Node (2)" and
            // stands at x = 2. Nodes are appended to nodes_, so a test that builds a second chain
            // has to clear the list first.
            nodes_.push_back(tool.Host().CreateChild(CreatNodeLink::ID(index), Vec3{float(index), 0, 0}).Add<Node>());
        }
        return tool;
    }

    std::vector<int> LinkedIndices(const Node& node) const {
        std::vector<int> indices;
        for (const Ref<Node>& linked : node.Links) {
            // A link to a node outside nodes_ gives the size of the list, an index no real node
            // has, so the comparison fails visibly.
            indices.push_back(static_cast<int>(std::ranges::find(nodes_, linked) - nodes_.begin()));
        }
        return indices;
    }

    std::vector<Ref<Node>> nodes_;
};

TEST_F(RoadTools, AChainLinksItsNeighboursAndItsLastNodeToTheFirst) {
    CreatNodeLink& tool = Chain(4);
    tool.GetLinks();
    // The ends differ from the middle: the first node links only forward and the last only to node
    // 0, not back to node 2.
    EXPECT_THAT(LinkedIndices(*nodes_[0]), ElementsAre(1));
    EXPECT_THAT(LinkedIndices(*nodes_[1]), ElementsAre(0, 2));
    EXPECT_THAT(LinkedIndices(*nodes_[2]), ElementsAre(1, 3));
    EXPECT_THAT(LinkedIndices(*nodes_[3]), ElementsAre(0));

    // A second run adds the nodes to the list again, where the chain's last is no longer named as the last.
    EXPECT_THROW(tool.GetLinks(), engine::Error);
    // The refused run has still added its four nodes to the list, 4 + 4 = 8, but the links are as
    // the first run left them.
    EXPECT_EQ(tool.nodeList.size(), 8u);
    EXPECT_THAT(LinkedIndices(*nodes_[3]), ElementsAre(0));
}

TEST_F(RoadTools, PointsAreWrittenAsATwoWayChainAfterWhatTheMapHolds) {
    CreatNodeLink& tool = Chain(4);
    tool.GetLinks();
    // The tool needs a node for each point, so the points are sized to the four nodes.
    tool.roadMapPoints.resize(4);
    tool.m_RoadMap = Asset::Create<RoadMap>();
    // One point already in the map shifts everything written later by 1: the tool's point 0
    // becomes map point 1, and its link to 1 becomes a link to 2.
    tool.m_RoadMap->Add({});
    // Takes the positions from the nodes, which has to happen before the points are written to the
    // map.
    tool.SaveValueNode();
    tool.GetIndexPoint();

    const RoadMap& map = *tool.m_RoadMap;
    ASSERT_EQ(map.Count(), 5);
    EXPECT_THAT(Indices(map[1]), ElementsAre(2));
    EXPECT_THAT(Indices(map[2]), ElementsAre(1, 3));
    EXPECT_THAT(Indices(map[3]), ElementsAre(2, 4));
    // Unlike the node links, the written chain is open: its last point links back to 3 and not
    // round to the start.
    EXPECT_THAT(Indices(map[4]), ElementsAre(3));
    for (int index = 1; index <= 4; ++index) {
        EXPECT_EQ(map[index].Point, (Vec3{float(index - 1), 0, 0}));
        EXPECT_EQ(map[index].LineCount, 1);
        EXPECT_EQ(map[index].SpeedLimit, 60);
    }
    // The tool keeps its own positions, so that another run writes the same.
    EXPECT_THAT(Indices(tool.roadMapPoints[3]), ElementsAre(2));
}

TEST_F(RoadTools, ChainsThatWouldReachOutsideTheirListsAreRefusedUntouched) {
    // Each case breaks one precondition in act and names a piece of the error text in fault, so
    // that a refusal for another reason does not pass.
    struct Case {
        std::string name;
        std::function<void(CreatNodeLink&)> act;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {"one node",
         [](CreatNodeLink& tool) {
             tool.nodeList.resize(1);
             tool.GetElementLink(tool.nodeList);
         },
         "needs 2"},
        {"out of order",
         [](CreatNodeLink& tool) {
             // Puts "Node (1)" in the place where "Node (0)" has to stand.
             std::swap(tool.nodeList[0], tool.nodeList[1]);
             tool.GetElementLink(tool.nodeList);
         },
         "Node (0)"},
        {"last misnamed",
         [](CreatNodeLink& tool) {
             // In a chain of three the last node has to be called "Node (2)".
             tool.nodeList.back()->Host().SetName("Node");
             tool.GetElementLink(tool.nodeList);
         },
         "Node (2)"},
        {"more points than nodes",
         [](CreatNodeLink& tool) {
             // Four points against three nodes would read past the end of the node list.
             tool.roadMapPoints.resize(4);
             tool.SaveValueNode();
         },
         "as many nodes"},
        {"one point",
         [](CreatNodeLink& tool) {
             tool.roadMapPoints.resize(1);
             // The map is supplied so that the single point is the only thing wrong.
             tool.m_RoadMap = Asset::Create<RoadMap>();
             tool.GetIndexPoint();
         },
         "needs 2"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        nodes_.clear();
        CreatNodeLink& tool = Chain(3);
        // GetLinks is not called here, so the list is filled by hand.
        tool.nodeList = nodes_;
        try {
            each.act(tool);
            ADD_FAILURE() << "not refused";
        } catch (const engine::Error& failure) {
            EXPECT_THAT(failure.what(), HasSubstr(each.fault));
        }
        // A refusal must come before any writing: no node or point may have gained a link, and a
        // map, where the case set one, must still be empty.
        for (const Ref<Node>& node : nodes_) EXPECT_THAT(node->Links, testing::IsEmpty());
        for (const RoadMapPoint& point : tool.roadMapPoints) EXPECT_THAT(point.links, testing::IsEmpty());
        if (tool.m_RoadMap) {
            EXPECT_EQ(tool.m_RoadMap->Count(), 0);
        }
        tool.Host().DestroyNow();
    }
}

TEST_F(RoadTools, ALinkNeedsBothNodesAndTheLastLinkCanBeTakenBack) {
    auto& tool = Make<TrafficNodeClick>();
    auto& from = Make<Node>("From");
    auto& to = Make<Node>("To");
    tool.sourceNode = from;
    tool.sourceNodeIsSet = true;
    // With only the source chosen nothing is linked, and the choice is kept so that the second
    // node can still be picked.
    tool.CreateLink();
    EXPECT_TRUE(from.NodeLinks.empty());
    EXPECT_TRUE(tool.sourceNodeIsSet);

    tool.linkedNode = to;
    tool.linkedNodeIsSet = true;
    // Settings made on newLink go into the next link. Creating it resets them, so the width of 2
    // does not leak into the one after.
    tool.newLink.SpacerLineWidth = 2;
    tool.CreateLink();
    ASSERT_EQ(from.NodeLinks.size(), 1u);
    EXPECT_EQ(from.NodeLinks[0].Link, &to);
    EXPECT_EQ(from.NodeLinks[0].SpacerLineWidth, 2);
    EXPECT_FALSE(tool.sourceNodeIsSet || tool.linkedNodeIsSet || tool.sourceNode);
    EXPECT_EQ(tool.newLink.SpacerLineWidth, 0);
    EXPECT_TRUE(log_.Contains("New link added in: From to: To"));

    // CreateLink cleared the source, so it has to be chosen again before a link can be deleted.
    tool.sourceNode = from;
    tool.sourceNodeIsSet = true;
    tool.DeleteLink();
    EXPECT_TRUE(from.NodeLinks.empty());
    EXPECT_TRUE(log_.Contains("Last link in: Fromwas been deleted."));
    // With no links left the call only logs, and the source stays chosen.
    tool.DeleteLink();
    EXPECT_TRUE(log_.Contains("From don't have links."));
    EXPECT_EQ(tool.sourceNode, &from);
}

TEST_F(RoadTools, UndoDestroysTheLastNodeAndMakesTheOneBeforeCurrentInItsNetwork) {
    auto& tool = Make<TrafficPointClick>();
    Object& vehicles = Object::Create(std::string(TrafficPointClick::kVehicleNodes));
    Object& pedestrians = Object::Create(std::string(TrafficPointClick::kPedestrianNodes));
    // The parent decides the network: children of the vehicle object are car nodes, the others
    // pedestrian nodes.
    const Ref<Object> road = vehicles.CreateChild("Node");
    const Ref<Object> walk = pedestrians.CreateChild("Node");
    const Ref<Object> last = vehicles.CreateChild("Node");
    walk->Add<Node>().NodeLinks.push_back({road->Add<Node>()});
    // The history runs from oldest to newest and mixes both networks.
    tool.tmpArray = {road, walk, last};
    tool.CarsNode = last;

    tool.CtrlZ();
    EXPECT_FALSE(last);
    // The node before the destroyed one is a pedestrian node, so it becomes current there and the
    // car side is emptied.
    EXPECT_EQ(tool.PedestrainNode, walk);
    EXPECT_EQ(tool.CarsNode, nullptr);
    // Clears the links of the node that the undo has just made current.
    tool.ClearLastLinks();
    EXPECT_TRUE(walk->Get<Node>().NodeLinks.empty());

    tool.CtrlZ();
    EXPECT_EQ(tool.CarsNode, road);
    // A history of one leaves the current nodes as they were, and then there is nothing to undo.
    tool.CtrlZ();
    EXPECT_FALSE(road);
    EXPECT_TRUE(tool.tmpArray.empty());
    tool.CtrlZ();
    EXPECT_EQ(TrafficPointClick::Instance(), &tool);
}

TEST_F(RoadTools, TheCitysRoadsLinkedThroughTheToolBakeAsTheirPlanDoes) {
    const RoadMap& linked = sample::CarRoadMap();

    // The same plan is built a second time from plain nodes, with links given as pairs of indices
    // into its points.
    const sample::street_plan::RouteGraph plan = sample::street_plan::Roads();
    std::vector<Ref<Node>> nodes;
    for (const Vec3 point : plan.Points) {
        nodes.push_back(Make<Node>());
        nodes.back()->Host().SetPosition(point);
    }
    for (const auto& [from, to] : plan.Links) nodes[from]->NodeLinks.push_back({nodes[to]});
    // The nodes are cured before baking, and the baked points are what the tool's map is compared
    // with.
    RoadMapPreprocessor::CureNodes(nodes);
    const std::vector<RoadMapPoint> baked = RoadMapPreprocessor::PrebuildRoadPoints(nodes);

    // Stops the test on a different count, since the loop below indexes both lists.
    ASSERT_EQ(linked.Count(), engine::Count(baked));
    for (int index = 0; index < linked.Count(); ++index) {
        EXPECT_EQ(linked[index].Point, baked[index].Point);
        EXPECT_EQ(Indices(linked[index]), Indices(baked[index])) << index;
        EXPECT_EQ(linked[index].LineCount, baked[index].LineCount);
    }
}

}  // namespace
