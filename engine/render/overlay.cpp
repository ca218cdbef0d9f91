/*
 * Collects triangles in drawing order and opens a new batch whenever the picture, clip or effect
 * differs from the last batch's.
 */
#include "engine/render/overlay.h"

#include "engine/base/checked.h"

namespace engine {

void Overlay::AddTriangle(const Bitmap* picture, const OverlayVertex& a, const OverlayVertex& b,
                          const OverlayVertex& c) {
    // A triangle with three fully transparent corners adds nothing, not even a batch, so it cannot
    // split its neighbours.
    if (a.Tint.A == 0 && b.Tint.A == 0 && c.Tint.A == 0) return;
    if (batches_.empty() || batches_.back().Picture != picture || batches_.back().Clip != clip_ ||
        batches_.back().Effect != effect_) {
        batches_.push_back({picture, clip_, Count(vertices_), 0, effect_});
    }
    vertices_.insert(vertices_.end(), {a, b, c});
    batches_.back().Count += 3;
}

void Overlay::AddQuad(const Bitmap* picture, const std::array<OverlayVertex, 4>& corners) {
    // The two triangles share the diagonal from corner 0 to corner 2.
    AddTriangle(picture, corners[0], corners[1], corners[2]);
    AddTriangle(picture, corners[0], corners[2], corners[3]);
}

void Overlay::Clear() {
    clip_.reset();
    effect_ = {};
    vertices_.clear();
    batches_.clear();
}

}  // namespace engine
