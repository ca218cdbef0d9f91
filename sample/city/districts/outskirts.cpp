/*
 * Builds the ground, scenery and limits around the street grid: level meadows, unseen walls,
 * distant hills, an airfield and strips of wood. BuildOutskirts is the entry point and hangs the
 * results under one "Outskirts" object. The builders that use a Site fill it in the site's own
 * frame and call Finish last, while the hills are a plain shared mesh. Positions are derived from
 * the outer kerbs, the world's half size and the quay line, so a change to the street plan moves
 * them together.
 */
#include "sample/city/districts/outskirts.h"

#include "sample/city/parts/buildings.h"
#include "sample/city/parts/fixtures.h"
#include "sample/city/parts/greenery.h"
#include "sample/city/places.h"

namespace sample {
namespace {

using namespace palette;
using namespace street_plan;

constexpr float kHillsReach = 900;
constexpr Rect kRing = OuterKerbs();

/// Level inside the walls, and rising behind them away from the shore.
float HillHeight(Vec2 at) {
    // The y of the plan is used without its sign, so land towards the shore never counts as
    // outside on that account.
    const float outside = std::max(std::abs(at.x), at.y) - kWorldHalfSize;
    // The two factors are multiplied, so either one at zero holds the ground at kerb height. They
    // reach full rise 190 m behind the walls and 170 m in from the quay.
    const float rise = SmoothStep(0, 1, outside / 190) * SmoothStep(0, 1, (at.y - kQuayZ) / 170);
    return kKerbHeight + rise * (25 + 150 * Square(Noise(at.x / 150, at.y / 150)) + 45 * Noise(at.x / 47, at.y / 47));
}

void ModelHills(MeshBuilder& mesh) {
    // A tenth of the half size puts grid lines exactly on the walls, so no cell straddles them and
    // the centre test below is enough.
    constexpr float kCell = kWorldHalfSize / 10;
    const auto point = [](float x, float z) {
        // Corners beyond the quay line are pulled back onto it, which gives the hills a straight
        // edge at the shore.
        z = std::max(z, kQuayZ);
        return Vec3{x, HillHeight({x, z}), z};
    };
    const auto facet = [&](Vec3 a, Vec3 b, Vec3 c) {
        const Color low = Lerp(kGrass, kLeaves.Shaded(0.8f), Noise(a.x * 0.37f + c.z, b.z * 0.41f) + a.y / 120);
        // Grass gives way to stone by the facet's mean height: the weight is 0 at 95 m and 1 at
        // 140 m.
        mesh.Paint(Lerp(low, Color::Hex(0x9A9C8E), ((a.y + b.y + c.y) / 3 - 95) / 45)).Face({a, b, c});
    };
    for (float z = -6 * kCell; z < kHillsReach; z += kCell) {
        for (float x = -20 * kCell; x < kHillsReach; x += kCell) {
            // Leaves out cells inside the side and back walls, where the meadows and streets lie.
            // There is no lower bound on z, so the shore side is left out too.
            if (std::abs(x + kCell / 2) < kWorldHalfSize && z + kCell / 2 < kWorldHalfSize) continue;
            facet(point(x, z), point(x, z + kCell), point(x + kCell, z + kCell));
            facet(point(x, z), point(x + kCell, z + kCell), point(x + kCell, z));
        }
    }
}

/// Level ground from a kerb to the walls; the grass starts behind the pavement.
void AddMeadow(Site& site, Rect ground, Rect grass) {
    constexpr float kDepth = 10;
    // The slab's centre lies half its depth down, which puts its top level with the site's origin.
    // It covers the pavement strip as well as the grass.
    site.Solid(Vec3::FromXZ(ground.Center(), -kDepth / 2), Vec3::FromXZ(ground.Size(), kDepth), layers::kTerrain);
    site.Shell.Paint(kGrass).Tile(Vec3::FromXZ(grass.Center()), grass.Size());
}

void BuildLand(Object& parent) {
    constexpr float kEdge = kWorldHalfSize, kWallHeight = 4000, kWallThickness = 20;
    const float side = kEdge - kRing.Right(), length = kEdge - kRing.y, back = kEdge - kRing.Top();
    Site site(parent, "Land", {0, kKerbHeight, 0});
    AddMeadow(site, {-kEdge, kRing.y, side, length}, {-kEdge, kRing.y, side - kPavementWidth, length});
    AddMeadow(site, {kRing.Right(), kRing.y, side, length},
              {kRing.Right() + kPavementWidth, kRing.y, side - kPavementWidth, length});
    // The back strip's solid fits between the two side strips, but its grass is a pavement wider
    // at both ends, because the side grass starts that much farther out.
    AddMeadow(site, {kRing.x, kRing.Top(), kRing.width, back},
              {kRing.x - kPavementWidth, kRing.Top() + kPavementWidth, kRing.width + 2 * kPavementWidth,
               back - kPavementWidth});
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // One wall is turned to four headings. Its inner face lies on the world's edge, it
        // overlaps its neighbours at the corners, and it runs from 20 m below the ground to 3980 m
        // above.
        site.At({}, heading, [&] {
            site.Solid({0, kWallHeight / 2 - 20, kEdge + kWallThickness / 2},
                       {2 * (kEdge + kWallThickness), kWallHeight, kWallThickness}, layers::kWorldEdge);
        });
    }
    site.Finish();
    // HillHeight already includes the kerb height, so the model hangs from the parent and not from
    // the raised Land site.
    AddModel(parent.CreateChild("Hills"), SharedMesh("City/Hills", ModelHills)).Shadow = ShadowCasting::None;
}

void BuildWood(Object& parent, const std::string& name, Rect area, int trees) {
    Site site(parent, name, Vec3::FromXZ(area.Center(), kKerbHeight));
    for (int tree = 0; tree < trees; ++tree) {
        // Feet are spread evenly over the area with no check on spacing, so trees may stand close
        // together.
        const Vec3 foot{site.Random.Range(-0.5f, 0.5f) * area.width, 0, site.Random.Range(-0.5f, 0.5f) * area.height};
        site.Random.Chance(0.75f) ? AddPine(site, foot, 1.5f) : AddTree(site, foot, 1.7f);
    }
    site.Finish();
}

void BuildAirfield(Object& parent) {
    constexpr float kLength = 500, kWidth = 30;
    Site site(parent, "Airfield", places::kRunway.Position);
    site.Shell.Paint(kAsphalt).Tile({0, 0.03f, kLength / 2}, {kWidth, kLength}).Paint(kWhite);
    // Dashes of 15 m with gaps of 15 m, centred from z = 40 to 460. Paint lies 3 cm above the
    // asphalt so that the two do not flicker.
    for (float z = 40; z < kLength - 30; z += 30) site.Shell.Tile({0, 0.06f, z}, {0.8f, 15});
    for (float x = -12; x <= 12; x += 3)
        site.Shell.Tile({x, 0.06f, 12}, {1.5f, 16}).Tile({x, 0.06f, kLength - 12}, {1.5f, 16});
    // The apron spans x from -68 to -15 and so meets the runway's edge without overlapping it at
    // the same height.
    site.Shell.Paint(kConcrete).Tile({-41.5f, 0.03f, 10}, {53, 60});
    site.At({-46, 0, 54}, 0, [&] { AddWarehouse(site, {32, 25.6f}); });
    site.At(site.ToLocal(places::kHelipad.Position), 0, [&] { AddLandingPad(site, 11); });
    // The control tower: a 14 m shaft, a glass cab that widens upwards to 17 m, and a roof that
    // overhangs it. Profile points are radius, then height.
    site.At({-45, 0, -32}, 0, [&] {
        site.Block(kWhite, {}, {4.5f, 14, 4.5f});
        site.Shell.Paint(kGlass)
            .Lathe({}, {{0, 14}, {3.4f, 14}, {4.2f, 17}})
            .Paint(kRed)
            .Lathe({}, {{0, 17}, {4.7f, 17}, {0, 18.5f}});
    });
    site.Finish();
}

}  // namespace

void BuildOutskirts(Object& city) {
    constexpr int kWoodsPerSide = 5;
    constexpr float kVerge = 10, kStrip = 138;
    Object& outskirts = city.CreateChild("Outskirts");
    BuildLand(outskirts);
    BuildAirfield(outskirts);
    for (int i = 0; i < kWoodsPerSide; ++i) {
        // The same step serves two directions: south advances along z for the west and east woods,
        // west advances along x for the north ones. Five strips of 138 m cover 690 m.
        const float south = kRing.y + kVerge + i * kStrip, west = kRing.x + i * kStrip;
        BuildWood(outskirts, fmt::format("WestWood{}", i),
                  Rect::FromMinMax({-kWorldHalfSize, south}, {kRing.x - kVerge, south + kStrip}), 60);
        BuildWood(outskirts, fmt::format("NorthWood{}", i),
                  Rect::FromMinMax({west, kRing.Top() + kVerge}, {west + kStrip, kWorldHalfSize}), 40);
        BuildWood(outskirts, fmt::format("EastWood{}", i), {kWorldHalfSize - 14, south, 14, kStrip}, 16);
    }
}

}  // namespace sample
