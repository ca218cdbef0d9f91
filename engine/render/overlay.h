#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/bitmap.h"

namespace engine {

/// A corner of an overlay shape.
struct OverlayVertex {
    float X = 0, Y = 0;  ///< screen pixels from the bottom left
    float U = 0, V = 0;  ///< (0, 0) is the picture's bottom left
    Pixel Tint;
};

/// An upright rectangle, in screen pixels from the bottom left.
struct OverlayClip {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;

    bool operator==(const OverlayClip&) const = default;
};

/// A finish that the overlay's shader lays over a shape. Its coordinates run from 0 to 1 across the shape's area, or
/// across its picture when no area is given.
enum class OverlayFinish {
    None,
    /// A band of light across the diagonal: A is (where 0 to 1, half its width, how bright).
    Shine,
    /// A loss of colour: A.x mixes from the colours, 0, to their greys, 1.
    Grey,
    /// A band of light turned by an angle: A is (brightness, cosine, sine), and B scales and moves it as a texture's
    /// tiling and offset would.
    LightSweep,
    /// A band of light that crosses the diagonal once as a time runs from 0 to 1, from wholly before the shape to
    /// wholly past it: A is (that time, the band's width, how bright).
    Sweep,
};

struct OverlayEffect {
    OverlayFinish Finish = OverlayFinish::None;
    Vec4 A, B;
    Vec4 Area;  ///< screen pixels: left, bottom, width and height

    bool operator==(const OverlayEffect&) const = default;
};

/// Flat shapes drawn over the finished scene, in the order they were added. Neighbours with the same picture and
/// clip make one batch, and the device draws neighbouring batches whose pictures share a page with one call.
/// Pictures must outlive the frame; none means plain tint.
class Overlay {
public:
    struct Batch {
        const Bitmap* Picture = nullptr;
        std::optional<OverlayClip> Clip;
        int First = 0;  ///< vertex; three make a triangle
        int Count = 0;
        OverlayEffect Effect;
    };

    /// Limits what is added from now on.
    void SetClip(std::optional<OverlayClip> clip) { clip_ = clip; }
    /// Finishes what is added from now on.
    void SetEffect(const OverlayEffect& effect) { effect_ = effect; }

    void AddTriangle(const Bitmap* picture, const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c);
    /// The corners go round the quad, either way.
    void AddQuad(const Bitmap* picture, const std::array<OverlayVertex, 4>& corners);
    void Clear();

    std::span<const OverlayVertex> Vertices() const { return vertices_; }
    std::span<const Batch> Batches() const { return batches_; }

private:
    std::optional<OverlayClip> clip_;
    OverlayEffect effect_;
    std::vector<OverlayVertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
