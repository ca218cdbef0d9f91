/*
 * Assembles the city from a letter map, then prepares it for play. BuildBlocks looks up a builder
 * for each letter, lets it fill a Site and adds the pavement around it. BuildCity, AddSectors and
 * FinishCity are separate steps: the last one needs the StashManager that the second creates, and
 * bakes navigation from whatever geometry stands in the scene by then.
 */
#include "sample/city/city.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/scene_bake.h"
#include "engine/scene/scene.h"
#include "game/world/sectors/sector_manager.h"
#include "game/world/sectors/stash_manager.h"
#include "sample/city/daylight.h"
#include "sample/city/districts/blocks.h"
#include "sample/city/districts/landmarks.h"
#include "sample/city/districts/outskirts.h"
#include "sample/city/districts/streets.h"
#include "sample/city/districts/waterfront.h"
#include "sample/city/furniture_plan.h"
#include "sample/city/parts/greenery.h"

namespace sample {
namespace {

using namespace street_plan;

/// The blocks as on a map, with the sea at the bottom. The places of places.h rely on the last two rows.
constexpr std::string_view kMap[kBlocksPerSide] = {
    "tttttttt",  //
    "ttosottt",  //
    "tpossott",  //
    "ttssssot",  //
    "toosospt",  //
    "ttosoott",  //
    "ttttTtww",  //
    "tttpHCYw",  //
};

// Each letter used in the map needs an entry, since the lookup with at() throws for an unknown
// one.
const std::map<char, void (*)(Site&)> kLegend = {
    {'t', BuildTerraces}, {'o', BuildOffices}, {'s', BuildSkyscraper},    {'w', BuildWarehouses},    {'p', BuildPark},
    {'T', BuildTower},    {'C', BuildCarPark}, {'H', BuildHarbourSquare}, {'Y', BuildContainerYard},
};

void AddPavement(Site& site, int column, int row) {
    constexpr float kSide = kBlockPitch - 2 * kKerbOffset, kDepth = 2;
    // The slab is 2 m thick and centred 1 m down, so its top is at height 0, where the builders
    // place things.
    site.Solid({0, -kDepth / 2, 0}, {kSide, kDepth, kSide}, layers::kTerrain);
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // The outer turn is about the block's centre and the inner step goes out to the edge, so
        // one kerb serves all four sides.
        site.At({}, heading, [&] { site.At({0, 0, -kSide / 2}, 0, [&] { AddKerb(site, kSide); }); });
    }
    for (const Spot& spot : furniture_plan::Trees(column, row)) {
        const Vec3 foot = site.ToLocal(spot.Position);
        site.Near.Paint(palette::kBrown.Shaded(0.9f)).Tile(foot.WithY(0.015f), {0.8f, 0.8f});
        AddTree(site, foot, 0.95f);
    }
}

void BuildBlocks(Object& city) {
    Object& blocks = city.CreateChild("Blocks");
    for (int row = 0; row < kBlocksPerSide; ++row) {
        for (int column = 0; column < kBlocksPerSide; ++column) {
            Site site(blocks, fmt::format("Block{}{}", static_cast<char>('A' + column), row + 1),
                      BlockCentre(column, row));
            // Row 0 is the last string of the map, nearest the sea. Column 4 of row 0 reads 'H',
            // so the harbour square becomes "BlockE1".
            kLegend.at(kMap[kBlocksPerSide - 1 - row][column])(site);
            AddPavement(site, column, row);
            site.Finish();
        }
    }
}

}  // namespace

Object& BuildCity() {
    Object& city = Object::Create("City");
    AddDaylight(city);
    BuildStreets(city);
    BuildBlocks(city);
    BuildWaterfront(city);
    BuildOutskirts(city);
    return city;
}

void AddSectors(Object& managers) {
    managers.CreateChild("SectorManager").Add<SectorManager>();
    managers.CreateChild("StashManager").Add<StashManager>().Host().Add<StashHelper>();
}

void FinishCity(Object& city) {
    StashManager& stash = *FindInScenes<StashManager>();
    stash.RootCity = city;
    stash.UpdateObjects();

    // Gathered once and shared by both bakes. Scenery added after this line is in neither mesh.
    const NavGeometry ground = GatherNavGeometry(city.OwningScene(), layers::kScenery);
    Object& navigation = city.CreateChild("Navigation");
    const auto bake = [&](const std::string& name, const NavSettings& settings) {
        navigation.Add<NavSurface>().Mesh = SharedAsset<NavMesh>("Navigation/" + name, [&](NavMesh& mesh) {
            mesh.Baked = BakeNavTilesCached(ground, UPTOWN_NAVIGATION_CACHE "." + name, settings);
        });
    };
    bake("People", {});
    // The clearance of 2.8 m is exactly four cells of 0.7 m. A change to one of them should keep
    // the other in mind.
    bake("Cars", {.CellSize = 0.7f, .AgentRadius = kCarClearance});
}

}  // namespace sample
