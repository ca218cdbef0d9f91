#pragma once

#include "game/traffic/gps/gps_renderer.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// Draws a route through the engine's line renderer on the same object.
class SimpleGPSRenderer : public Component, public IGPSRenderer {
public:
    void SetPositions(std::span<const Vec3> positions) override;

    static void Describe(Description<SimpleGPSRenderer>& type);

private:
    void OnCreate() override;

    Ref<engine::LineRenderer> lineRenderer;
};

}  // namespace game
