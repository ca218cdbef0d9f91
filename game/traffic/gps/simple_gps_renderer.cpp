/*
 * Hands a route's positions to the line renderer found on this object at creation, replacing the
 * points it held; an empty route leaves none to draw.
 */
#include "game/traffic/gps/simple_gps_renderer.h"

#include "engine/reflect/description.h"
#include "engine/render/line_renderer.h"

namespace game {

ENGINE_TYPE(SimpleGPSRenderer);

void SimpleGPSRenderer::Describe(Description<SimpleGPSRenderer>& /*type*/) {}

void SimpleGPSRenderer::OnCreate() {
    lineRenderer = Host().Find<engine::LineRenderer>();
}

void SimpleGPSRenderer::SetPositions(std::span<const Vec3> positions) {
    lineRenderer->Points.assign(positions.begin(), positions.end());
}

}  // namespace game
