/*
 * Holds one table of layers, from which both the names and the collision rules are read. Each
 * entry may limit which layers it meets, and Meet asks both sides, so a limit needs stating on one
 * side only.
 */
#include "sample/kit/layers.h"

#include "game/core/globals/layer_names.h"

namespace sample::layers {

using engine::LayerMask;
namespace layer_names = game::layer_names;

namespace {

struct Layer {
    int Index;
    std::string_view Name;
    // Left out, it sets no limit of its own, though the other layer may still refuse.
    LayerMask MeetsOnly = LayerMask::All();
};

constexpr LayerMask kMovers = LayerMask::Of({kSmallDynamic, kBigDynamic, kCharacter});

constexpr Layer kLayers[] = {
    {kDefault, layer_names::kDefault},
    {kIgnoreRays, "IgnoreRays"},
    {kWater, layer_names::kWater},
    {kUi, "UI", {}},
    {kTerrain, layer_names::kTerrain},
    {kSimpleStatic, layer_names::kSimpleStatic},
    {kComplexStatic, layer_names::kComplexStatic},
    {kCollisionSensor, "CollisionSensor", kMovers | LayerMask::Of({kSimpleStatic, kComplexStatic})},
    {kSmallDynamic, layer_names::kSmallDynamic},
    {kBigDynamic, layer_names::kBigDynamic},
    {kTrafficStop, layer_names::kTrafficPseudoObstacles, LayerMask::Of({kTrafficSensor})},
    {kCharacter, layer_names::kCharacter},
    {kAmbientSound, layer_names::kAmbientSound, LayerMask::Of({kCharacter})},
    {kTrafficSensor, "TrafficSensor", kMovers | LayerMask::Of({kTrafficStop})},
    {kWorldEdge, "WorldEdge"},
    {kNpcSensor, "NpcSensor", kMovers},
    {kWaterSensor, "WaterSensor", LayerMask::Of({kWater})},
    {kMiniMap, layer_names::kMiniMap, {}},
    {kAutoAim, "AutoAim", {}},
    {kStrike, "Strike", kMovers},
    {kProjectile, "Projectile", kSolids | LayerMask::Of({kWorldEdge})},
};

// Only an entry that lacks the other layer refuses, so a number without an entry, such as 3,
// admits everything.
bool Admits(int layer, int other) {
    return std::none_of(std::begin(kLayers), std::end(kLayers),
                        [&](const Layer& entry) { return entry.Index == layer && !entry.MeetsOnly.Has(other); });
}

}  // namespace

std::vector<std::string> Names() {
    std::vector<std::string> names(engine::Layers::kCount);
    // Indexes by layer number, so each Index in the table must stay below kCount.
    for (const Layer& layer : kLayers) names[layer.Index] = std::string(layer.Name);
    return names;
}

bool Meet(int a, int b) {
    // Water admits projectiles, but the projectile's mask lacks water, so the two don't meet,
    // whichever comes first.
    return Admits(a, b) && Admits(b, a);
}

}  // namespace sample::layers
