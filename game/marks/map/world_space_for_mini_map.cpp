/*
 * Outlines the widget's rectangle as a flat box lying in the world, and draws nothing when the
 * object has no widget.
 */
#include "game/marks/map/world_space_for_mini_map.h"

#include "engine/reflect/description.h"
#include "engine/render/debug_draw.h"
#include "engine/ui/widget.h"

namespace game {
namespace {

constexpr float kOutlineHeight = 2;  ///< metres

}  // namespace

ENGINE_TYPE(WorldSpaceForMiniMap);

void WorldSpaceForMiniMap::Describe(Description<WorldSpaceForMiniMap>& type) {
    type.Field("GizmoColor", &WorldSpaceForMiniMap::GizmoColor).Method("DrawGizmo", &WorldSpaceForMiniMap::DrawGizmo);
}

void WorldSpaceForMiniMap::DrawGizmo() {
    const Ref<engine::Widget> rectangle = Host().Find<engine::Widget>();
    if (!rectangle) return;
    const Vec2 size = rectangle->Size();
    // The rectangle's height runs along z: 200 by 300 becomes a box of 200 by 2 by 300.
    engine::DebugDraw::Box(Host().Position(), {size.x, kOutlineHeight, size.y}, {}, GizmoColor);
}

}  // namespace game
