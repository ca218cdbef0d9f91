#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/render/device.h"
#include "engine/render/draw_list.h"

namespace engine {

class Renderer;

/// Decides what each camera sees, and has a device draw it.
class ScenePainter {
public:
    explicit ScenePainter(Device& device) : device_(device) {}

    void PaintCameras(Vec2 screenSize);

private:
    struct Candidate {
        const engine::Renderer* Renderer;
        engine::Bounds Bounds;
        bool InRange;  ///< at a distance where it shows
    };

    void Paint(const Camera& camera, Vec2 screenSize);
    void GatherCandidates(const Camera& camera);
    /// The renderers of every level of detail that the camera does not draw.
    void GatherHiddenLevels(const Camera& camera);
    void PaintShadows(const ShadowCascades& cascades);
    void PaintCascade(Cascade cascade, const Mat4& box, const std::vector<const Renderer*>& casters);

    Device& device_;
    DrawList list_;
    std::vector<Candidate> candidates_;  ///< on the camera's layers
    std::unordered_set<const Renderer*> hiddenLevels_;
    Mat4 farBox_;
    std::uint64_t farCastersHash_ = 0;
};

}  // namespace engine
