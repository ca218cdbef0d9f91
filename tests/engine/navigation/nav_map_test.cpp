#include "engine/navigation/nav_map.h"

#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/navigation/nav_bake.h"

namespace engine {
namespace {

/// A square of 100 m with a block of 20 m in the middle.
NavGeometry Square() {
    NavGeometry geometry;
    geometry.AddBox({0, -1, 0}, {100, 2, 100});
    geometry.AddBox({0, 5, 0}, {20, 10, 20});
    return geometry;
}

TEST(NavMap, LeadsRoundABlockAndKeepsClearOfItsWalls) {
    NavMap map(BakeNavTiles(Square()));
    const NavPath path = map.FindPath({-20, 0, 1}, {20, 0, 1});

    ASSERT_TRUE(path.IsComplete());
    EXPECT_NEAR(path.Length(), 48, 1.5f);
    for (float walked = 0; walked < path.Length(); walked += 0.25f) {
        const Vec3 point = map.SampleAlong(path, walked).Position;
        EXPECT_GT(std::max(std::abs(point.x), std::abs(point.z)), 10.2f);
    }
    EXPECT_EQ(map.FindPath({-45, 0, -40}, {40, 0, -17}).Corners().size(), 2u) << "open ground is crossed straight";
}

TEST(NavMap, AWalkerWeavingAlongItsWayIsLedAsIfItAskedAfresh) {
    // Walls across a square, open at alternate ends, make a way that turns at every one of them.
    NavGeometry geometry;
    geometry.AddBox({0, -1, 0}, {100, 2, 100});
    for (int wall = 0; wall < 4; ++wall) {
        geometry.AddBox({wall % 2 == 0 ? -10.0f : 10.0f, 1, -30.0f + 15 * wall}, {80, 2, 1});
    }
    NavMap map(BakeNavTiles(geometry));
    constexpr Vec3 kStart{0, 0, -45}, kGoal{0, 0, 45};
    constexpr float kStride = 0.4f, kWeave = 1.2f;

    // On foot, and at the height of a car's middle, which no polygon is within a step of.
    for (const float height : {0.0f, 0.8f}) {
        const NavPath guide = map.FindPath(kStart, kGoal);
        ASSERT_TRUE(guide.IsComplete());
        ASSERT_GE(guide.Corners().size(), 6u);
        NavPath path = guide;
        for (float walked = kStride; walked < guide.Length(); walked += kStride) {
            // Along the way, swinging from side to side of it, so that the first corner comes and goes.
            const NavPathSample here = map.SampleAlong(guide, walked);
            const Vec3 ahead = map.SampleAlong(guide, walked + kStride).Position;
            const float swing = std::lround(walked / kStride) % 2 == 0 ? kWeave : -kWeave;
            const Vec3 swung = here.Position + Cross(ahead - here.Position, Vec3::Up()).Normalized() * swing;
            const auto footing = map.Footing(swung);
            const bool open = footing && Distance(footing->Position.Flat(), swung.Flat()) < 0.01f;
            const Vec3 walker = (open ? footing->Position : here.Position) + Vec3{0, height, 0};

            map.Advance(path, walker);
            // A search from here may pick other polygons, which can add a corner on a tile's edge.
            const std::string where = fmt::format("{} m up, {} m along", height, walked);
            EXPECT_NEAR(path.Length(), map.FindPath(walker, kGoal).Length(), 0.2f) << where;
            EXPECT_EQ(std::ranges::adjacent_find(path.Corners()), path.Corners().end()) << where;
            for (float along = 0; along < path.Length(); along += 0.5f) {
                const Vec3 point = map.SampleAlong(path, along).Position;
                EXPECT_LT(Distance(map.Footing(point).value().Position, point), 0.1f) << where << ", " << along;
            }
        }
    }
}

TEST(NavMap, AGoalOutOfReachGivesTheNearestPoint) {
    NavMap map(BakeNavTiles(Square()));
    const auto endOfPathTo = [&](Vec3 goal) { return map.FindPath({-30, 0, 0}, goal).Corners().back(); };

    EXPECT_LT(Distance(endOfPathTo({0, 0, 90}), {0, 0, 49.3f}), 0.5f) << "beyond the edge";
    EXPECT_LT(Distance(endOfPathTo({-8, 0, 0}), {-10.6f, 0, 0}), 0.5f) << "inside the block";
    EXPECT_FALSE(map.FindPath({-30, 0, 0}, {-8, 10, 0}).IsComplete()) << "on its roof";
    EXPECT_TRUE(map.FindPath({0, 0, 90}, {0, 0, 20}).IsEmpty()) << "starting off the mesh";
}

TEST(NavMap, ClimbsAKerbButNotAWallAndTellsWaterApart) {
    NavGeometry geometry = Square();
    geometry.AddBox({-30, 0.1f, 0}, {4, 0.2f, 60});
    geometry.AddBox({30, 0.4f, 0}, {4, 0.8f, 60});
    geometry.AddVolume({0, 0, 40}, {100, 2, 20}, {}, NavArea::Water);
    NavMap map(BakeNavTiles(geometry));

    EXPECT_NEAR(map.FindPath({-40, 0, 0}, {-20, 0, 0}).Length(), 20, 0.1f);
    EXPECT_GT(map.FindPath({40, 0, 0}, {20, 0, 0}).Length(), 60);

    const NavPath toWater = map.FindPath({0, 0, 20}, {0, 0, 40});
    EXPECT_EQ(map.SampleAlong(toWater, 5).Area, NavArea::Ground);
    EXPECT_EQ(map.SampleAlong(toWater, 15).Area, NavArea::Water);
    EXPECT_NEAR(map.SampleAlong(toWater, 50).Distance, 20, 0.1f);
}

TEST(NavMap, StandsEveryOpenPointWhereItIsAcrossTilesAndFloors) {
    // Posts every 6 m cut the floor into small polygons.
    NavGeometry geometry = Square();
    for (float x = -45; x < 50; x += 6) {
        for (float z = -45; z < 50; z += 6) {
            if (std::max(std::abs(x), std::abs(z)) > 12) geometry.AddBox({x, 1, z}, {1, 2, 1});
        }
    }
    NavMap map(BakeNavTiles(geometry));
    const auto nearPost = [](float coordinate) { return std::abs(std::remainder(coordinate - 3, 6.0f)) < 1.5f; };

    // The steps land on the edges of tiles, and of the cells that the search sorts their polygons into.
    for (float x = -47; x <= 47; x += 0.75f) {
        for (float z = -47; z <= 47; z += 0.75f) {
            const float fromBlock = std::max(std::abs(x), std::abs(z));
            if ((fromBlock >= 9 && fromBlock <= 11) || (nearPost(x) && nearPost(z))) continue;
            const Vec3 at = fromBlock < 9 ? Vec3{x, 10, z} : Vec3{x, 0, z};
            const auto footing = map.Footing(at);
            ASSERT_TRUE(footing) << x << ", " << z;
            EXPECT_LT(Distance(footing->Position.Flat(), at.Flat()), 0.01f) << x << ", " << z;
        }
    }
}

TEST(NavMap, ATurnedCutClosesOnlyItsOwnStripAndHeals) {
    NavMap map(BakeNavTiles(Square()));
    const auto offMesh = [&](Vec3 at) { return Distance(map.Footing(at).value().Position, at) > 0.3f; };
    const auto cut = map.AddCut({.Center = {30, 1, 30}, .Size = {1, 2, 14}, .Yaw = 45});
    EXPECT_TRUE(offMesh({33, 0, 33}));
    EXPECT_FALSE(offMesh({33, 0, 27}));

    map.RemoveCut(*cut);
    EXPECT_FALSE(offMesh({33, 0, 33}));
}

TEST(NavMap, CutsChangedTogetherBeyondTheQueueAndTheRoomForCutsAllTakeEffect) {
    NavMap map(BakeNavTiles(Square()));
    const auto offMesh = [&](Vec3 at) { return Distance(map.Footing(at).value().Position, at) > 0.3f; };
    // More than the tile cache queues at once, and moved all together, more than it has room for at once.
    constexpr int kSide = 10;
    // In rows north of the block, moved half the way to the next in the row.
    const auto spot = [](int index, float shift) {
        return Vec3{-45 + 9.0f * (index % kSide) + shift, 0, 14 + 3.0f * (index / kSide)};
    };
    std::vector<NavCut> cuts, moved;
    for (int index = 0; index < kSide * kSide; ++index) {
        cuts.push_back({.Center = spot(index, 0) + Vec3::Up(), .Size = {1, 2, 1}});
        moved.push_back({.Center = spot(index, 4.5f) + Vec3::Up(), .Size = {1, 2, 1}});
    }
    std::vector<NavMap::CutId> ids;
    for (const auto& id : map.ChangeCuts({}, cuts)) {
        ASSERT_TRUE(id);
        ids.push_back(*id);
    }
    EXPECT_TRUE(offMesh(spot(57, 0)));

    for (const auto& id : map.ChangeCuts(ids, moved)) ASSERT_TRUE(id);
    for (const int index : {0, 57, kSide * kSide - 1}) {
        EXPECT_FALSE(offMesh(spot(index, 0))) << index;
        EXPECT_TRUE(offMesh(spot(index, 4.5f))) << index;
    }
}

TEST(NavBake, ReusesExactlyTheTilesWhoseInputIsUnchanged) {
    NavTiles earlier = BakeNavTiles(Square());
    NavGeometry changed = Square();
    changed.AddBox({36, 1, 36}, {2, 2, 2});
    EXPECT_EQ(BakeNavTiles(changed, {}, earlier), BakeNavTiles(changed));

    for (NavTile& tile : earlier.Tiles) tile.Floors.clear();
    const NavTiles rebaked = BakeNavTiles(changed, {}, earlier);
    EXPECT_EQ(std::ranges::count_if(rebaked.Tiles, [](const NavTile& tile) { return !tile.Floors.empty(); }), 1);
}

TEST(NavBake, RefusesSettingsThatNoTileCanHold) {
    for (const NavSettings settings : {NavSettings{.CellSize = 0.05f, .AgentRadius = 5}, NavSettings{.MaxSlope = NAN},
                                       NavSettings{.AgentHeight = 0.1f}}) {
        EXPECT_THROW(BakeNavTiles(Square(), settings), Error);
    }
}

TEST(NavTiles, SurviveTheirFileFormAndRefuseDamage) {
    NavTiles tiles = BakeNavTiles(Square());
    std::string bytes = tiles.Encode();
    EXPECT_EQ(NavTiles::Decode(bytes), tiles);

    EXPECT_THROW(NavTiles::Decode({}), InputError);
    EXPECT_THROW(NavTiles::Decode(bytes.substr(0, bytes.size() / 2)), InputError);
    bytes[bytes.size() / 2] ^= 1;
    EXPECT_THROW(NavTiles::Decode(bytes), InputError);

    tiles.Tiles.at(7).Floors.at(0).back() = 0xf;  // links that lead out of the grid, under a valid checksum
    EXPECT_THROW(NavTiles::Decode(tiles.Encode()), InputError);
}

}  // namespace
}  // namespace engine
