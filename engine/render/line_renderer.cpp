/*
 * Turns a list of points into a ribbon for the draw list, cut off at the share that the progress
 * value allows, with width and colour blended along its length.
 */
#include "engine/render/line_renderer.h"

#include "engine/base/checked.h"
#include "engine/reflect/description.h"
#include "engine/render/draw_list.h"

namespace engine {

ENGINE_TYPE(LineRenderer);

void LineRenderer::Describe(Description<LineRenderer>& type) {
    type.Extends<Renderer>()
        .Field("Points", &LineRenderer::Points)
        .Field("InWorldSpace", &LineRenderer::InWorldSpace)
        .Field("StartWidth", &LineRenderer::StartWidth)
        .Field("EndWidth", &LineRenderer::EndWidth)
        .Field("StartColor", &LineRenderer::StartColor)
        .Field("EndColor", &LineRenderer::EndColor);
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds{Points.empty() ? Host().Position() : ToWorld(Points.front())};
    for (const Vec3 point : Points) bounds.Include(ToWorld(point));
    // Widened on every axis, since a ribbon that turns to the camera can spread in any direction.
    bounds.Extents += Vec3::One() * std::max(StartWidth, EndWidth);
    return bounds;
}

void LineRenderer::Submit(DrawList& list) const {
    if (Points.size() < 2) return;
    // The renderer's override wins over the material's value, and with neither the whole line
    // shows.
    const float progress =
        Clamp01(Overrides.GetFloat(kLineProgress, Material ? Material->Values.GetFloat(kLineProgress, 1) : 1));
    const auto segments = static_cast<float>(Points.size() - 1);
    const float end = progress * segments;

    std::vector<RibbonPoint> ribbon;
    // The last point is cut to fit: five points at progress 0.6 give end 2.4, so i runs to 3 and
    // the last point lies 0.4 of the way from point 2 to point 3.
    for (int i = 0; i <= CeilToInt(end); ++i) {
        const float at = std::min(static_cast<float>(i), end);
        const Vec3 point =
            i == 0 ? Points.front() : Lerp(At(Points, i - 1), At(Points, i), at - static_cast<float>(i - 1));
        const float along = at / segments;
        ribbon.push_back({ToWorld(point), Lerp(StartWidth, EndWidth, along), Lerp(StartColor, EndColor, along), along});
    }
    list.BeginShapes(CurrentSurface(), ribbon.front().Position);
    list.AddRibbon(ribbon);
}

}  // namespace engine
