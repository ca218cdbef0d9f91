#include "sample/traffic/gps.h"

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "game/traffic/gps/advanced_gps_renderer.h"
#include "game/traffic/gps/gps_manager.h"
#include "game/traffic/gps/simple_gps_renderer.h"
#include "sample/kit/layers.h"
#include "sample/kit/materials.h"

namespace sample {
namespace {

constexpr float kRibbonWidth = 10;   ///< metres: wide enough to read on the small map
constexpr float kRibbonHeight = -1;  ///< metres: between the map's camera, at the streets' height, and its plane
constexpr float kLineWidth = 7;      ///< metres: thinner than the quest's ribbon, which it may run beside
constexpr Color kQuestRouteColor{1, 0.8f, 0.1f, 1};
constexpr Color kUserRouteColor{0.9f, 0.15f, 0.1f, 1};

/// A ribbon of its own at the world origin, on the map's layer.
Ref<Object> AddRibbon(Object& parent, const char* name, Color color) {
    Object& object = parent.CreateChild(name);
    object.SetLayer(layers::kMiniMap);
    object.Add<MeshRenderer>().Shadow = ShadowCasting::None;
    auto& ribbon = object.Add<AdvancedGPSRenderer>();
    ribbon.Width = kRibbonWidth;
    ribbon.Y = kRibbonHeight;
    ribbon.Color = color;
    ribbon.Material = materials::Unlit();
    return object;
}

/// A plain line on the map's layer, through the route's points lowered to the ribbon's height.
Ref<Object> AddLine(Object& parent, const char* name, Color color) {
    Object& object = parent.CreateChild(name);
    object.SetLayer(layers::kMiniMap);
    object.SetPosition({0, kRibbonHeight, 0});
    auto& line = object.Add<LineRenderer>();
    line.InWorldSpace = false;
    line.Material = materials::Unlit();
    line.StartWidth = line.EndWidth = kLineWidth;
    line.StartColor = line.EndColor = color;
    object.Add<SimpleGPSRenderer>();
    return object;
}

}  // namespace

void AddGPS(Object& parent) {
    Object& object = parent.CreateChild("GPSManager");
    auto& gps = object.Add<GPSManager>();
    gps.UseAdvancedLogic = true;
    gps.qwestLine.RendererObject = AddRibbon(object, "QwestRoute", kQuestRouteColor);
    gps.qwestLine.isQwestLine = true;
    gps.userMarkLine.RendererObject = AddLine(object, "UserMarkRoute", kUserRouteColor);
}

}  // namespace sample
