#include "sample/kit/layers.h"

namespace sample::layers {

using engine::LayerMask;

namespace {

struct Layer {
    int Index;
    const char* Name;
    LayerMask MeetsOnly = LayerMask::All();
};

constexpr LayerMask kMovers = LayerMask::Of({kSmallDynamic, kBigDynamic, kCharacter});

constexpr Layer kLayers[] = {
    {kDefault, "Default"},
    {kIgnoreRays, "IgnoreRays"},
    {kWater, "Water"},
    {kUi, "UI", {}},
    {kTerrain, "Terrain"},
    {kSimpleStatic, "SimpleStaticObject"},
    {kComplexStatic, "ComplexStaticObject"},
    {kCollisionSensor, "CollisionSensor", kMovers | LayerMask::Of({kSimpleStatic, kComplexStatic})},
    {kSmallDynamic, "SmallDynamic"},
    {kBigDynamic, "BigDynamic"},
    {kTrafficStop, "TrafficPseudoObstacles", LayerMask::Of({kTrafficSensor})},
    {kCharacter, "Character"},
    {kAmbientSound, "AmbiantSound", LayerMask::Of({kCharacter})},
    {kTrafficSensor, "TrafficSensor", kMovers | LayerMask::Of({kTrafficStop})},
    {kWorldEdge, "WorldEdge"},
    {kNpcSensor, "NpcSensor", kMovers},
    {kWaterSensor, "WaterSensor", LayerMask::Of({kWater})},
    {kMiniMap, "MiniMap", {}},
    {kAutoAim, "AutoAim", {}},
    {kStrike, "Strike", kMovers},
    {kProjectile, "Projectile", kSolids | LayerMask::Of({kWorldEdge})},
};

bool Admits(int layer, int other) {
    return std::none_of(std::begin(kLayers), std::end(kLayers),
                        [&](const Layer& entry) { return entry.Index == layer && !entry.MeetsOnly.Has(other); });
}

}  // namespace

std::vector<std::string> Names() {
    std::vector<std::string> names(engine::Layers::kCount);
    for (const Layer& layer : kLayers) names[layer.Index] = layer.Name;
    return names;
}

bool Meet(int a, int b) {
    return Admits(a, b) && Admits(b, a);
}

}  // namespace sample::layers
