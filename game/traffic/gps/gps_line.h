#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/traffic/gps/gps_renderer.h"
#include "game/traffic/gps/path_finder_algorithm.h"

namespace game {

/// One of the GPS's two routes: its target, its search and its drawing.
struct GPSLine {
    bool Enabled = false;  ///< the line has a target
    /// Carries the line's renderer.
    Ref<Object> RendererObject;
    bool isQwestLine = false;  ///< whether it keeps the quest route's labels in the road points

    Ref<IGPSRenderer> Renderer;
    Vec3 TargetPos;
    Vec3 LastRerenderTargetPos;  ///< the target when the route was last found
    std::unique_ptr<PathFinderAlgorithm> PathFinderForLine;
    /// The last route found, goal first; none when it found none.
    std::optional<std::vector<Vec3>> PathArray;
    bool FirstRender = false;  ///< find the route at the next check, however far the player moved

    /// Finds the renderer, and starts a new search over these points.
    void Init(std::span<const RoadMapPoint> points);
    void ShowRenderer(bool show) const;

    static void Describe(Description<GPSLine>& type);
};

}  // namespace game
