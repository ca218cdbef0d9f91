#include "sample/traffic/gps.h"

#include "engine/render/mesh_renderer.h"
#include "game/traffic/gps/advanced_gps_renderer.h"
#include "game/traffic/gps/gps_manager.h"
#include "sample/kit/layers.h"
#include "sample/kit/materials.h"

namespace sample {
namespace {

constexpr float kRibbonWidth = 10;   ///< metres: wide enough to read on the small map
constexpr float kRibbonHeight = -1;  ///< metres: between the map's camera and its plane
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

}  // namespace

void AddGPS(Object& parent) {
    Object& object = parent.CreateChild("GPSManager");
    auto& gps = object.Add<GPSManager>();
    gps.UseAdvancedLogic = true;
    gps.qwestLine.RendererObject = AddRibbon(object, "QwestRoute", kQuestRouteColor);
    gps.qwestLine.isQwestLine = true;
    gps.userMarkLine.RendererObject = AddRibbon(object, "UserMarkRoute", kUserRouteColor);
}

}  // namespace sample
