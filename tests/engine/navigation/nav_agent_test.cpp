/*
 * Bakes a navigation mesh from box colliders and asks an agent for paths, steering and areas on
 * it. The fixture places the ground, the block and the agent, but the mesh comes only with
 * LoadMesh(), so a test adds its own colliders before that call. Baking through a cache file is
 * checked as well: it must give the same tiles as a fresh bake.
 */
#include "engine/navigation/nav_agent.h"

#include <filesystem>

#include "engine/base/files.h"
#include "engine/navigation/nav_area_mark.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/scene_bake.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

/// A block on open ground. The agent stands west of it and a little north, so the short way east is the northern one.
class NavAgentTest : public test::EngineTest {
protected:
    static constexpr Vec3 kEast{15, 0, 1};

    NavAgentTest() {
        // The ground's top lies at y = 0, and the block covers -5 to 5 in x and z.
        AddBox({0, -1, 0}, {60, 2, 60});
        AddBox({0, 5, 0}, {10, 10, 10});
        agent_.Host().SetPosition({-15, 0, 1});
    }

    static BoxCollider& AddBox(Vec3 center, Vec3 size) {
        auto& box = Make<BoxCollider>();
        box.Host().SetPosition(center);
        box.SetSize(size);
        return box;
    }

    // Bakes what the main scene holds at this moment. The holder is inactive while Mesh is set, so
    // the surface has its mesh by the time it becomes active.
    void LoadMesh() {
        auto& mesh = Asset::Create<NavMesh>();
        mesh.Baked = BakeNavTilesCached(GatherNavGeometry(Scene::Main(), LayerMask::All()), data_ / "cache.navmesh");
        Object& holder = Object::Create();
        holder.SetActive(false);
        holder.Add<NavSurface>().Mesh = mesh;
        holder.SetActive(true);
    }

    NavAgent& agent_ = Make<NavAgent>();
};

TEST_F(NavAgentTest, ACacheThatIsDamagedOrCannotBeWrittenOnlyCostsTime) {
    const NavGeometry geometry = GatherNavGeometry(Scene::Main(), LayerMask::All());
    const NavTiles fresh = BakeNavTiles(geometry);
    // The cache's file name ends in the baker's revision.
    WriteFile(data_ / fmt::format("damaged.navmesh.r{}", kNavBakerRevision), "UPNAV001, and then nothing that fits");
    // A plain file stands where the second cache path needs a folder, so that cache can't be
    // written.
    WriteFile(data_ / "file", "");
    for (const char* cache : {"damaged.navmesh", "file/cannot.navmesh"}) {
        EXPECT_EQ(BakeNavTilesCached(geometry, data_ / cache), fresh) << cache;
    }
}

TEST_F(NavAgentTest, ACacheThatAnEarlierBakerWroteIsNotRead) {
    const NavGeometry geometry = GatherNavGeometry(Scene::Main(), LayerMask::All());
    const NavTiles fresh = BakeNavTiles(geometry);
    NavTiles stale = fresh;
    stale.Tiles.front().Floors.clear();  // as an older baker might have made it from the same input
    // Neither the name without a revision nor the one before the current may be read. The first
    // stale tile lacks its floors, so using it would show up as a difference.
    for (const std::string& old : {std::string("old.navmesh"), fmt::format("old.navmesh.r{}", kNavBakerRevision - 1)}) {
        WriteFile(data_ / old, stale.Encode());
    }
    EXPECT_EQ(BakeNavTilesCached(geometry, data_ / "old.navmesh"), fresh);
    EXPECT_TRUE(std::filesystem::exists(data_ / fmt::format("old.navmesh.r{}", kNavBakerRevision)));
}

TEST_F(NavAgentTest, AnswersAtOnceAndPlansAnewWhenAnObstacleComesMovesOrGoes) {
    LoadMesh();
    agent_.SetDestination(kEast);
    EXPECT_GT(agent_.SteeringTarget().z, 5);
    EXPECT_NEAR(agent_.DesiredVelocity().Length(), agent_.Speed, 0.01f);

    auto& obstacle = Make<NavObstacle>();
    obstacle.Size = {2, 2, 12};
    // The obstacle covers z from 5 to 17 and closes the north side next to the block, which makes
    // the southern way shorter. At z = 20 it starts at 14 and leaves a gap. No frame runs in
    // between, so each answer has to reflect the change at once.
    obstacle.Host().SetPosition({0, 1, 11});
    EXPECT_LT(agent_.SteeringTarget().z, -5);

    obstacle.Host().SetPosition({0, 1, 20});
    EXPECT_GT(agent_.SteeringTarget().z, 5);
    obstacle.Host().SetPosition({0, 1, 11});
    EXPECT_LT(agent_.SteeringTarget().z, -5);
    obstacle.DestroyNow();
    EXPECT_GT(agent_.SteeringTarget().z, 5);
}

TEST_F(NavAgentTest, APlannerFollowsItsObjectAndNeverMovesIt) {
    LoadMesh();
    agent_.SetDestination(kEast);
    RunSeconds(1);
    EXPECT_EQ(agent_.Host().Position(), Vec3(-15, 0, 1));

    agent_.Host().SetPosition({10, 0, -20});
    EXPECT_EQ(agent_.SteeringTarget(), agent_.Destination());

    agent_.SetStopped(true);
    EXPECT_EQ(agent_.DesiredVelocity(), Vec3::Zero());
    agent_.SetEnabled(false);
    agent_.SetEnabled(true);
    EXPECT_FALSE(agent_.HasPath());
    agent_.SetDestination(kEast);
    EXPECT_GT(agent_.DesiredVelocity().Length(), 0);
}

TEST_F(NavAgentTest, OneThatMovesItselfSetsOffOnceAMeshLoads) {
    agent_.MovesItself = true;
    const Vec3 start = agent_.Host().Position();
    agent_.SetDestination(kEast);
    RunSeconds(0.5f);
    EXPECT_EQ(agent_.Host().Position(), start);

    // The destination is kept while there is no mesh, so loading one is enough to start the walk.
    LoadMesh();
    RunSeconds(12);
    EXPECT_LT(Distance(agent_.Host().Position(), kEast), 0.2f);
}

TEST_F(NavAgentTest, TheBakeLeavesOutBodiesAndTriggersButTakesTheirMarks) {
    // Both walls cross the straight way, at z = 6 and 8. A path of 20, from z = 1 to 21, shows
    // that neither is in the mesh.
    AddBox({-15, 1, 6}, {20, 2, 1}).Host().Add<Body>();
    AddBox({-15, 1, 8}, {20, 2, 1}).SetTrigger(true);
    BoxCollider& pond = AddBox({-15, 0, 20}, {10, 2, 10});
    pond.SetTrigger(true);
    pond.Host().Add<NavAreaMark>().Area = NavArea::Water;
    LoadMesh();

    agent_.SetDestination({-15, 0, 21});
    EXPECT_NEAR(agent_.FindPath({-15, 0, 21}).Length(), 20, 0.1f);
    // The pond starts at z = 15, 14 ahead of the agent, so 7 ahead is ground and 18 ahead is
    // water.
    EXPECT_EQ(agent_.SampleAhead(7).Area, NavArea::Ground);
    EXPECT_EQ(agent_.SampleAhead(18).Area, NavArea::Water);
}

}  // namespace
}  // namespace engine
