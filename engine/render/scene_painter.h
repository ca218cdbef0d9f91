#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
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
    /// How each shadow caster draws into the depth, by its serial.
    using CasterDepths = std::unordered_map<std::uint64_t, std::uint64_t>;

    struct Candidate {
        const engine::Renderer* Renderer;
        engine::Bounds Bounds;
        bool InRange;  ///< at a distance where it shows
    };

    /// A target's picture as it was last painted, which the same view of the same things would paint again.
    struct PaintedPicture {
        std::weak_ptr<std::uint32_t> Target;  ///< expires with the picture
        engine::View View;
        DrawList List;
        std::vector<std::uint32_t> Revisions;  ///< see RevisionsOf
        int Paintings = 0;                     ///< so far, for the pictures that show this one
    };

    void Paint(const Camera& camera, Vec2 screenSize);
    /// Whether the view's target already shows what the list holds; if not, it is noted as painted now.
    bool StillShows(const View& view);
    /// The sizes and edits of the target and of everything drawn into it, and how often those that are pictures of
    /// other cameras were painted.
    std::vector<std::uint32_t> RevisionsOf(const View& view) const;
    void GatherCandidates(const Camera& camera);
    /// The renderers of every level of detail that the camera does not draw.
    void GatherHiddenLevels(const Camera& camera);
    void PaintShadows(const ShadowCascades& cascades);
    void PaintNearCascade(const Mat4& box, const std::vector<const Renderer*>& casters);
    /// A hash of all that the depth pass draws of the renderer.
    std::uint64_t DepthOf(const Renderer& renderer);
    void PaintCascade(Cascade cascade, const Mat4& box, const std::vector<const Renderer*>& casters,
                      bool overStill = false);

    Device& device_;
    DrawList list_;
    std::vector<Candidate> candidates_;  ///< on the camera's layers
    std::unordered_set<const Renderer*> hiddenLevels_;
    DrawList single_;  ///< of one renderer, for DepthOf
    Mat4 farBox_;
    std::uint64_t farCastersHash_ = 0;
    Mat4 nearBox_;                  ///< as in the last frame
    CasterDepths lastNearCasters_;  ///< in the near box in the last frame
    CasterDepths stillCasters_;     ///< those that NearStill drew last, while nothing else is kept
    std::map<const std::uint32_t*, PaintedPicture> painted_;  ///< by the target's stamp
};

}  // namespace engine
