#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// Draws an unlit ribbon through points, turned to the camera. The texture's u runs 0..1 along it, and the
/// material's "_Progress", when set, is the share of it that shows.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> Points;
    bool InWorldSpace = true;  ///< otherwise the points are local to the object
    float StartWidth = 0.1f;   ///< metres
    float EndWidth = 0.1f;
    Color StartColor;
    Color EndColor;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    static void Describe(Description<LineRenderer>& type);

private:
    Vec3 ToWorld(Vec3 point) const { return InWorldSpace ? point : Host().PointToWorld(point); }
};

}  // namespace engine
